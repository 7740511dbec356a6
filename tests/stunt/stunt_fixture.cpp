/*
 * Brings the play scene to a known state through the same stored keys and buttons the game uses. A
 * test calls openCourse first, then startRun if it needs the countdown over, and only then places
 * the vehicle. The driven vehicle is looked up afresh on each call, so no pointer to it outlives a
 * scene load.
 */
#include "stunt_fixture.h"

#include <stdexcept>

#include "city/gameplay_script.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_manager.h"
#include "platform/time.h"
#include "state/progress_keys.h"
#include "stunt/stunt_progress.h"

namespace busline::test {

// A test can end paused or in slow motion, so normal speed is put back here.
void StuntFixture::TearDown() { engine_.time().setTimeScale(1.0f); }

void StuntFixture::openCourse(int environment, int course, int vehicleIndex) {
  keys::MyMode.write(store_, environment);
  stuntEnvironment(environment).choiceKey.write(store_, course);
  keys::Select_Car.write(store_, vehicleIndex);
  // A fixed seed, set before the load, makes random draws repeat from run to run.
  engine_.device().seedRandom(7);
  load("GamePlay");
}

void StuntFixture::startRun() {
  tap("Canvas/ObjectiveDialog/Panel/OkButton");
  // The limit of 600 frames turns a countdown that never ends into an exception instead of a hang.
  for (int frame = 0; frame < 600 && shown("Canvas/CountText"); ++frame) engine_.runFrame(kFrame);
  if (shown("Canvas/CountText")) throw std::runtime_error("the countdown did not end");
}

void StuntFixture::placeVehicle(Vec3 position) {
  GameObject& car = vehicleObject();
  car.setPosition(position);
  car.setEulerAngles({0.0f, 0.0f, 0.0f});
  if (auto* body = car.getComponent<RigidBody>()) {
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));
  }
}

void StuntFixture::placeVehicleIn(std::string_view path) { placeVehicle(at(path).position() + Vec3(0.0f, 0.3f, 0.0f)); }

void StuntFixture::placeVehicleOnDeck(float z) { placeVehicle({0.0f, 8.4f, z}); }

VehicleController& StuntFixture::vehicle() {
  auto* manager = scene().findObjectOfType<VehicleManager>();
  VehicleController* driven = manager ? manager->currentVehicle() : nullptr;
  if (!driven) throw std::runtime_error("no driven vehicle");
  return *driven;
}

GameObject& StuntFixture::vehicleObject() { return vehicle().gameObject(); }

GameplayScript& StuntFixture::level() { return component<GameplayScript>("GameManager"); }

}  // namespace busline::test
