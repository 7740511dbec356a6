#pragma once
// RigidbodyPause: holds its vehicle still while `pause` is set.
//
// On the first fixed step with the flag set it saves the body's velocity and
// angular velocity, makes the body kinematic and, on a vehicle, switches the
// wheels off. On the first fixed step after the flag is cleared it makes the
// body dynamic again, switches the wheels on and gives the saved velocities
// back as instant velocity changes. Level scenes start with the flag set;
// the objective dialogs clear it.
//
// Fields: pause.

#include "platform/component.h"
#include "platform/registry.h"

namespace busline {

class RigidbodyPause : public Component {
 public:
  static void describe(ClassBuilder<RigidbodyPause>& c);

  bool pause = false;

  bool isHolding() const { return holding_; }
  Vec3 savedVelocity() const { return savedVelocity_; }
  Vec3 savedAngularVelocity() const { return savedAngularVelocity_; }

  void fixedUpdate() override;

 private:
  void hold();
  void release();

  bool holding_ = false;
  Vec3 savedVelocity_{0.0f};
  Vec3 savedAngularVelocity_{0.0f};
};

}  // namespace busline
