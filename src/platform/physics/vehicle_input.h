#pragma once
// VehicleInput: turns the driver's demands into the four inputs of a vehicle
// controller, every fixed step. The on-screen controls store the demands
// (SetSteerInput, SetRaceInput, ResetCar); on the desktop the keyboard does
// too, while its keys are held: arrows or A/D steer, arrows or W/S drive,
// Return resets the vehicle; except in a scene whose on-screen controls take
// those keys (platform/ui/key_press.h), where the keys press the controls.
//
// Fields, in the game's order:
//   target (VehicleController; when unset at enable, the one on this object),
//   continuousForwardAndReverse (true: one demand drives both ways, see
//   vehicle_input_rules.h), steerAxis ("Horizontal"), throttleAxis
//   ("Vertical"), handbrakeAxis ("Jump", not read), resetKey (13: Return),
//   MyRaceInput (-1 brake or reverse .. 1 forwards), MySteerInput (-1 full
//   left .. 1 full right), myhandbrakeinput (0..1, nothing sets it).
// While StuntFinishFlag::isOver is set it steers fully left with the
// handbrake on, whatever the demands.

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/registry.h"

namespace busline {

class VehicleController;

class VehicleInput : public Component {
 public:
  static void describe(ClassBuilder<VehicleInput>& c);

  Ref<VehicleController> target;
  bool continuousForwardAndReverse = true;
  std::string steerAxis = "Horizontal";
  std::string throttleAxis = "Vertical";
  std::string handbrakeAxis = "Jump";
  int resetKey = 13;
  float MyRaceInput = 0.0f;
  float MySteerInput = 0.0f;
  float myhandbrakeinput = 0.0f;

  void SetSteerInput(float steer);
  void SetRaceInput(float race);
  void ResetCar();
  bool resetRequested() const { return resetRequest_; }

  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  struct Demands {
    float steer = 0.0f;
    float forward = 0.0f;
    float reverse = 0.0f;
  };
  Demands demands() const;
  bool resetKeyWentDown() const;

  bool resetRequest_ = false;
};

}  // namespace busline
