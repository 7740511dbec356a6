#pragma once
// FollowCamera: keeps its object (the camera) behind and above a target,
// looking at it, smoothed each frame after the updates.
//
// Fields: target (object followed; none: the camera stays where it is),
// distance (m behind), height (m above), lookHeight (m above the target's
// origin that the camera looks at), heightDamping and rotationDamping (1/s:
// how quickly the camera catches up), followVelocity (true: behind the
// direction the target moves in, once faster than minFollowSpeed m/s, unless
// it moves backwards, when the camera keeps behind the way it faces; false:
// behind the way the target faces), collisionRadius (m: the camera is a ball
// this size that pulls in towards the target when anything solid stands
// between them, and eases back out, never taking the body the target is part
// of for one; 0: it goes through walls), view (0 the
// follow view, 1 the driver's seat: at the target's child "DriverSeat", or
// seatOffset in the target's axes, looking ahead; 2 the high view:
// highDistance behind and highHeight above).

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
  float collisionRadius = 0.35f;
  int view = 0;
  Vec3 seatOffset{-0.6f, 2.3f, 3.0f};
  float highDistance = 22.0f;
  float highHeight = 18.0f;

  static constexpr int kFollowView = 0;
  static constexpr int kSeatView = 1;
  static constexpr int kHighView = 2;
  static constexpr int kViewCount = 3;

  // Jumps to the resting place behind the target (no smoothing).
  void snap();
  // Takes one of the views at once (out of range: the follow view).
  void setView(int newView);

  void lateUpdate() override;

 private:
  float wantedYaw(const GameObject& followed) const;
  float backDistance() const;
  float upHeight() const;
  void place(const GameObject& followed, float yawDegrees, float y, float dt);
  void placeInSeat(const GameObject& followed);
  // Where the camera can be on the way from `focus` to `wanted` with nothing solid in between.
  Vec3 clearOfObstacles(const GameObject& followed, Vec3 focus, Vec3 wanted, float dt);

  const GameObject* lastTarget_ = nullptr;
  Vec3 lastTargetPosition_{0.0f};
  Vec3 targetVelocity_{0.0f};
  float yaw_ = 0.0f;  // degrees, about y: 0 looks along +z
  float y_ = 0.0f;
  float reach_ = -1.0f;  // m from the focus the camera may be at now; < 0 unlimited
  int placedView_ = 0;
};

}  // namespace busline
