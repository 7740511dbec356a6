// The windowed run on SDL's offscreen driver: events pushed into SDL reach
// the engine's input, and closing the window ends the loop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/modules.h"
#include "platform/engine.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/window/address_opener.h"
#include "platform/window/window.h"
#include "platform/window/window_loop.h"

namespace busline {
namespace {

// Samples the engine's input once per update. The counts add up over the whole test and are not
// reset between runs of the loop.
class InputProbe final : public Subsystem {
 public:
  const char* name() const override { return "input probe"; }
  void beforeUpdate(Engine& engine) override {
    ++frames;
    const window::Window* window = window::Window::current();
    // Adds 1 when a frame is still owed. The window pointer is tested first, so with no current
    // window this adds 0 instead of calling through null.
    owedDuringUpdate += window && window->frameOwed();
    escapes += engine.input().keyWentDown(Key::Escape);
    fingers += static_cast<int>(engine.input().fingerEvents().size());
  }
  int frames = 0, escapes = 0, fingers = 0, owedDuringUpdate = 0;
};

class WindowLoop : public ::testing::Test {
 protected:
  WindowLoop() : engine({BUSLINE_TEST_ASSETS, nullptr, false}) {
    installRender(engine, {false, false});  // "windowed", on the offscreen driver here
    // The plain pointer is taken before the move, because `owned` is empty afterwards. The engine
    // owns the probe from then on, and the fixture only reads its counts.
    auto owned = std::make_unique<InputProbe>();
    probe = owned.get();
    engine.addSubsystem(std::move(owned));
  }
  Engine engine;
  InputProbe* probe = nullptr;
};

// Both events are queued before the loop starts, and three frames then run. Counts of one show
// that a press is reported in a single frame and not repeated in the next two.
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

// Of four frames, the first update finds nothing owed, while updates two, three and four each find
// the frame before them, which makes 3. The fourth frame has no later update to show it, so the
// run's end must do so to reach 4 shown.
TEST_F(WindowLoop, EachFrameIsShownWhileTheNextUpdatesAndTheLastWhenTheRunEnds) {
  window::Window* window = window::Window::current();
  ASSERT_NE(window, nullptr);
  const long shownBefore = window->framesShown();
  EXPECT_EQ(runWindowLoop(engine, 4), 0);
  EXPECT_EQ(window->framesShown() - shownBefore, 4) << "every frame drawn reaches the screen, the last one too";
  EXPECT_FALSE(window->frameOwed());
  EXPECT_EQ(probe->owedDuringUpdate, 3) << "the frames after the first update while the one before is still with the GPU";
}

// Each run lasts one frame and handles one press. SDL_PushEvent copies the event, so the same
// struct can be pushed twice, and no key-up is sent between the two presses.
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

// The quit is already waiting when the loop starts, so the run ends before its first update and
// far short of the 100 frames allowed.
TEST_F(WindowLoop, ClosingTheWindowEndsTheRun) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(runWindowLoop(engine, 100), 0);
  EXPECT_EQ(probe->frames, 0);
}

// Fake openers on PATH that write the arguments they were given, one a line.
class AddressOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    dir_ = std::filesystem::temp_directory_path() / ("busline-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void fakeOpener(const std::string& name) {
    const auto file = dir_ / name;
    // The script writes to a temporary name and then renames it, so argsGiven cannot read a
    // half-written file. It calls mv by its full path because the tests leave only this directory
    // on PATH.
    std::ofstream(file) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << (dir_ / "args").string()
                        << ".tmp && /bin/mv " << (dir_ / "args").string() << ".tmp " << (dir_ / "args").string() << "\n";
    ::chmod(file.c_str(), 0700);
  }

  std::string argsGiven() {
    // Waits at most 200 times 10 ms, about two seconds, for the opener to write its file. If none
    // appears, the stream fails to open and the result is an empty string.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir_ / "args"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(dir_ / "args");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
};

// With both openers present, the lack of gio's "open" and "--" lines shows that xdg-open was
// chosen. A single output line shows that the space and the & reached it without being split or
// read by a shell.
TEST_F(AddressOpener, XdgOpenGetsTheAddressAsOneWord) {
  fakeOpener("xdg-open");
  fakeOpener("gio");
  ::setenv("PATH", dir_.c_str(), 1);
  ASSERT_TRUE(window::openAddress("https://busline.example.org/a b?x=1&y=2"));
  EXPECT_EQ(argsGiven(), "https://busline.example.org/a b?x=1&y=2\n");
}

TEST_F(AddressOpener, GioGetsTheAddressAfterTheEndOfOptions) {
  fakeOpener("gio");
  ::setenv("PATH", dir_.c_str(), 1);
  ASSERT_TRUE(window::openAddress("mailto:player@example.org"));
  EXPECT_EQ(argsGiven(), "open\n--\nmailto:player@example.org\n");
  EXPECT_EQ(window::openerCommand("gio", "https://x.org"), (std::vector<std::string>{"gio", "open", "--", "https://x.org"}));
}

}  // namespace
}  // namespace busline
