/*
 * Converts each SDL mouse, touch, key or focus event into one UI input event, or into nothing when
 * it is a copy or of no interest. The mouse and the touches share one set of finger numbers:
 * touchFingers_ holds those of the touches now down, and mouseHeld_ reserves finger 0 for the
 * mouse. A down claims a number and an up frees it, so events have to be passed in the order they
 * happened. Positions are scaled by the metrics last given to setWindow.
 */
#include "platform/ui/sdl_input_translator.h"

#include <SDL_keycode.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace busline::ui {
namespace {

// A lone touch gets this number too, so the UI sees it just as it sees the mouse.
constexpr int kMouseFinger = 0;

// Key keeps SDL's numbers; a few spot checks guard against a typo in keys.h.
static_assert(static_cast<std::int32_t>(Key::Escape) == SDLK_ESCAPE);
static_assert(static_cast<std::int32_t>(Key::Return) == SDLK_RETURN);
static_assert(static_cast<std::int32_t>(Key::Left) == SDLK_LEFT);
static_assert(static_cast<std::int32_t>(Key::Up) == SDLK_UP);
static_assert(static_cast<std::int32_t>(Key::F11) == SDLK_F11);
static_assert(static_cast<std::int32_t>(Key::RightControl) == SDLK_RCTRL);
static_assert(static_cast<std::int32_t>(Key::RightShift) == SDLK_RSHIFT);

}  // namespace

std::optional<InputEvent> SdlInputTranslator::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return mouseButton(event.button);
    case SDL_MOUSEMOTION: return mouseMotion(event.motion);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return touch(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return key(event.key);
    case SDL_WINDOWEVENT:
      // Loss of focus is the one window event passed on; the held mouse and touches are left as
      // they were.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return KeysLost{};
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> SdlInputTranslator::mouseButton(const SDL_MouseButtonEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return std::nullopt;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  if (down == mouseHeld_) return std::nullopt;  // a repeated down, or an up we never saw go down
  // mouseHeld_ stays false here, so the moves and the up that belong to this press are dropped as
  // well.
  if (down && fingerTaken(kMouseFinger)) return std::nullopt;  // a touch already holds finger 0
  mouseHeld_ = down;
  return PointerInput{down ? PointerPhase::Down : PointerPhase::Up, kMouseFinger, fromWindowPoint(
      static_cast<float>(e.x), static_cast<float>(e.y))};
}

std::optional<InputEvent> SdlInputTranslator::mouseMotion(const SDL_MouseMotionEvent& e) const {
  if (e.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return std::nullopt;
  return PointerInput{PointerPhase::Move, kMouseFinger,
                      fromWindowPoint(static_cast<float>(e.x), static_cast<float>(e.y))};
}

std::optional<InputEvent> SdlInputTranslator::touch(const SDL_TouchFingerEvent& e) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // the mouse, reported as a finger
  const TouchKey touchKey{e.touchId, e.fingerId};
  const Vec2 position = fromTouchPoint(e.x, e.y);
  if (e.type == SDL_FINGERDOWN) return PointerInput{PointerPhase::Down, claimFinger(touchKey), position};
  const auto it = touchFingers_.find(touchKey);
  if (it == touchFingers_.end()) return std::nullopt;  // a finger that went down before we looked
  // Copied out before the erase below, which makes the iterator invalid and frees the number for
  // the next touch.
  const int finger = it->second;
  if (e.type == SDL_FINGERUP) {
    touchFingers_.erase(it);
    return PointerInput{PointerPhase::Up, finger, position};
  }
  return PointerInput{PointerPhase::Move, finger, position};
}

std::optional<InputEvent> SdlInputTranslator::key(const SDL_KeyboardEvent& e) {
  // A held key gives one down and one up, without the repeats between.
  if (e.repeat != 0) return std::nullopt;
  // Android's back button is the game's back key, like Escape on a desk.
  const SDL_Keycode sym = e.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : e.keysym.sym;
  return KeyInput{static_cast<Key>(sym), e.type == SDL_KEYDOWN};
}

// Hands out the lowest free number: with the mouse held and one touch on 1, the next touch gets 2.
// A touch already in the map keeps the number it has.
int SdlInputTranslator::claimFinger(TouchKey touchKey) {
  if (const auto it = touchFingers_.find(touchKey); it != touchFingers_.end()) return it->second;
  int finger = kMouseFinger;
  while (fingerTaken(finger)) ++finger;
  touchFingers_[touchKey] = finger;
  return finger;
}

bool SdlInputTranslator::fingerTaken(int finger) const {
  if (finger == kMouseFinger && mouseHeld_) return true;
  for (const auto& [touchKey, taken] : touchFingers_) {
    if (taken == finger) return true;
  }
  return false;
}

Vec2 SdlInputTranslator::fromWindowPoint(float x, float y) const {
  // A 1280x720 window with 2560x1440 pixels has a ratio of 2, so the point (100, 20) becomes (200,
  // 1400) once y is flipped. The window size must not be zero.
  const Vec2 pixelsPerPoint = window_.pixelSize / window_.windowSize;
  return {x * pixelsPerPoint.x, window_.pixelSize.y - y * pixelsPerPoint.y};
}

Vec2 SdlInputTranslator::fromTouchPoint(float x, float y) const {
  // Touches come as fractions of the window, so the window size plays no part: y 0.25 on 720
  // pixels lands at 540.
  return {x * window_.pixelSize.x, (1.0f - y) * window_.pixelSize.y};
}

}  // namespace busline::ui
