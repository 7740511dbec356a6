/*
 * Links the game's components to the physics world. Bodies, colliders and vehicles are kept in
 * lists of plain pointers, so each must be removed before it is destroyed. A fixed step copies
 * object positions into the world, steps it, copies the results back, lets the vehicles react and
 * then calls the contact hooks. Ray and sphere queries go straight to the world, and their hits
 * are turned back into components through the collider's user data.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"

namespace busline {
namespace {

// Static colliders checked in full (parents included) each step.
constexpr std::size_t kFullChecksPerStep = 16;

// Adding twice leaves one entry, so a single remove is enough.
template <class T>
void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Fills the gap with the last item, so the order is not kept: taking b from a, b, c, d leaves a,
// d, c. An item not in the list is ignored.
template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
  auto it = std::find(list.begin(), list.end(), &item);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics::PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::of(Engine& engine) {
  auto* system = engine.subsystem<PhysicsSystem>();
  if (!system) {
    // Callers get null each time, but the error is logged once per process.
    static bool told = false;
    if (!told) spdlog::error("physics components need the physics module (installPhysics) in the engine");
    told = true;
  }
  return system;
}

void PhysicsSystem::add(RigidBody& body) { addOnce(bodies_, body); }
void PhysicsSystem::remove(RigidBody& body) { removeFrom(bodies_, body); }
void PhysicsSystem::add(Collider& collider) { addOnce(colliders_, collider); }
// Must leave both lists, or watched_ would keep a pointer to a collider that is gone.
void PhysicsSystem::remove(Collider& collider) {
  removeFrom(colliders_, collider);
  removeFrom(watched_, collider);
}
void PhysicsSystem::watch(Collider& collider) { addOnce(watched_, collider); }
void PhysicsSystem::add(VehicleController& vehicle) { addOnce(vehicles_, vehicle); }
void PhysicsSystem::remove(VehicleController& vehicle) { removeFrom(vehicles_, vehicle); }

// Walks the whole subtree with its own stack instead of recursion, refreshing the colliders that
// are live in the world.
void PhysicsSystem::rehomeColliders(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (Collider* c : o->getComponents<Collider>()) {
      if (world_->alive(c->handle())) c->refresh();
    }
    for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
  }
}

Collider* PhysicsSystem::colliderOf(physics::ColliderId id) const {
  // Checked before the user data is read, so an id left over from a removed collider gives null
  // and not a stale pointer. The user data must hold the collider's address.
  if (!world_->alive(id)) return nullptr;
  return reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(world_->userData(id)));
}

// The order matters: vehicles and contact hooks run after syncOutOfWorld, so they see the objects
// where this step has put them.
void PhysicsSystem::physicsStep(Engine& /*engine*/, float /*fixedDt*/) {
  syncIntoWorld();
  world_->step();
  syncOutOfWorld();
  // Indexed with the size read anew each round, so a hook that adds a vehicle does not break the
  // loop.
  for (std::size_t i = 0; i < vehicles_.size(); ++i) vehicles_[i]->afterPhysicsStep();
  deliverContacts();
}

void PhysicsSystem::syncIntoWorld() {
  for (RigidBody* body : bodies_) body->syncIntoWorld();
  // A collider that moves now joins watched_, seen from the next step on.
  for (std::size_t i = 0; i < watched_.size(); ++i) watched_[i]->followObject(false);
  const std::size_t count = colliders_.size();
  const std::size_t checks = std::min(count, kFullChecksPerStep);
  // Takes turns through the list, so the cost per step stays bounded. With 40 colliders the steps
  // check 0 to 15, then 16 to 31, then 32 to 39 and 0 to 7, and the cursor stands at 8.
  for (std::size_t i = 0; i < checks; ++i) colliders_[(fullCheckCursor_ + i) % count]->followObject(true);
  // An empty list would mean a remainder by zero.
  fullCheckCursor_ = count ? (fullCheckCursor_ + checks) % count : 0;
}

