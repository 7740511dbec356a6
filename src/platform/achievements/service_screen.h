#pragma once
// ServiceScreen: sits on a game-service screen's root and forwards its close
// button to the service.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class ServiceScreen : public Component {
 public:
  static void describe(ClassBuilder<ServiceScreen>& c);

  void CloseButtonClicked();
};

}  // namespace busline
