/*
 * Tracks keys in three sets: held_ lasts across frames, while the other two collect the changes
 * since the last beginFrame().
 */
#include "platform/ui/key_state.h"

namespace busline::ui {

void KeyState::beginFrame() {
  wentDown_.clear();
  wentUp_.clear();
}

void KeyState::press(Key key) {
  if (held_.insert(key).second) wentDown_.insert(key);  // auto-repeat is not a new press
}

void KeyState::release(Key key) {
  // A release of a key that is not held is ignored, so it never reads as having gone up.
  if (held_.erase(key) > 0) wentUp_.insert(key);
}

// Going through release() makes each held key read as gone up too.
void KeyState::releaseAll() {
  while (!held_.empty()) release(*held_.begin());
}

float KeyState::axis(std::string_view name) const {
  if (name == "Horizontal") return keyPair(Key::Left, Key::A, Key::Right, Key::D);
  if (name == "Vertical") return keyPair(Key::Down, Key::S, Key::Up, Key::W);
  return 0.0f;
}

float KeyState::keyPair(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const {
  const bool minus = isHeld(negative) || isHeld(negativeAlt);
  const bool plus = isHeld(positive) || isHeld(positiveAlt);
  return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace busline::ui
