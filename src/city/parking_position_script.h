#pragma once
// ParkingPositionScript: an intermediate bus stop. After lock-in the player
// opens the doors with the door-open button; the passenger walks to the
// stop's end point (PassengerEndPosition), and then the bus is released, the
// driving camera comes back, the next objective is shown and the stop goes.

#include "city/passenger_stop.h"
#include "state/statics.h"

namespace busline {

template <class T>
class ClassBuilder;

class ParkingPositionScript : public PassengerStop, public ParkingPositionScriptStatics {
 public:
  static void describe(ClassBuilder<ParkingPositionScript>& c);

  Ref<GameObject> OpenGateButton;
  Ref<GameObject> FinalPosition;  // the next objective

  void DoorOpenButtonClicked();

 protected:
  int& passengerCount() const override { return PassengerCount; }
  void afterLockIn() override;
  void endStop() override;
};

}  // namespace busline
