#include "stunt_fixture.h"

#include <stdexcept>

#include "app/modules.h"
#include "city/gameplay_script.h"
#include "city/pause_menu_script.h"
#include "platform/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_manager.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "state/analytics.h"
#include "state/progress_keys.h"
#include "stunt/stunt_progress.h"

namespace busline::test {

StuntFixture::StuntFixture() : engine_({BUSLINE_ASSET_DIR, &store_, true}) {}

void StuntFixture::SetUp() {
  setupLog({spdlog::level::warn, std::nullopt});
  clearLogCapture();
  installModules(engine_, {});
  engine_.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  auto list = engine_.scenes().buildList();
  const std::filesystem::path data = BUSLINE_STUNT_TEST_DATA;
  if (!engine_.scenes().indexOf("LEVEL")) list.push_back({"LEVEL", data / "LEVEL.json"});
  engine_.scenes().setBuildList(list);
  engine_.device().seedRandom(7);
  PauseMenuScript::isGamePaused = false;
  Analytics::setEnabled(true);
}

void StuntFixture::TearDown() { engine_.time().setTimeScale(1.0f); }

void StuntFixture::openCourse(int environment, int course, int vehicleIndex) {
  keys::MyMode.write(store_, environment);
  stuntEnvironment(environment).choiceKey.write(store_, course);
  keys::Select_Car.write(store_, vehicleIndex);
  engine_.scenes().loadNow("GamePlay");
  engine_.runFrame(kFrame);
}

void StuntFixture::startRun() {
  tap("Canvas/ObjectiveDialog/Panel/OkButton");
  for (int frame = 0; frame < 600 && shown("Canvas/CountText"); ++frame) engine_.runFrame(kFrame);
  if (shown("Canvas/CountText")) throw std::runtime_error("the countdown did not end");
}

void StuntFixture::runSeconds(float seconds, float frame) {
  for (int frames = static_cast<int>(seconds / frame + 0.5f); frames > 0; --frames) engine_.runFrame(frame);
}

void StuntFixture::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_.runFrame(kFrame);
}

void StuntFixture::placeVehicleIn(std::string_view path) {
  GameObject& car = vehicleObject();
  car.setPosition(at(path).position() + Vec3(0.0f, 0.3f, 0.0f));
  car.setEulerAngles({0.0f, 0.0f, 0.0f});
  if (auto* body = car.getComponent<RigidBody>()) {
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));
  }
}

void StuntFixture::placeVehicleOnDeck(float z) {
  GameObject& car = vehicleObject();
  car.setPosition({0.0f, 8.4f, z});
  car.setEulerAngles({0.0f, 0.0f, 0.0f});
  if (auto* body = car.getComponent<RigidBody>()) {
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));
  }
}

GameObject& StuntFixture::at(std::string_view path) {
  GameObject* object = scene().findPath(path);
  if (!object) throw std::runtime_error("no object at " + std::string(path));
  return *object;
}

void StuntFixture::tap(std::string_view buttonPath) { component<Button>(buttonPath).click(); }

VehicleController& StuntFixture::vehicle() {
  auto* manager = scene().findObjectOfType<VehicleManager>();
  VehicleController* driven = manager ? manager->currentVehicle() : nullptr;
  if (!driven) throw std::runtime_error("no driven vehicle");
  return *driven;
}

GameObject& StuntFixture::vehicleObject() { return vehicle().gameObject(); }

GameplayScript& StuntFixture::level() { return component<GameplayScript>("GameManager"); }

}  // namespace busline::test
