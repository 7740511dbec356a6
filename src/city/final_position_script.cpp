/*
 * Ends a level at its last stop by supplying the steps special to that stop on top of
 * PassengerStop. Once the bus is locked in, the view moves to the stop camera and a timer opens
 * the doors, which shows the passengers and starts their walk. The end of the stop is passed to
 * the level controller as a completed run.
 */
#include "city/final_position_script.h"

#include "city/gameplay_script.h"
#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace busline {

void FinalPositionScript::describe(ClassBuilder<FinalPositionScript>& c) {
  c.field("parkingImage", &FinalPositionScript::parkingImage)
      .field("MainCamera", &FinalPositionScript::MainCamera)
      .field("ParkingCamera", &FinalPositionScript::ParkingCamera)
      .field("Buses", &FinalPositionScript::Buses)
      .field("Characters", &FinalPositionScript::Characters)
      .property<bool>("isInParkingPosition", &FinalPositionScript::isInParkingPosition, &FinalPositionScript::keepFlag)
      .property<bool>("isReadyTostartParking", &FinalPositionScript::isReadyTostartParking, &FinalPositionScript::keepFlag)
      .property<bool>("isPassengerIsInTheBus", &FinalPositionScript::isPassengerIsInTheBus, &FinalPositionScript::keepFlag)
      .method("DoorOpenButtonClicked", &FinalPositionScript::DoorOpenButtonClicked)
      .method("ActivateParking", &FinalPositionScript::ActivateParking)
      .method("DriveBusAgain", &FinalPositionScript::DriveBusAgain);
}

void FinalPositionScript::afterLockIn() {
  setShown(MainCamera, false);
  setShown(ParkingCamera, true);
  setShown(gameObject().findChild("arrow"), false);
  // Picked by position, so reordering this object's children changes what is hidden.
  setShown(gameObject().child(0), false);
  invoke("DoorOpenButtonClicked", kDoorDelay);
}

void FinalPositionScript::DoorOpenButtonClicked() {
  setShown(Characters, true);
  startPassengerWalk();
}

void FinalPositionScript::endStop() {
  // The controller ignores this call if the run has already ended, for instance because time ran
  // out during the walk.
  if (auto* level = scene().findObjectOfType<GameplayScript>()) level->ShowGameComplete();
}

}  // namespace busline
