#pragma once
// BackKeyButton: the phone's back key presses the screen's way back. When the
// key goes down, the first of `buttons` that is shown and interactable is
// clicked, so an open dialog's No or OK comes before the screen's Back.
// Scene field: buttons (list of Button components, in that order).

#include <vector>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Button;

class BackKeyButton : public Component {
 public:
  static void describe(ClassBuilder<BackKeyButton>& c);

  std::vector<Ref<Button>> buttons;

  void update() override;
};

}  // namespace busline
