#pragma once
// TrafficStop: on each traffic car, with the car's stop zone. When the bus's
// enter/exit collider (tagged "sitcar") enters the zone the car halts (its
// wheelrotation off) and the stop-car button shows; pressing it shows the
// walking path at the car entered last and gets the driver out of the bus.
// Leaving the zone starts the car again and takes the path down.
//
// CarsStop ("carsstop"): a halt zone; while an object tagged "trafficstop"
// is inside, every traffic car stands. Whichever switch came last wins.

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class Image;

class TrafficStop : public Component {
 public:
  static void describe(ClassBuilder<TrafficStop>& c);

  // The traffic car whose stop zone the bus entered last; read by the button.
  static Ref<GameObject> TrafficCar;

  Ref<GameObject> stopcarButton;
  Ref<Image> stopcarbuttonimage;
  Ref<GameObject> parkingpath;
  Ref<GameObject> car;

  void StopCarClicked();
  void WheelRotationFalse();
  void WheelRotationTrue();

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void setWheels(bool turning);
};

class CarsStop : public Component {
 public:
  static void describe(ClassBuilder<CarsStop>& c);

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void switchAll(bool turning);
};

}  // namespace busline
