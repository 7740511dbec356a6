/*
 * Keeps key and finger state built from events. Pressing or releasing a key marks an edge only
 * when its held state really changes, so a repeated press is not a new one. endFrame wipes the
 * edges and queued finger events but leaves held keys held.
 */
#include "platform/input.h"

#include <array>

namespace busline {

namespace {

// In the order of Key, since a name's position is cast to the enum and back: "left" at 2 is
// Key::Left.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "escape", "return", "left", "right", "up", "down", "w", "a", "s", "d", "lctrl", "rctrl", "f11",
    "h",      "c",      "p",    "e",     "space"};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

std::string_view keyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

void Input::pressKey(Key key) {
  if (!held_[index(key)]) wentDown_[index(key)] = true;
  held_[index(key)] = true;
}

void Input::releaseKey(Key key) {
  if (held_[index(key)]) wentUp_[index(key)] = true;
  held_[index(key)] = false;
}

void Input::addFingerEvent(FingerEvent event) { fingerEvents_.push_back(event); }

void Input::endFrame() {
  for (size_t i = 0; i < kKeys; ++i) {
    wentDown_[i] = false;
    wentUp_[i] = false;
  }
  fingerEvents_.clear();
}

}  // namespace busline
