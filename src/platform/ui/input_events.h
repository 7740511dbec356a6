#pragma once
// Input as the UI consumes it, whatever produced it: SDL events from the window, or a
// scenario script touching the screen.

#include <variant>

#include "platform/ui/keys.h"
#include "platform/ui/ui_geometry.h"

namespace busline::ui {

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
  PointerPhase phase = PointerPhase::Down;
  int finger = 0;             // 0 is the mouse; touches take the lowest free number
  Vec2 position{0.0f};        // screen pixels, origin bottom left, y up
};

struct KeyInput {
  Key key = Key::Unknown;
  bool down = true;
};

// The window lost the keyboard: whatever was held will never report its release.
struct KeysLost {};

using InputEvent = std::variant<PointerInput, KeyInput, KeysLost>;

}  // namespace busline::ui
