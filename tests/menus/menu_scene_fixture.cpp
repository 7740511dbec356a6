/*
 * Drives a headless engine for the menu tests. SetUp installs the modules before the build list is
 * read, and the time, tap and key helpers advance the game only through frame(), in steps of
 * kFrame. Path lookups go through object(), which throws when nothing is found, so a mistyped path
 * ends the test with a message.
 */
#include "menu_scene_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "app/modules.h"
#include "menus/start_image_controller.h"
#include "platform/audio/audio.h"
#include "platform/input.h"
#include "platform/ui/text.h"

namespace busline::test {

void MenuSceneTest::SetUp() {
  // Each test is a fresh launch of the game.
  StartImagecontroller::firstcount = 0;
  engine = std::make_unique<Engine>(EngineOptions{BUSLINE_ASSET_DIR, nullptr, true});
  installModules(*engine, ModuleOptions{});
  engine->scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
}

void MenuSceneTest::TearDown() { engine.reset(); }

void MenuSceneTest::load(std::string_view scene) {
  engine->scenes().loadNow(scene);
  frame();
}

void MenuSceneTest::frame() { engine->runFrame(kFrame); }

void MenuSceneTest::runSeconds(float seconds) {
  // The margin keeps a sum of frame times that lands a hair short of the target from costing an
  // extra frame. Game time must be advancing, or the loop does not end.
  const double end = engine->time().time() + seconds - 1e-6;
  while (engine->time().time() < end) frame();
}

bool MenuSceneTest::runUntilScene(std::string_view scene, float seconds) {
  // Unscaled time lets the limit expire even when the game's time scale is lowered.
  const double end = engine->time().unscaledTime() + seconds;
  while (engine->scene().name() != scene) {
    if (engine->time().unscaledTime() > end) return false;
    frame();
  }
  return true;
}

GameObject& MenuSceneTest::object(const std::string& path) const {
  GameObject* o = engine->scene().findPath(path);
  if (!o) throw std::runtime_error("scene " + engine->scene().name() + " has no object " + path);
  return *o;
}

void MenuSceneTest::tap(const std::string& path) {
  const auto centre = engine->hooks().screenCentreOf(object(path));
  if (!centre) throw std::runtime_error(path + " is not on a canvas");
  constexpr int kFinger = 7;
  engine->input().addFingerEvent({kFinger, FingerPhase::Down, *centre});
  // Down and up go into separate frames, so a tap costs two frames of game time, which the timing
  // tests have to allow for.
  frame();
  engine->input().addFingerEvent({kFinger, FingerPhase::Up, *centre});
  frame();
}

void MenuSceneTest::pressBackKey() {
  engine->input().pressKey(Key::Escape);
  frame();
  engine->input().releaseKey(Key::Escape);
  frame();
}

int MenuSceneTest::clicks() const {
  auto* audio = engine->subsystem<AudioSystem>();
  return audio ? audio->mixer().startCount("button_click") : 0;
}

std::string MenuSceneTest::textOf(const std::string& path) const { return component<Text>(path).text; }

}  // namespace busline::test
