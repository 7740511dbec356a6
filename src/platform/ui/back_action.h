#pragma once
// BackAction: what the phone's back key (Escape on a desktop) does while this
// element is on top. Each frame the back key goes down, the UI system finds
// the top-most shown element (the last drawn, canvases by sorting order) that
// is or lies inside an object with an enabled BackAction, and acts on that one
// only:
//   - with a `button` that is shown and interactable: clicks it (a dialog's No
//     or Close, an advertising panel's close, the screen's Back);
//   - with no button, or one that cannot be pressed now: does nothing, so a
//     loading overlay or a panel that cannot be dismissed swallows the key.
// Either way the key is then taken: nothing else sees it this frame.
// Scene field: button (a Button component, or null).

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Button;

class BackAction : public Component {
 public:
  static void describe(ClassBuilder<BackAction>& c);

  Ref<Button> button;

  // Clicks the button when it can be pressed; false when there is none.
  bool act();
};

}  // namespace busline
