/*
 * Turns the camera's parent from joystick input; the parent is looked up once in start(), so a
 * later change of parent goes unnoticed.
 */
#include "stunt/camera_rig.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "platform/ui/joystick.h"

namespace busline {

void CameraFollowExample::describe(ClassBuilder<CameraFollowExample>& c) {
  c.field("RotateJoystick", &CameraFollowExample::RotateJoystick)
      .field("RotationSpeed", &CameraFollowExample::RotationSpeed);
}

void CameraFollowExample::start() {
  transformCache_ = &gameObject();
  parentTransformCache_ = gameObject().parent();
}

void CameraFollowExample::update() {
  Joystick* joystick = RotateJoystick.get();
  GameObject* parent = parentTransformCache_.get();
  if (!joystick || !parent) return;
  const float turn = RotationSpeed * time().deltaTime();
  // Yaw about the world's axis and pitch about the rig's own keep the horizon level. At 10 degrees
  // per second, a 0.02 s frame turns 0.2 degrees.
  parent->rotate({0.0f, joystick->axis("Horizontal") * turn, 0.0f}, Space::World);
  parent->rotate({-(joystick->axis("Vertical") * turn), 0.0f, 0.0f}, Space::Self);
}

}  // namespace busline
