#pragma once
// Turns SDL's window events into the UI's input events. Only the input subsystem uses this
// header; nothing else in the game sees SDL.
//
// SDL reports touches in 0..1 of the window and the mouse in window coordinates, both with y
// down; the UI wants drawable pixels with y up. Real touches also arrive a second time as
// mouse events (which == SDL_TOUCH_MOUSEID) and, with SDL_HINT_MOUSE_TOUCH_EVENTS, the mouse
// as touches (touchId == SDL_MOUSE_TOUCHID): both copies are dropped, so each finger and the
// mouse count once. Events pushed with SDL_PushEvent bypass SDL's own input state, so the
// translator keeps its own.

#include <SDL_events.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/ui/input_events.h"

namespace busline::ui {

struct WindowMetrics {
  Vec2 windowSize{1280.0f, 720.0f};  // SDL window coordinates (points on high-DPI screens)
  Vec2 pixelSize{1280.0f, 720.0f};   // the drawable's pixels
};

class SdlInputTranslator {
 public:
  void setWindow(const WindowMetrics& metrics) { window_ = metrics; }
  std::optional<InputEvent> translate(const SDL_Event& event);

 private:
  using TouchKey = std::pair<std::int64_t, std::int64_t>;  // touch device, finger

  std::optional<InputEvent> mouseButton(const SDL_MouseButtonEvent& e);
  std::optional<InputEvent> mouseMotion(const SDL_MouseMotionEvent& e) const;
  std::optional<InputEvent> touch(const SDL_TouchFingerEvent& e);
  static std::optional<InputEvent> key(const SDL_KeyboardEvent& e);
  int claimFinger(TouchKey key);
  [[nodiscard]] bool fingerTaken(int finger) const;
  [[nodiscard]] Vec2 fromWindowPoint(float x, float y) const;
  [[nodiscard]] Vec2 fromTouchPoint(float x, float y) const;

  WindowMetrics window_;
  std::map<TouchKey, int> touchFingers_;
  bool mouseHeld_ = false;
};

}  // namespace busline::ui
