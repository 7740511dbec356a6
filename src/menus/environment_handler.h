#pragma once
// EnvironmentHandler: the buttons of an environment choice. Each stores its
// environment number and opens the bus garage at once; Back opens the main
// menu at once. Nothing in the game reads the number yet.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class EnvironmentHandler : public Component {
 public:
  static void describe(ClassBuilder<EnvironmentHandler>& c);

  void EnvironmentButtonClicked(int index);
  void BackButtonClicked();
};

}  // namespace busline
