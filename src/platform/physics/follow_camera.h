#pragma once
// FollowCamera: keeps its object (the camera) behind and above a target,
// looking at it, smoothed each frame after the updates.
//
// Fields: target (object followed; none: the camera stays where it is),
// distance (m behind), height (m above), lookHeight (m above the target's
// origin that the camera looks at), heightDamping and rotationDamping (1/s:
// how quickly the camera catches up), followVelocity (true: behind the
// direction the target moves in, once faster than minFollowSpeed m/s;
// false: behind the way the target faces).

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/registry.h"

namespace busline {

class FollowCamera : public Component {
 public:
  static void describe(ClassBuilder<FollowCamera>& c);

  Ref<GameObject> target;
  float distance = 12.0f;
  float height = 5.0f;
  float lookHeight = 1.5f;
  float heightDamping = 3.0f;
  float rotationDamping = 3.0f;
  bool followVelocity = true;
  float minFollowSpeed = 1.0f;

  // Jumps to the resting place behind the target (no smoothing).
  void snap();

  void lateUpdate() override;

 private:
  float wantedYaw(const GameObject& followed) const;
  void place(const GameObject& followed, float yawDegrees, float y);

  const GameObject* lastTarget_ = nullptr;
  Vec3 lastTargetPosition_{0.0f};
  Vec3 targetVelocity_{0.0f};
  float yaw_ = 0.0f;  // degrees, about y: 0 looks along +z
  float y_ = 0.0f;
};

}  // namespace busline
