#include "city/wheel_rotation.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

void WheelRotation::describe(ClassBuilder<WheelRotation>& c) {
  c.field("wheelFR", &WheelRotation::wheelFR)
      .field("wheelFL", &WheelRotation::wheelFL)
      .field("wheelRR", &WheelRotation::wheelRR)
      .field("wheelRL", &WheelRotation::wheelRL);
}

void WheelRotation::update() {
  const float dt = time().deltaTime();
  if (dt != turnFor_) {
    turn_ = angleAxis(dt * kDegreesPerSecond, kRight);
    turnFor_ = dt;
  }
  const Quat turn = turn_;
  // By pointer: copying the four refs each frame costs more than turning the wheels.
  for (const Ref<GameObject>* wheel : {&wheelFR, &wheelFL, &wheelRR, &wheelRL}) {
    if (GameObject* w = wheel->get()) w->setLocalRotation(w->localRotation() * turn);
  }
}

}  // namespace busline
