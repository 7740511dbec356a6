/*
 * Translates one SDL event at a time into key and finger calls on the engine's Input and drops
 * what has no meaning there. Positions are scaled to the canvas and then flipped vertically, so
 * mouse and touch arrive in the same coordinates. The feed remembers which touches are down and
 * whether the left button is held, so it must see events in order and without gaps.
 */
#include "platform/window/input_feed.h"

#include <optional>

#include "platform/input.h"
#include "platform/render/ui_painter.h"

namespace busline::window {
namespace {

// An empty result makes feed() drop the key.
std::optional<Key> gameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // the phone's back key
    case SDLK_RETURN: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_F11: return Key::F11;
    case SDLK_h: return Key::H;
    case SDLK_c: return Key::C;
    case SDLK_p: return Key::P;
    case SDLK_e: return Key::E;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

// Screen points from the bottom left, turned to count from the top.
glm::vec2 fromTop(glm::vec2 canvasPoint, glm::ivec2 windowSize) {
  // On a canvas 720 high, a point 700 above the bottom comes out 20 below the top.
  return {canvasPoint.x, render::canvasScaleFor(windowSize).size.y - canvasPoint.y};
}

}  // namespace

// A known touch keeps its number; a new one takes the lowest free. With 1 and 3 in use, the loop
// finds 1 taken, then stops at 2.
int InputFeed::fingerFor(SDL_FingerID id) {
  if (auto it = touches_.find(id); it != touches_.end()) return it->second;
  int finger = 1;
  for (bool taken = true; taken; ++finger) {
    taken = false;
    for (const auto& [other, used] : touches_) taken |= used == finger;
    if (!taken) break;
  }
  touches_[id] = finger;
  return finger;
}

void InputFeed::feed(const SDL_Event& e, glm::ivec2 windowSize, Input& input) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = gameKey(e.key.keysym.sym);
      // SDL repeats the key-down while a key is held; only the first is a press.
      if (!key || e.key.repeat) return;
      if (e.type == SDL_KEYDOWN) input.pressKey(*key);
      else input.releaseKey(*key);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 p = fromTop(render::windowPointToCanvas({e.button.x, e.button.y}, windowSize), windowSize);
      input.addFingerEvent({0, mouseDown_ ? FingerPhase::Down : FingerPhase::Up, p});
      return;
    }
    case SDL_MOUSEMOTION: {
      // Without this, hovering would send moves for a finger that is not down.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
      const glm::vec2 p = fromTop(render::windowPointToCanvas({e.motion.x, e.motion.y}, windowSize), windowSize);
      input.addFingerEvent({0, FingerPhase::Move, p});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const int finger = fingerFor(e.tfinger.fingerId);
      const FingerPhase phase = e.type == SDL_FINGERDOWN ? FingerPhase::Down : e.type == SDL_FINGERUP ? FingerPhase::Up : FingerPhase::Move;
      const glm::vec2 p = fromTop(render::normalisedPointToCanvas({e.tfinger.x, e.tfinger.y}, windowSize), windowSize);
      input.addFingerEvent({finger, phase, p});
      // Freed only after the Up event has been sent under this number.
      if (phase == FingerPhase::Up) touches_.erase(e.tfinger.fingerId);
      return;
    }
    default: return;
  }
}

}  // namespace busline::window
