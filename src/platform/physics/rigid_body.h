#pragma once
// RigidBody: makes its object move under physics. Colliders on the object
// and on its children (down to the next RigidBody) are its shape.
//
// Fields (scene files): mass (kg), drag and angularDrag (1/s: the speed is
// divided by 1 + drag * dt each step, whatever the mass), useGravity,
// isKinematic (moved by its transform only, pushing dynamic bodies; switching
// keeps the body where it is, and back to dynamic it starts from rest),
// centerOfMass (m from the object's origin, its own axes; read when the body
// is made). The velocities read and write live. Writing the object's
// transform teleports the body at the next step.
//
// A disabled RigidBody (or a hidden object) takes the body and its colliders
// out of the world; their contacts end with no exit reported.

#include "platform/component.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace busline {

class PhysicsSystem;

enum class ForceMode {
  Force,           // N, spread over the next step
  Acceleration,    // m/s², whatever the mass
  Impulse,         // N·s, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

class RigidBody : public Component {
 public:
  static void describe(ClassBuilder<RigidBody>& c);

  float mass() const { return mass_; }
  void setMass(float kg);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  Vec3 centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(Vec3 local) { centerOfMass_ = local; }

  Vec3 velocity() const;  // m/s
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;  // rad/s, world axes
  void setAngularVelocity(Vec3 angularVelocity);

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);          // world axes
  void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);  // the body's axes
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Kinematic: moves there over the next step. Dynamic: jumps there.
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);
  bool isSleeping() const;
  void wakeUp();

  // --- used by the physics module ---------------------------------------------
  // Makes the world's body if there is none yet; false without physics.
  bool ensureBody();
  physics::BodyId handle() const { return body_; }
  PhysicsSystem* system() const { return system_; }
  void syncIntoWorld();
  void syncOutOfWorld();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void applyForce(Vec3 force, ForceMode mode, bool local, bool torque);
  void rememberSyncedPose();

  PhysicsSystem* system_ = nullptr;
  physics::BodyId body_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  Vec3 centerOfMass_{0.0f};
  Vec3 syncedPosition_{0.0f};
  Quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace busline