void PhysicsSystem::syncOutOfWorld() {
  for (RigidBody* body : bodies_) body->syncOutOfWorld();
}

namespace {

// The components told about one side of a contact: those of the collider's
// object and, when its body is on another object, those of the body's.
std::vector<Ref<Component>> receiversOf(const Collider& self) {
  // Refs, not pointers: a hook may destroy components that are still waiting for their turn.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : self.gameObject().components()) receivers.emplace_back(c.get());
  const RigidBody* body = self.attachedRigidbody();
  // With the body on the same object, its components are already listed and would be told twice.
  if (body && &body->gameObject() != &self.gameObject()) {
    for (const auto& c : body->gameObject().components()) receivers.emplace_back(c.get());
  }
  return receivers;
}

void tell(const Collider& self, Collider& other, const physics::ContactEvent& e, bool sideA) {
  Collision collision;
  collision.collider = &other;
  collision.gameObject = &other.gameObject();
  collision.point = e.point;
  // The event is stored as seen from side A; for side B the normal and velocity are turned round.
  collision.normal = sideA ? e.normal : -e.normal;
  collision.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
  for (const Ref<Component>& ref : receiversOf(self)) {
    Component* c = ref.get();
    // Asked again for each receiver, as the hook before it may have destroyed or disabled this
    // one.
    if (!c || !c->isActiveAndEnabled()) continue;
    switch (e.kind) {
      case physics::ContactKind::TriggerEnter: c->onTriggerEnter(other); break;
      case physics::ContactKind::TriggerStay: c->onTriggerStay(other); break;
      case physics::ContactKind::TriggerExit: c->onTriggerExit(other); break;
      case physics::ContactKind::CollisionEnter: c->onCollisionEnter(collision); break;
    }
  }
}

}  // namespace

void PhysicsSystem::deliverContacts() {
  // A copy: hooks may change the world.
  const std::vector<physics::ContactEvent> events = world_->contacts();
  for (const physics::ContactEvent& e : events) {
    // Looked up by id, since a hook for an earlier event may have removed the collider.
    Collider* a = colliderOf(e.a);
    Collider* b = colliderOf(e.b);
    // An earlier hook may have switched one of them off since the step.
    if (!a || !b || !world_->colliderEnabled(e.a) || !world_->colliderEnabled(e.b)) continue;
    Ref<Collider> keepB(b);
    tell(*a, *b, e, true);
    // Side A's hooks may have destroyed or disabled either collider; then side B is not told.
    if (!keepB || !world_->colliderEnabled(e.a) || !world_->colliderEnabled(e.b)) continue;
    tell(*b, *a, e, false);
  }
}

namespace {

// Lets the queries take a null body when nothing is to be ignored.
physics::BodyId bodyOf(const RigidBody* body) { return body ? body->handle() : physics::BodyId{}; }

}  // namespace

std::optional<RaycastHit> PhysicsSystem::sphereCast(Vec3 from, Vec3 to, float radius, const RigidBody* ignore) const {
  const auto hit = world_->sphereCast(from, to, radius, bodyOf(ignore));
  if (!hit) return std::nullopt;
  return hitOf(*hit);
}

bool PhysicsSystem::sphereOverlapsSolid(Vec3 centre, float radius, const RigidBody* ignore) const {
  return world_->sphereOverlapsSolid(centre, radius, bodyOf(ignore));
}

std::optional<RaycastHit> PhysicsSystem::raycast(Vec3 from, Vec3 to, bool hitTriggers) const {
  const auto hit = world_->raycast(from, to, hitTriggers);
  if (!hit) return std::nullopt;
  return hitOf(*hit);
}

RaycastHit PhysicsSystem::hitOf(const physics::RayHit& hit) const {
  RaycastHit result;
  result.collider = colliderOf(hit.collider);
  // Null when the collider has no body, or when the collider itself could not be found.
  result.rigidBody = result.collider ? result.collider->attachedRigidbody() : nullptr;
  result.point = hit.point;
  result.normal = hit.normal;
  result.distance = hit.distance;
  return result;
}

}  // namespace busline
