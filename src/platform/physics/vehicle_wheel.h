#pragma once
// VehicleWheel: one wheel of the vehicle whose VehicleController is on a
// parent. The wheel's object marks the top of its suspension; the wheel hangs
// below it by the suspension's rest length.
//
// Fields: radius (m, 0.5), steer (turns with the steering), drive (gets
// engine force), handbrake (held by the handbrake), wheelTransform (optional
// object that the controller places at the wheel's centre each frame, turned
// with its spin and steering, so a wheel model under it rolls; its x axis is
// the axle).

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/registry.h"

namespace busline {

class VehicleWheel : public Component {
 public:
  static void describe(ClassBuilder<VehicleWheel>& c);

  float radius = 0.5f;
  bool steer = false;
  bool drive = false;
  bool handbrake = false;
  Ref<GameObject> wheelTransform;
};

}  // namespace busline
