#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (through libepoxy),
// resizable, high-DPI aware, F11 for full screen, vsync with a sleep-based
// frame cap where vsync is not available.
//
// With no display (no DISPLAY or WAYLAND_DISPLAY), or when asked, SDL's
// "offscreen" video driver is used: EGL on Mesa renders real frames without
// an X server, for screenshots and tests.
//
// Sizes: size() is in window points (what mouse events use), drawableSize()
// in framebuffer pixels (what the renderer draws); they differ on high-DPI
// screens.

#include <chrono>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>

namespace busline::window {

struct WindowSettings {
  std::string title = "Busline";
  glm::ivec2 size{1280, 720};  // points
  bool fullscreen = false;
  bool vsync = true;
  bool offscreen = false;  // force the offscreen driver even with a display
  int multisamples = 4;    // ignored offscreen (screenshots stay exact)
};

// True when SDL should use the offscreen driver: asked for, or no display.
bool wantsOffscreenDriver(bool forceOffscreen);

class Window {
 public:
  // Opens the window and makes its context current. nullptr and a message in
  // `error` when SDL, the window or the GL context cannot be created.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool offscreen() const { return offscreen_; }
  // What it was opened with, as asked.
  const WindowSettings& settings() const { return settings_; }
  // Samples a pixel as granted: 0 offscreen, or when the driver refused them.
  int multisamples() const { return multisamples_; }
  // GL_RENDERER of its context: "llvmpipe (LLVM 15.0.6, 256 bits)" on Mesa's CPU renderer.
  std::string rendererName() const;
  glm::ivec2 size() const;
  glm::ivec2 drawableSize() const;
  bool fullscreen() const;
  void setFullscreen(bool on);

  // Window events: F11 toggles full screen, closing asks to quit. Returns true
  // when the event was the window's own business (the caller may still look).
  bool handleEvent(const SDL_Event& event);
  bool closeRequested() const { return closeRequested_; }

  // Shows the frame; where vsync is off or not available, first waits so that
  // frames come no faster than `maxFramesPerSecond` (0: no wait).
  void present(double maxFramesPerSecond = 60.0);
  // Hands the drawn frame to the GPU now and shows it later, at
  // presentOwed(): on a CPU renderer (llvmpipe) the picture is drawn by its
  // threads only once handed over and the swap waits for them, so the game's
  // update of the next frame runs while they draw this one.
  void presentLater(double maxFramesPerSecond = 60.0);
  // Shows a frame handed over by presentLater, if one waits; call before
  // drawing into the window's frame again.
  void presentOwed();
  bool frameOwed() const { return owed_; }
  long framesShown() const { return framesShown_; }
  bool vsyncActive() const { return vsyncActive_; }

  SDL_Window* handle() const { return window_; }
  // Makes this window's GL context the current one (several engines in one
  // process, as in tests, each draw with their own).
  void makeCurrent() const;

  // The window opened last and still open (the game has one); nullptr if none.
  static Window* current();

 private:
  Window() = default;
  void waitForFrameSlot(double maxFramesPerSecond);

  WindowSettings settings_;
  int multisamples_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool offscreen_ = false;
  bool vsyncActive_ = false;
  bool closeRequested_ = false;
  std::chrono::steady_clock::time_point lastPresent_{};
  bool owed_ = false;
  long framesShown_ = 0;
  double owedFramesPerSecond_ = 60.0;
};

}  // namespace busline::window
