#pragma once
// The physics module's subsystem: one physics world per engine, stepped once
// per fixed step after the components' fixedUpdate.
//
// A step:
//   1. transforms into the world: a body whose object was moved by game code
//      jumps there (a kinematic one moves there over the step, pushing what it
//      meets); colliders follow their objects (see below);
//   2. the world steps (kFixedStep, drag, vehicles, the contact scan);
//   3. dynamic bodies write their pose back to their objects;
//   4. vehicle controllers report (the driven one stores "BusSpeed");
//   5. trigger and collision hooks go to the components of both colliders'
//      objects and of their rigid bodies' objects; what each side is told is
//      the other collider, so the tag it tests is that collider's object's.
//
// Colliders without a rigid body are static, and most never move: the module
// checks a few of them fully each step, so the first move of one (its object
// or a parent moved, re-parented or rescaled) is noticed within a few steps
// (n / 16 steps for n static colliders), and once it has moved it is watched
// every step. Collider::refresh takes a move at once. Colliders on bodies
// follow them every step.

#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/physics/physics_world.h"
#include "platform/subsystem.h"

namespace busline {

class Collider;
class Engine;
class GameObject;
class RigidBody;
class VehicleController;

// What a ray hit, for game code.
struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* rigidBody = nullptr;  // the body the collider belongs to, if any
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;  // m
};

class PhysicsSystem : public Subsystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  const char* name() const override { return "physics"; }
  void physicsStep(Engine& engine, float fixedDt) override;

  // The engine's physics, or nullptr (with one log line) when the module is not installed.
  static PhysicsSystem* of(Engine& engine);

  physics::PhysicsWorld& world() { return *world_; }
  Vec3 gravity() const { return world_->gravity(); }
  void setGravity(Vec3 gravity) { world_->setGravity(gravity); }
  // Closest solid collider along the segment (triggers when asked).
  std::optional<RaycastHit> raycast(Vec3 from, Vec3 to, bool hitTriggers = false) const;
  // The first solid collider a ball meets on the way, not counting `ignore`'s
  // colliders; distance is how far the ball's centre got.
  std::optional<RaycastHit> sphereCast(Vec3 from, Vec3 to, float radius, const RigidBody* ignore = nullptr) const;
  bool sphereOverlapsSolid(Vec3 centre, float radius, const RigidBody* ignore = nullptr) const;

  // --- kept by the components -------------------------------------------------
  void add(RigidBody& body);
  void remove(RigidBody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  // Checked every step from now on (it is on a body, or has moved).
  void watch(Collider& collider);
  void add(VehicleController& vehicle);
  void remove(VehicleController& vehicle);
  // Rebuilds the colliders under `root` (a rigid body came or went there).
  void rehomeColliders(GameObject& root);
  // The component behind a world collider, or nullptr when it is gone.
  Collider* colliderOf(physics::ColliderId id) const;

 private:
  RaycastHit hitOf(const physics::RayHit& hit) const;
  void syncIntoWorld();
  void syncOutOfWorld();
  void deliverContacts();

  std::unique_ptr<physics::PhysicsWorld> world_;
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> watched_;
  std::vector<VehicleController*> vehicles_;
  std::size_t fullCheckCursor_ = 0;
};

}  // namespace busline
