#include "platform/window/window_loop.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/window/address_opener.h"
#include "platform/window/input_feed.h"
#include "platform/window/window.h"

namespace busline {
namespace {

// A frame that took longer (a stall, a dragged window) counts as this much,
// so the game does not leap.
constexpr float kLongestFrameSeconds = 0.1f;

void keepScreenAwake(Engine& engine) {
  if (engine.device().screenNeverSleeps())
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

// Frames a second over the run, leaving out the first frames (the window
// settling, first meshes and textures made); logged when the window closes.
class FrameRate {
 public:
  void frameShown() {
    if (++shown_ == kSettlingFrames) from_ = std::chrono::steady_clock::now();
  }
  void report() const {
    if (shown_ <= kSettlingFrames) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from_).count();
    spdlog::info("window: {:.1f} frames a second over {} frames", static_cast<double>(shown_ - kSettlingFrames) / seconds,
                 shown_ - kSettlingFrames);
  }

 private:
  static constexpr long kSettlingFrames = 30;
  long shown_ = 0;
  std::chrono::steady_clock::time_point from_;
};

}  // namespace

int runWindowLoop(Engine& engine, std::optional<long> frames) {
  window::Window* window = window::Window::current();
  if (!window) {
    std::cerr << "busline: no window is open (the render module could not open one; see the log)\n";
    return 1;
  }
  engine.device().setUrlOpener([](const std::string& url) {
    if (!window::openAddress(url)) spdlog::warn("cannot open {}: no process could be started", url);
  });
  window::InputFeed feed;
  auto last = std::chrono::steady_clock::now();
  FrameRate rate;
  for (long frame = 0; !frames || frame < *frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      window->handleEvent(event);
      feed.feed(event, window->size(), engine.input());
    }
    if (window->closeRequested() || engine.device().quitRequested()) break;
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds);
    last = now;
    keepScreenAwake(engine);
    engine.runFrame(seconds);
    // The frame may have opened the window again (a change of multisampling).
    window = window::Window::current();
    if (!window) break;
    window->presentLater(60.0);  // the render system shows it before it draws the next
    rate.frameShown();
  }
  if (window) window->presentOwed();
  rate.report();
  return 0;
}

}  // namespace busline
