/*
 * Looks up the driven bus's VehicleInput and passes demands on to it. drivenVehicleInput goes from
 * the scene's VehicleManager to its current vehicle and then to the input beside that; the demand
 * methods reach it through drivenInput.
 */
#include "city/driven_bus_input.h"

#include "platform/object.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/physics/vehicle_manager.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace busline {

VehicleInput* drivenVehicleInput(Scene& scene) {
  auto* manager = scene.findObjectOfType<VehicleManager>();
  VehicleController* vehicle = manager ? manager->currentVehicle() : nullptr;
  return vehicle ? vehicle->gameObject().getComponent<VehicleInput>() : nullptr;
}

void DrivenBusInput::describe(ClassBuilder<DrivenBusInput>& c) {
  c.method("SetSteerInput", &DrivenBusInput::SetSteerInput)
      .method("SetRaceInput", &DrivenBusInput::SetRaceInput)
      .method("ResetCar", &DrivenBusInput::ResetCar);
}

VehicleInput* DrivenBusInput::drivenInput() const { return drivenVehicleInput(scene()); }

void DrivenBusInput::SetSteerInput(float steer) {
  // The bus is looked up anew at each call, so a change of current vehicle takes effect with the
  // next demand; with no driven bus the demand is dropped.
  if (auto* input = drivenInput()) input->SetSteerInput(steer);
}

void DrivenBusInput::SetRaceInput(float race) {
  if (auto* input = drivenInput()) input->SetRaceInput(race);
}

void DrivenBusInput::ResetCar() {
  if (auto* input = drivenInput()) input->ResetCar();
}

}  // namespace busline
