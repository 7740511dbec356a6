#pragma once
// Turns SDL's events into the engine's input: game keys, and fingers in
// screen points counted from the top left (the 1280x720 reference screen
// scaled to the window, see platform/render/ui_painter.h). The mouse is finger
// 0; touches are fingers 1, 2, ... in the order they land, reused once lifted.
// Touches that SDL also reports as mouse events are counted once.

#include <cstdint>
#include <map>

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>

namespace busline {
class Input;
}

namespace busline::window {

class InputFeed {
 public:
  // `windowSize` in window points (SDL_GetWindowSize).
  void feed(const SDL_Event& event, glm::ivec2 windowSize, Input& input);

 private:
  int fingerFor(SDL_FingerID id);
  std::map<SDL_FingerID, int> touches_;
  bool mouseDown_ = false;
};

}  // namespace busline::window
