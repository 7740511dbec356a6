#include "platform/ui/key_fingers.h"

#include <algorithm>

#include "platform/ui/key_press.h"

namespace busline::ui {

bool touchableAt(PointerScene& scene, ElementId id, Vec2 centre) {
  const ElementId hit = scene.hitAt(centre);
  return hit != kNoElement && (scene.pressTargetFor(hit) == id || scene.dragTargetFor(hit) == id);
}

bool KeyFingers::busy(const Input& input) const {
  if (!held_.empty()) return true;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (input.keyWentDown(static_cast<Key>(k))) return true;
  }
  return false;
}

void KeyFingers::route(const Input& input, PointerScene& scene, PointerRouter& router,
                       const std::vector<Control>& controls) {
  letGo(input, scene, router, controls);
  pressNew(input, scene, router, controls);
}

// A released key lifts its finger (a button clicks); a control that hid or
// that something now covers is let go without a click, though its key is held.
void KeyFingers::letGo(const Input& input, PointerScene& scene, PointerRouter& router,
                       const std::vector<Control>& controls) {
  for (auto it = held_.begin(); it != held_.end();) {
    const auto [key, held] = *it;
    const int finger = fingerOf(key);
    const bool shown = std::ranges::any_of(controls, [&](const Control& c) { return c.id == held.id; });
    if (!router.isFingerDown(finger)) {
      // lost already (another scene)
    } else if (!input.keyHeld(key)) {
      router.up(scene, finger, held.centre);
    } else if (!shown || !touchableAt(scene, held.id, held.centre)) {
      router.cancel(scene, finger);
    } else {
      ++it;
      continue;
    }
    it = held_.erase(it);
  }
}

// A key that went down presses the last drawn of its controls a finger could
// touch; pressed and released within one frame, it taps it.
void KeyFingers::pressNew(const Input& input, PointerScene& scene, PointerRouter& router,
                          const std::vector<Control>& controls) {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    const Key key = static_cast<Key>(k);
    if (!input.keyWentDown(key) || held_.contains(key)) continue;
    auto chosen = std::find_if(controls.rbegin(), controls.rend(), [&](const Control& c) {
      return c.keyPress->presses(key) && touchableAt(scene, c.id, c.centre);
    });
    if (chosen == controls.rend()) continue;
    const int finger = fingerOf(key);
    router.down(scene, finger, chosen->centre);
    if (input.keyHeld(key)) {
      held_[key] = Held{chosen->id, chosen->centre};
    } else {
      router.up(scene, finger, chosen->centre);
    }
  }
}

}  // namespace busline::ui
