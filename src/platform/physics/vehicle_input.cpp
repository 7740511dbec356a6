/*
 * Gathers steering, race and handbrake demands from stored fields and held keys, and hands them to
 * the target vehicle as steer, throttle, brake and handbrake. The setters and update() only store
 * state; fixedUpdate() is where it reaches the vehicle, through demands() and one of the two pedal
 * rules. A reset travels the same way, as a flag raised in between and consumed there.
 */
#include "platform/physics/vehicle_input.h"

#include <algorithm>
#include <optional>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/physics/stunt_flag.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input_rules.h"

namespace busline {

void VehicleInput::describe(ClassBuilder<VehicleInput>& c) {
  c.field("target", &VehicleInput::target)
      .field("continuousForwardAndReverse", &VehicleInput::continuousForwardAndReverse)
      .field("steerAxis", &VehicleInput::steerAxis)
      .field("throttleAxis", &VehicleInput::throttleAxis)
      .field("handbrakeAxis", &VehicleInput::handbrakeAxis)
      .field("resetKey", &VehicleInput::resetKey)
      .field("MyRaceInput", &VehicleInput::MyRaceInput)
      .field("MySteerInput", &VehicleInput::MySteerInput)
      .field("myhandbrakeinput", &VehicleInput::myhandbrakeinput)
      .method("SetSteerInput", &VehicleInput::SetSteerInput)
      .method("SetRaceInput", &VehicleInput::SetRaceInput)
      .method("ResetCar", &VehicleInput::ResetCar);
}

void VehicleInput::SetSteerInput(float steer) { MySteerInput = steer; }
void VehicleInput::SetRaceInput(float race) { MyRaceInput = race; }
void VehicleInput::ResetCar() { resetRequest_ = true; }

void VehicleInput::onEnable() {
  // A target that is already set wins; if the lookup finds nothing, fixedUpdate() does nothing.
  if (!target) target = gameObject().getComponent<VehicleController>();
}

void VehicleInput::start() {
  // Values loaded into these fields before start() runs are dropped, so the vehicle begins with no
  // demand.
  MyRaceInput = 0.0f;
  MySteerInput = 0.0f;
  myhandbrakeinput = 0.0f;
}

bool VehicleInput::resetKeyWentDown() const {
  // Key codes of the desktop build: 13 Return (the only reset key it has).
  const Input& input = engine().input();
  return resetKey == 13 && !input.keysPressControls() && input.keyWentDown(Key::Return);
}

void VehicleInput::update() {
  // The key press is latched because a frame may pass without a fixed step; several presses before
  // the next one give a single reset.
  if (target && resetKeyWentDown()) resetRequest_ = true;
}

namespace {

// -1, 0 or 1 from a pair of keys each way; nullopt while none is held.
std::optional<float> keyAxis(const Input& input, Key minusA, Key minusB, Key plusA, Key plusB) {
  const bool minus = input.keyHeld(minusA) || input.keyHeld(minusB);
  const bool plus = input.keyHeld(plusA) || input.keyHeld(plusB);
  if (!minus && !plus) return std::nullopt;
  // Opposite keys held together give 0, not nullopt, so they still replace the on-screen demand:
  // with A and D down, a MySteerInput of 0.5 becomes 0.
  return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace

VehicleInput::Demands VehicleInput::demands() const {
  Demands d;
  d.steer = std::clamp(MySteerInput, -1.0f, 1.0f);
  float race = MyRaceInput;
  // The desktop's keyboard replaces the on-screen demands while its keys are held, in a
  // scene with no on-screen controls to press with them.
  if (const Input& input = engine().input(); !input.keysPressControls()) {
    if (auto steer = keyAxis(input, Key::Left, Key::A, Key::Right, Key::D)) d.steer = *steer;
    if (auto drive = keyAxis(input, Key::Down, Key::S, Key::Up, Key::W)) race = *drive;
  }
  // Splits the signed demand so that at most one side is non-zero: a race of -0.4 gives forward 0
  // and reverse 0.4.
  d.forward = std::clamp(race, 0.0f, 1.0f);
  d.reverse = std::clamp(-race, 0.0f, 1.0f);
  return d;
}

void VehicleInput::fixedUpdate() {
  VehicleController* vehicle = target.get();
  if (!vehicle) return;
  Demands d = demands();
  float handbrake = myhandbrakeinput;
  // Applied after demands() so that it overrides keys and on-screen steering alike; throttle and
  // brake still follow the driver.
  if (StuntFinishFlag::isOver) {
    d.steer = -1.0f;
    handbrake = 1.0f;
  }
  ThrottleBrake pedals;
  if (continuousForwardAndReverse) {
    pedals = continuousThrottleBrake(d.forward, d.reverse, vehicle->forwardSpeed());
  } else {
    const Input& input = engine().input();
    pedals = directThrottleBrake(d.forward, d.reverse,
                                 input.keyHeld(Key::LeftControl) || input.keyHeld(Key::RightControl));
  }
  vehicle->setInputs(d.steer, pedals.throttle, pedals.brake, handbrake);
  if (resetRequest_) {
    vehicle->resetVehicle();
    // Cleared only once a vehicle has been reset; without a target the early return leaves the
    // request pending.
    resetRequest_ = false;
  }
}

}  // namespace busline
