#pragma once
// SpeedMeter: the speed gauge. It shows three times the bus's speed ("BusSpeed",
// m/s, written by the driven vehicle every physics step) whatever the
// direction, as a whole number and as a needle turned -0.8 degrees per unit
// (no end stop).

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Text;

class SpeedMeter : public Component {
 public:
  static void describe(ClassBuilder<SpeedMeter>& c);

  Ref<Text> busSpeedText;
  Ref<GameObject> needle;  // turns about its local z; 0 points at the gauge's zero

  float displayedSpeed() const { return BusSpeed; }
  float needleAngle() const { return finalAngle; }

  void update() override;

 private:
  float BusSpeed = 0.0f;
  float maxSpeed = 100.0f;   // displayed speed at half of maxAngle
  float maxAngle = -160.0f;  // degrees; negative turns clockwise
  float finalAngle = 0.0f;
};

}  // namespace busline
