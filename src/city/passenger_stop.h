#pragma once
// PassengerStop: what a bus stop and the final stop share. The stop's
// trigger zone covers its bay; the bus (tagged "Player") must stay inside for
// one second of game time while the ring fills, then every bus of "Cars" is
// placed in the bay and locked (kinematic) and the stop's camera takes over.
// A passenger then walks to the stop's end point; when the count of arrived
// passengers is exactly 1 the stop ends.
//
// Children the stop object needs: child 0 the bay marker, "arrow" the arrow
// over the bay, "Characters" whose child 0 is the passenger figure (animator
// bool "walk" starts its walk to the end point).
//
// Each class keeps its own static passenger count, reset when one of its
// stops is first enabled; so at most one stop of a class is shown at a time,
// the next one being shown when the one before it ends.

#include <vector>

#include "platform/component.h"

namespace busline {

class Image;

class PassengerStop : public Component {
 public:
  static constexpr float kFillSeconds = 1.0f;  // game seconds in the bay before lock-in

  Ref<Image> parkingImage;      // the ring of the one-second wait
  Ref<GameObject> MainCamera;   // the driving camera
  Ref<GameObject> ParkingCamera;
  // The buses the stop places and locks: every child of "Cars", taken when
  // the stop is first enabled.
  std::vector<Ref<GameObject>> Buses;

  bool isInParkingPosition() const { return isInParkingPosition_; }
  bool isReadyTostartParking() const { return isReadyTostartParking_; }
  bool isPassengerIsInTheBus() const { return isPassengerIsInTheBus_; }

  // Scene files and scripts may read the state flags but not set them.
  void keepFlag(bool) {}

  void ActivateParking();
  void DriveBusAgain();

  void onEnable() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 protected:
  // The class's own shared passenger count.
  virtual int& passengerCount() const = 0;
  // What lock-in does after the buses are placed.
  virtual void afterLockIn() = 0;
  // What the end of the stop does after the flag is set.
  virtual void endStop() = 0;

  void setBusesKinematic(bool kinematic);
  // Starts the walk of child 0 of the child "Characters".
  void startPassengerWalk();

 private:
  void takeBusesOfGroup();
  void placeBusesInBay();

  bool firstEnableDone_ = false;
  bool isInParkingPosition_ = false;
  bool isReadyTostartParking_ = false;
  bool isPassengerIsInTheBus_ = false;
};

}  // namespace busline
