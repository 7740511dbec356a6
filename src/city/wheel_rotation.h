#pragma once
// wheelrotation: spins a traffic car's four wheels while it is enabled, 1000
// degrees per second of game time about each wheel's own x axis. The car
// drives only while its wheels turn, so what switches this component off
// (the bus close by, a halt zone) stops the car too.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;

class WheelRotation : public Component {
 public:
  static void describe(ClassBuilder<WheelRotation>& c);
  static constexpr float kDegreesPerSecond = 1000.0f;

  Ref<GameObject> wheelFR;
  Ref<GameObject> wheelFL;
  Ref<GameObject> wheelRR;
  Ref<GameObject> wheelRL;

  void update() override;

 private:
  // The last frame's turn, made again only when the frame's length changes (frames mostly last alike).
  float turnFor_ = -1.0f;
  Quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace busline
