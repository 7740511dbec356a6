/*
 * Opens an SDL window with its OpenGL context, shows finished frames and answers the window's own
 * events. A successful open() registers the window as the current one, and the destructor takes
 * that back. A frame is shown at once by present(), or in two steps: presentLater() flushes it and
 * marks it owed, presentOwed() swaps it. Without vsync, the pace is kept by sleeping, counted from
 * the last swap.
 */
#include "platform/window/window.h"

#include <cstdlib>
#include <thread>

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

namespace busline::window {
namespace {

// SDL reads these attributes when it creates the window and context, so they are set again before
// each attempt.
void requestCoreContext(int multisamples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples);
}

Uint32 windowFlags(const WindowSettings& s) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return flags;
}

// A variable that is set but empty counts as no display.
bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// Does not own the window; whoever holds open()'s result does.
Window* gCurrent = nullptr;

}  // namespace

Window* Window::current() { return gCurrent; }

bool wantsOffscreenDriver(bool forceOffscreen) {
  if (forceOffscreen) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string(driver) == "offscreen") return true;
  return !hasDisplay();
}

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string* error) {
  std::unique_ptr<Window> w(new Window());
  w->offscreen_ = wantsOffscreenDriver(settings.offscreen);
  // SDL picks its driver during video start-up, so the hint has to come first.
  if (w->offscreen_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  int samples = w->offscreen_ ? 0 : settings.multisamples;
  // Multisampling is a nicety: retry without it before giving up.
  for (;;) {
    requestCoreContext(samples);
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                                  settings.size.y, windowFlags(settings));
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
    // At most two rounds: with 4 samples refused, the second runs with 0 and ends here whatever it
    // gives.
    if (w->context_ || samples == 0) break;
    if (w->window_) SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    samples = 0;
  }
  if (!w->window_ || !w->context_) {
    if (error) *error = std::string("cannot open an OpenGL 3.3 core window: ") + SDL_GetError();
    return nullptr;  // the destructor releases what was made
  }
  // epoxy packs the version as ten times major plus minor, so 3.3 is 33.
  if (epoxy_gl_version() < 33) {
    if (error) *error = "OpenGL " + std::to_string(epoxy_gl_version()) + " found; the game needs 3.3";
    return nullptr;
  }
  // True only when vsync was asked for and granted; otherwise waitForFrameSlot does the pacing.
  w->vsyncActive_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  if (samples > 0) glEnable(GL_MULTISAMPLE);
  w->settings_ = settings;
  w->multisamples_ = samples;
  gCurrent = w.get();
  spdlog::info("window: {} on {} ({}), {}x{} pixels{}{}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver(), w->drawableSize().x,
               w->drawableSize().y, w->vsyncActive_ ? ", vsync" : "", samples > 0 ? ", multisampled" : "");
  return w;
}

Window::~Window() {
  // If a newer window was opened before this one is destroyed, the pointer is already the newer
  // one's and must stay.
  if (gCurrent == this) gCurrent = nullptr;
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::rendererName() const {
  // glGetString answers for whichever context is current.
  makeCurrent();
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

void Window::makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

glm::ivec2 Window::size() const {
  glm::ivec2 s{0};
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 s{0};
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  return s;
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    spdlog::warn("window: cannot {} full screen: {}", on ? "enter" : "leave", SDL_GetError());
}

bool Window::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      return true;
    case SDL_KEYDOWN:
      // Ignoring repeats keeps a held F11 from switching back and forth.
      if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
        setFullscreen(!fullscreen());
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      return true;
    default:
      return false;
  }
}

// At 60 frames a second a slot is about 16.7 ms: a frame ready 10 ms after the last swap sleeps
// about 6.7 ms, and a late one goes straight on.
void Window::waitForFrameSlot(double maxFramesPerSecond) {
  if (vsyncActive_ || maxFramesPerSecond <= 0.0) return;
  const auto slot = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / maxFramesPerSecond));
  const auto due = lastPresent_ + slot;
  if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
}

void Window::present(double maxFramesPerSecond) {
  owed_ = false;
  waitForFrameSlot(maxFramesPerSecond);
  SDL_GL_SwapWindow(window_);
  ++framesShown_;
  // Taken after the swap, so time spent inside the swap does not shorten the next slot.
  lastPresent_ = std::chrono::steady_clock::now();
}

void Window::presentLater(double maxFramesPerSecond) {
  makeCurrent();
  // Starts the queued drawing now, without waiting for it to finish.
  glFlush();
  owed_ = true;
  owedFramesPerSecond_ = maxFramesPerSecond;
}

// Does nothing when no frame is owed; present() clears the mark, so a frame is not swapped twice.
void Window::presentOwed() {
  if (owed_) present(owedFramesPerSecond_);
}

}  // namespace busline::window
