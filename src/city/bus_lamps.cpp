/*
 * Switches the driven bus's lamp children on and off each frame from the brake and steering
 * demands held by its VehicleController. Every lamp is reached through one cached lookup, so names
 * are searched again only when the cache is out of date. The rear glow stays an object in its own
 * right and has only its light's intensity changed.
 */
#include "city/bus_lamps.h"

#include <cmath>

#include "city/driven_bus_input.h"
#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace busline {

namespace {

// Indexed by the Lamp enum, so the two must keep the same order: RearGlow is 2 and picks the third
// name.
constexpr const char* kLampNames[] = {"BrakeLightLeft", "BrakeLightRight", "RearGlow",      "BlinkFrontLeft",
                                      "BlinkRearLeft",  "BlinkFrontRight", "BlinkRearRight"};

}  // namespace

GameObject* BusLamps::lamp(const GameObject& bus, Lamp which) {
  // Raw pointers are kept between frames, so the stamp must be compared before any of them is
  // used. A lamp the bus lacks is cached as null and isn't searched for each frame.
  if (&bus != lampsOf_ || scene().pathsStamp() != lampsStamp_) {
    for (int i = 0; i < kLamps; ++i) lamps_[static_cast<size_t>(i)] = bus.findChild(kLampNames[i]);
    lampsOf_ = &bus;
    lampsStamp_ = scene().pathsStamp();
  }
  return lamps_[static_cast<size_t>(which)];
}

void BusLamps::light(const GameObject& bus, Lamp which, bool lit) {
  if (GameObject* o = lamp(bus, which); o && o->activeSelf() != lit) o->setActive(lit);
}

void BusLamps::describe(ClassBuilder<BusLamps>& c) {
  c.field("steerToBlink", &BusLamps::steerToBlink)
      .field("blinkHz", &BusLamps::blinkHz)
      .field("tailGlow", &BusLamps::tailGlow)
      .field("brakeGlow", &BusLamps::brakeGlow);
}

void BusLamps::update() {
  const VehicleInput* input = drivenVehicleInput(scene());
  const VehicleController* vehicle = input ? input->gameObject().getComponent<VehicleController>() : nullptr;
  // With no driven bus the lamps keep their last state and the blink clock stands still.
  if (!vehicle) return;
  const GameObject& bus = input->gameObject();
  const physics::VehicleInputs demand = vehicle->inputs();
  const bool braking = demand.brake > 0.05f;
  light(bus, BrakeLeft, braking);
  light(bus, BrakeRight, braking);
  if (GameObject* glow = lamp(bus, RearGlow))
    if (Component* glowLight = componentByClass(*glow, "Light"))
      writeField(*glowLight, "intensity", Value(braking ? brakeGlow : tailGlow));
  clock_ += time().deltaTime();
  // At 1.5 Hz a cycle lasts about 0.67 s, with the lamps lit for its first half. The clock runs
  // whether or not the bus steers, so a turn may begin in the dark half.
  const bool blinkOn = std::fmod(clock_ * blinkHz, 1.0f) < 0.5f;
  const bool left = demand.steer < -steerToBlink && blinkOn;
  const bool right = demand.steer > steerToBlink && blinkOn;
  light(bus, BlinkFrontLeft, left);
  light(bus, BlinkRearLeft, left);
  light(bus, BlinkFrontRight, right);
  light(bus, BlinkRearRight, right);
}

}  // namespace busline
