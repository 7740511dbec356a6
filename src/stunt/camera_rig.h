#pragma once
// CameraFollowExample: a camera rig turned by an on-screen joystick. Every
// frame its parent turns about the world's up axis by the joystick's
// horizontal axis and tilts about its own x axis against the vertical one
// (pushing up tilts the view down), RotationSpeed degrees per second at full
// deflection. Without a joystick the rig stays as it is.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Joystick;

class CameraFollowExample : public Component {
 public:
  static void describe(ClassBuilder<CameraFollowExample>& c);

  Ref<Joystick> RotateJoystick;
  float RotationSpeed = 10.0f;

  void start() override;
  void update() override;

 private:
  Ref<GameObject> transformCache_;
  Ref<GameObject> parentTransformCache_;
};

}  // namespace busline
