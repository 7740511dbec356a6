#pragma once
// Keyboard keys as the game names them. The numbers are SDL's key codes (ASCII for the
// printable keys, so Return is 13 and Escape 27), which lets scene data give a key by number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace busline::ui {

enum class Key : std::int32_t {
  Unknown = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // the back key: Android's back button arrives as Escape too
  Space = 32,
  A = 'a',
  D = 'd',
  S = 's',
  W = 'w',
  F11 = 0x40000044,
  Right = 0x4000004F,
  Left = 0x40000050,
  Down = 0x40000051,
  Up = 0x40000052,
  LeftControl = 0x400000E0,
  LeftShift = 0x400000E1,
  RightControl = 0x400000E4,
  RightShift = 0x400000E5,
};

// Names as scene files and scenario scripts write them ("Escape", "Return", "Left", "a").
std::optional<Key> keyFromName(std::string_view name);

}  // namespace busline::ui
