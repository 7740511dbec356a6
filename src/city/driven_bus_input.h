#pragma once
// DrivenBusInput: the one object the level's driving controls talk to. A
// level holds ten buses and only the one chosen in the garage is driven, so
// the steering buttons, pedals, wheel and reset button send their demands
// here (SetSteerInput, SetRaceInput, ResetCar) and it hands them to the
// vehicle input of the bus the vehicle manager drives.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class VehicleInput;

class DrivenBusInput : public Component {
 public:
  static void describe(ClassBuilder<DrivenBusInput>& c);

  void SetSteerInput(float steer);
  void SetRaceInput(float race);
  void ResetCar();

  // The vehicle input of the driven bus, or nullptr.
  VehicleInput* drivenInput() const;
};

// The vehicle input of the bus the scene's vehicle manager drives, or nullptr.
VehicleInput* drivenVehicleInput(Scene& scene);

}  // namespace busline
