#pragma once
// Collider: the base of every collider component. A collider belongs to the
// RigidBody of its nearest parent that has one (its own object included) and
// moves with it; with none it is static. Its object's scale scales its shape.
//
// Fields (scene files): isTrigger (reports overlaps, pushes nothing), center
// (m, the object's own axes). Changing a field rebuilds the collider; a
// rebuilt or re-enabled collider still overlapping reports enter afresh.
//
// The contact hooks (Component::onTriggerEnter/Stay/Exit, onCollisionEnter)
// reach the components of the collider's object and of its rigid body's
// object, with the other collider.

#include <optional>

#include "platform/component.h"
#include "platform/physics/physics_types.h"
#include "platform/ref.h"
#include "platform/registry.h"

namespace busline {

class PhysicsSystem;
class RigidBody;

class Collider : public Component {
 public:
  static void describe(ClassBuilder<Collider>& c);

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);

  // The body it moves with, or nullptr for a static collider.
  RigidBody* attachedRigidbody() const;

  // Reads its object's transform again (after moving a static collider's
  // parent, for instance) and rebuilds.
  void refresh();

  // --- used by the physics module ---------------------------------------------
  physics::ColliderId handle() const { return collider_; }
  // Keeps the world's collider where the object is; cheap when nothing moved.
  // Without fullCheck only its own object's transform is compared.
  void followObject(bool fullCheck);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // The shape for the object's scale; none for a plain Collider.
  virtual std::optional<physics::Shape> shape(Vec3 scale) const;
  // Rebuilds if the collider exists (call after a shape field changes).
  void shapeChanged();

 private:
  void build();
  void release();
  physics::Pose poseInBody(const GameObject& bodyObject) const;
  physics::Pose worldPose() const;
  bool ownTransformMoved() const;
  void rememberTransform();

  PhysicsSystem* system_ = nullptr;
  physics::ColliderId collider_;
  Ref<RigidBody> body_;  // the body collider_ is on, if any
  bool moved_ = false;   // a static collider whose object has moved since it was made
  bool isTrigger_ = false;
  Vec3 center_{0.0f};
  // The object's transform as last given to the world.
  Vec3 lastLocalPosition_{0.0f};
  Quat lastLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 lastScale_{1.0f};
  const GameObject* lastParent_ = nullptr;
  physics::Pose lastPose_;
};

}  // namespace busline
