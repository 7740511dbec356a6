/*
 * Switches on the listed colliders once, after a delay that starts at the first enabling.
 */
#include "city/traffic_colliders.h"

#include "platform/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/registry.h"

namespace busline {

void EnableTrafficColliders::describe(ClassBuilder<EnableTrafficColliders>& c) {
  c.field("trafficCars", &EnableTrafficColliders::trafficCars)
      .method("EnableBoxCollidersOfTrafficCars", &EnableTrafficColliders::EnableBoxCollidersOfTrafficCars);
}

void EnableTrafficColliders::onEnable() {
  if (scheduled_) return;  // only the first enabling counts
  scheduled_ = true;
  invoke("EnableBoxCollidersOfTrafficCars", kDelay);
}

void EnableTrafficColliders::EnableBoxCollidersOfTrafficCars() {
  // TrafficCars reads this flag through fired() to decide whether adding a collider still has any
  // use.
  fired_ = true;
  // Entries can be empty by now: a car that found no free place was destroyed after its collider
  // had been listed.
  for (const Ref<BoxCollider>& collider : trafficCars)
    if (collider) collider->setEnabled(true);
}

void CollisionDetection::describe(ClassBuilder<CollisionDetection>& /*c*/) {}

void CollisionDetection::onCollisionEnter(const Collision& /*collision*/) { gameLog("Colliding"); }

}  // namespace busline
