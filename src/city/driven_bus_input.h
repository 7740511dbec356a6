#pragma once
// DrivenBusInput: the one object the level's driving controls talk to. A
// level holds ten buses and only the one chosen in the garage is driven, so
// the steering buttons, pedals, wheel and reset button send their demands
// here (SetSteerInput, SetRaceInput, ResetCar) and it hands them to the
// vehicle input of the bus the vehicle manager drives. On a desktop the
// Return key presses the reset button, and only while that button is there
// to press: not on foot, not with the bus held at a stop or in a bay, not
// under a dialog or the pause (the city's buses take no reset key themselves).
//
// Scene field: resetButton (the on-screen reset button).

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class VehicleInput;

class DrivenBusInput : public Component {
 public:
  static void describe(ClassBuilder<DrivenBusInput>& c);

  Ref<GameObject> resetButton;

  void SetSteerInput(float steer);
  void SetRaceInput(float race);
  void ResetCar();
  void update() override;

  // The vehicle input of the driven bus, or nullptr.
  VehicleInput* drivenInput() const;
};

// The vehicle input of the bus the scene's vehicle manager drives, or nullptr.
VehicleInput* drivenVehicleInput(Scene& scene);

}  // namespace busline
