#pragma once
// FinalPositionScript: the last stop of a level. It locks the bus in like a
// bus stop, opens the doors by itself 1.5 s (game time) later, and when its
// passenger reaches the final end point (PassengerEndPositionFinalPosition)
// the level is complete. The stop camera stays on and the buses stay locked.

#include "city/passenger_stop.h"
#include "state/statics.h"

namespace busline {

template <class T>
class ClassBuilder;

class FinalPositionScript : public PassengerStop, public FinalPositionScriptStatics {
 public:
  static constexpr float kDoorDelay = 1.5f;  // game seconds from lock-in to open doors

  static void describe(ClassBuilder<FinalPositionScript>& c);

  Ref<GameObject> Characters;  // the passenger group, hidden until the doors open

  void DoorOpenButtonClicked();

 protected:
  int& passengerCount() const override { return PassengerCount; }
  void afterLockIn() override;
  void endStop() override;
};

}  // namespace busline
