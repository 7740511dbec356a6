/*
 * Builds the engine on a test-owned store, then drives it by hand, one runFrame at a time. SetUp
 * must run before any load, since it installs the modules and the scene list. The path helpers
 * throw on a missing object, which ends the test there.
 */
#include "city_fixture.h"

#include <stdexcept>

#include "app/modules.h"
#include "city/gameplay_script.h"
#include "city/pause_menu_script.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "state/analytics.h"
#include "state/progress_keys.h"

namespace busline::test {

// The engine keeps company with store_, which is declared first and so outlives it.
CityFixture::CityFixture() : engine_({BUSLINE_ASSET_DIR, &store_, true}) {}

void CityFixture::SetUp() {
  setupLog({spdlog::level::warn, std::nullopt});
  clearLogCapture();
  installModules(engine_, {});
  engine_.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  auto list = engine_.scenes().buildList();
  const std::filesystem::path data = BUSLINE_CITY_TEST_DATA;
  for (const char* name : {"MainMenu", "StopTest"}) {
    // Added only when the build list lacks the name, so no scene is listed twice.
    if (!engine_.scenes().indexOf(name)) list.push_back({name, data / (std::string(name) + ".json")});
  }
  engine_.scenes().setBuildList(list);
  // Static state outlives a test, so it is reset here.
  PauseMenuScript::isGamePaused = false;
  Analytics::setEnabled(true);
}

void CityFixture::load(std::string_view name) {
  engine_.scenes().loadNow(name);
  engine_.runFrame(kFrame);
}

void CityFixture::runSeconds(float seconds, float frame) {
  // Adding 0.5 rounds to the nearest count, so 0.5 s at 1/60 s stays 30 frames despite float
  // error.
  for (int frames = static_cast<int>(seconds / frame + 0.5f); frames > 0; --frames) engine_.runFrame(frame);
}

void CityFixture::playLevel(std::string_view scene, int bus) {
  keys::SelectedBus.write(store_, bus);
  load(scene);
  tap("Canvas/ObjectiveDialog/Panel/OkButton");
  // The countdown takes about 5.9 s, so 65 coarse frames run past its end.
  runSeconds(6.5f, kCoarseFrame);
  ASSERT_TRUE(GameplayScript::isGameStarted) << scene << ": the drive did not begin";
}

void CityFixture::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_.runFrame(kFrame);
}

GameObject& CityFixture::at(std::string_view path) {
  GameObject* object = scene().findPath(path);
  if (!object) throw std::runtime_error("no object at " + std::string(path));
  return *object;
}

void CityFixture::tap(std::string_view buttonPath) { component<Button>(buttonPath).click(); }

}  // namespace busline::test
