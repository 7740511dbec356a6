// The windowed run on SDL's offscreen driver: events pushed into SDL reach
// the engine's input, and closing the window ends the loop.
#include <gtest/gtest.h>

#include "app/modules.h"
#include "platform/engine.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/window/window.h"
#include "platform/window/window_loop.h"

namespace busline {
namespace {

class InputProbe final : public Subsystem {
 public:
  const char* name() const override { return "input probe"; }
  void beforeUpdate(Engine& engine) override {
    ++frames;
    escapes += engine.input().keyWentDown(Key::Escape);
    fingers += static_cast<int>(engine.input().fingerEvents().size());
  }
  int frames = 0, escapes = 0, fingers = 0;
};

class WindowLoop : public ::testing::Test {
 protected:
  WindowLoop() : engine({BUSLINE_TEST_ASSETS, nullptr, false}) {
    installRender(engine, {false, false});  // "windowed", on the offscreen driver here
    auto owned = std::make_unique<InputProbe>();
    probe = owned.get();
    engine.addSubsystem(std::move(owned));
  }
  Engine engine;
  InputProbe* probe = nullptr;
};

TEST_F(WindowLoop, EventsReachTheInputAndFramesAreDrawn) {
  ASSERT_NE(window::Window::current(), nullptr);
  EXPECT_TRUE(renderSystem(engine)->renderer().drawsPixels());
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&escape);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 100;
  SDL_PushEvent(&press);
  EXPECT_EQ(runWindowLoop(engine, 3), 0);
  EXPECT_EQ(probe->frames, 3);
  EXPECT_EQ(probe->escapes, 1);
  EXPECT_EQ(probe->fingers, 1);
}

TEST_F(WindowLoop, F11TogglesFullScreen) {
  window::Window* window = window::Window::current();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->fullscreen());
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&f11);
  runWindowLoop(engine, 1);
  EXPECT_TRUE(window->fullscreen());
  SDL_PushEvent(&f11);
  runWindowLoop(engine, 1);
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowLoop, ClosingTheWindowEndsTheRun) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(runWindowLoop(engine, 100), 0);
  EXPECT_EQ(probe->frames, 0);
}

}  // namespace
}  // namespace busline
