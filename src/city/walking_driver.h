#pragma once
// WalkingDriver: the person on foot. The on-screen joystick (or WASD and the
// arrow keys on a desktop) walks it relative to the camera: up walks away
// from the camera, right to the camera's right. It turns to face where it
// walks, keeps to the ground, and stops short of buildings, buses, cars and
// anything else solid. Its animator's float "speed" follows its pace, so the
// walk cycle plays while it moves and it stands still otherwise.
//
// Scene fields: joystick, speed (m/s at a full push), radius (m, its body).

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class Joystick;

class WalkingDriver : public Component {
 public:
  static void describe(ClassBuilder<WalkingDriver>& c);
  static constexpr float kTurnDegreesPerSecond = 540.0f;
  static constexpr float kStepHeight = 0.45f;  // m it steps up (a kerb) or down without a wall in the way

  Ref<Joystick> joystick;
  float speed = 3.2f;
  float radius = 0.35f;

  // The push this frame: joystick and keys, each axis in -1..1.
  Vec2 push() const;
  // The world direction (on the ground, at most unit length) a push walks in.
  Vec3 walkDirection(Vec2 push) const;
  float pace() const { return pace_; }

  void fixedUpdate() override;

 private:
  Vec3 blocked(Vec3 step) const;
  float room(Vec3 step, Vec3* wallNormal) const;
  void followGround();
  float pace_ = 0.0f;
};

}  // namespace busline
