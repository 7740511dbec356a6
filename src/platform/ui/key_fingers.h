#pragma once
// The fingers the keyboard puts on the controls that have keys (key_press.h):
// one finger per key, at the centre of the control it pressed, fed to the same
// pointer router as the real fingers so the control cannot tell them apart.

#include <map>
#include <vector>

#include "platform/input.h"
#include "platform/ui/pointer_router.h"

namespace busline {

class KeyPress;

namespace ui {

class KeyFingers {
 public:
  struct Control {
    ElementId id = kNoElement;
    Vec2 centre{0.0f};  // screen pixels, origin bottom left
    const KeyPress* keyPress = nullptr;
  };

  // Once a frame, after the real fingers. `controls`: the shown controls with
  // keys, in drawing order.
  void route(const Input& input, PointerScene& scene, PointerRouter& router, const std::vector<Control>& controls);
  // Whether there is anything to do this frame: a key went down or one is held on a control.
  [[nodiscard]] bool busy(const Input& input) const;
  void forget() { held_.clear(); }

  // The router's finger for a key: below zero, clear of the mouse (0) and the touches.
  static int fingerOf(Key key) { return -1 - static_cast<int>(key); }

 private:
  struct Held {
    ElementId id = kNoElement;
    Vec2 centre{0.0f};
  };

  void letGo(const Input& input, PointerScene& scene, PointerRouter& router, const std::vector<Control>& controls);
  void pressNew(const Input& input, PointerScene& scene, PointerRouter& router, const std::vector<Control>& controls);

  std::map<Key, Held> held_;
};

// A finger at `centre` would press or drag `id`: the control is shown and nothing lies over it there.
bool touchableAt(PointerScene& scene, ElementId id, Vec2 centre);

}  // namespace ui
}  // namespace busline
