#include "city/bus_lamps.h"

#include <cmath>

#include "city/driven_bus_input.h"
#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

namespace {

void light(const GameObject& bus, const char* lamp, bool lit) {
  if (GameObject* o = bus.findChild(lamp); o && o->activeSelf() != lit) o->setActive(lit);
}

}  // namespace

void BusLamps::describe(ClassBuilder<BusLamps>& c) {
  c.field("steerToBlink", &BusLamps::steerToBlink)
      .field("blinkHz", &BusLamps::blinkHz)
      .field("tailGlow", &BusLamps::tailGlow)
      .field("brakeGlow", &BusLamps::brakeGlow);
}

void BusLamps::update() {
  const VehicleInput* input = drivenVehicleInput(scene());
  const VehicleController* vehicle = input ? input->gameObject().getComponent<VehicleController>() : nullptr;
  if (!vehicle) return;
  const GameObject& bus = input->gameObject();
  const physics::VehicleInputs demand = vehicle->inputs();
  const bool braking = demand.brake > 0.05f;
  light(bus, "BrakeLightLeft", braking);
  light(bus, "BrakeLightRight", braking);
  if (GameObject* glow = bus.findChild("RearGlow"))
    if (Component* lamp = componentByClass(*glow, "Light")) writeField(*lamp, "intensity", Value(braking ? brakeGlow : tailGlow));
  clock_ += time().deltaTime();
  const bool blinkOn = std::fmod(clock_ * blinkHz, 1.0f) < 0.5f;
  const bool left = demand.steer < -steerToBlink && blinkOn;
  const bool right = demand.steer > steerToBlink && blinkOn;
  light(bus, "BlinkFrontLeft", left);
  light(bus, "BlinkRearLeft", left);
  light(bus, "BlinkFrontRight", right);
  light(bus, "BlinkRearRight", right);
}

}  // namespace busline
