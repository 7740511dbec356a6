/*
 * Supplies what an intermediate stop adds to the shared PassengerStop sequence. Lock-in calls
 * afterLockIn, which switches to the stop's camera and offers the door button. That button starts
 * the passenger's walk, and once the arrival is counted the base class calls endStop, which gives
 * the bus back and shows the next objective.
 */
#include "city/parking_position_script.h"

#include "city/scene_helpers.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/image.h"

namespace busline {

void ParkingPositionScript::describe(ClassBuilder<ParkingPositionScript>& c) {
  // The three state flags have keepFlag as their setter, so a value written through the binding is
  // dropped.
  c.field("parkingImage", &ParkingPositionScript::parkingImage)
      .field("MainCamera", &ParkingPositionScript::MainCamera)
      .field("ParkingCamera", &ParkingPositionScript::ParkingCamera)
      .field("Buses", &ParkingPositionScript::Buses)
      .field("OpenGateButton", &ParkingPositionScript::OpenGateButton)
      .field("FinalPosition", &ParkingPositionScript::FinalPosition)
      .property<bool>("isInParkingPosition", &ParkingPositionScript::isInParkingPosition, &ParkingPositionScript::keepFlag)
      .property<bool>("isReadyTostartParking", &ParkingPositionScript::isReadyTostartParking, &ParkingPositionScript::keepFlag)
      .property<bool>("isPassengerIsInTheBus", &ParkingPositionScript::isPassengerIsInTheBus, &ParkingPositionScript::keepFlag)
      .method("DoorOpenButtonClicked", &ParkingPositionScript::DoorOpenButtonClicked)
      .method("ActivateParking", &ParkingPositionScript::ActivateParking)
      .method("DriveBusAgain", &ParkingPositionScript::DriveBusAgain);
}

void ParkingPositionScript::afterLockIn() {
  setShown(MainCamera, false);
  setShown(ParkingCamera, true);
  setShown(OpenGateButton, true);
  // The bay marker is found by index, so it must stay the first child.
  setShown(gameObject().child(0), false);
  setShown(gameObject().findChild("arrow"), false);
}

void ParkingPositionScript::DoorOpenButtonClicked() {
  startPassengerWalk();
  setShown(OpenGateButton, false);
}

void ParkingPositionScript::endStop() {
  setShown(MainCamera, true);
  setShown(ParkingCamera, false);
  // Undoes the kinematic lock from placeBusesInBay; without it the buses would stay locked.
  setBusesKinematic(false);
  setShown(FinalPosition, true);
  engine().destroy(&gameObject());
}

}  // namespace busline
