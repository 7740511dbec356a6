/*
 * Sets up the screen that the UI tests run on and carries their touches to it. SetUp builds a
 * fresh engine, installs the UI, loads the test scene and runs one frame, after which tests find
 * objects by path. Test points count up from the bottom left while the engine counts from the top
 * left, so centreOf converts one way and send converts back.
 */
#include "ui_scene_fixture.h"

#include <filesystem>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"

namespace busline::test {

void UiProbe::describe(ClassBuilder<UiProbe>& c) {
  c.method("Left", &UiProbe::Left)
      .method("First", &UiProbe::First)
      .method("Second", &UiProbe::Second)
      .method("Locked", &UiProbe::Locked)
      .method("Confirm", &UiProbe::Confirm)
      .method("Item", &UiProbe::Item);
}

void UiSceneTest::SetUp() {
  // SetUp runs for every test but the registry is shared by the whole process, so a static
  // initialiser adds the probe just once.
  static const bool registered = [] {
    Registry::instance().add<UiProbe>("UiProbe");
    return true;
  }();
  (void)registered;
  engine = std::make_unique<Engine>(EngineOptions{BUSLINE_TEST_ASSETS, nullptr, true});
  installUi(*engine, ModuleOptions{});
  engine->scenes().setBuildList({{"TestUi", std::filesystem::path(BUSLINE_TEST_ASSETS) / "scenes" / "test_ui.json"}});
  engine->scenes().loadNow("TestUi");
  frame();
}

void UiSceneTest::TearDown() { engine.reset(); }

GameObject& UiSceneTest::object(const std::string& path) const {
  GameObject* o = engine->scene().findPath(path);
  // Throwing names the missing path and ends the test there, where a null reference would be
  // undefined behaviour.
  if (!o) throw std::runtime_error("the test screen has no " + path);
  return *o;
}

const std::vector<std::string>& UiSceneTest::calls() const { return component<UiProbe>("Probe").calls; }

UiSystem& UiSceneTest::ui() const { return *uiSystem(*engine); }

Vec2 UiSceneTest::centreOf(const std::string& path) const {
  const auto topLeft = engine->hooks().screenCentreOf(object(path));
  // With no centre the failure is recorded and the test goes on with the top left corner.
  EXPECT_TRUE(topLeft.has_value()) << path;
  return ui().screen().fromTopLeft(topLeft.value_or(Vec2{0.0f}));
}

void UiSceneTest::down(int finger, Vec2 point) { send(finger, FingerPhase::Down, point); }
void UiSceneTest::move(int finger, Vec2 point) { send(finger, FingerPhase::Move, point); }
void UiSceneTest::up(int finger, Vec2 point) { send(finger, FingerPhase::Up, point); }

void UiSceneTest::tap(const std::string& path) {
  const Vec2 p = centreOf(path);
  // Press and release take a frame each, at a point worked out before the press.
  down(9, p);
  up(9, p);
}

void UiSceneTest::frame() { engine->runFrame(1.0f / 60.0f); }

void UiSceneTest::send(int finger, FingerPhase phase, Vec2 point) {
  engine->input().addFingerEvent({finger, phase, ui().screen().toTopLeft(point)});
  frame();
}

}  // namespace busline::test
