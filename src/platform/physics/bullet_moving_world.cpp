#include "platform/physics/bullet_moving_world.h"

#include <algorithm>

#include "platform/physics/bullet_world.h"

namespace busline::physics {

bool MovingObjectsWorld::sleepsForGood(const btCollisionObject& object) {
  return object.getUserIndex2() == kColliderObject && object.getUserIndex3() < 0 && object.isStaticObject() &&
         !(object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
         object.getActivationState() == ISLAND_SLEEPING;
}

void MovingObjectsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (sleepsForGood(*object)) return;
  moving_.push_back(object);
  sorted_ = false;
}

void MovingObjectsWorld::forget(btCollisionObject* object) {
  auto found = std::find(moving_.begin(), moving_.end(), object);
  if (found != moving_.end()) moving_.erase(found);
  sorted_ = false;  // Bullet moved its last object into the hole
}

void MovingObjectsWorld::removeCollisionObject(btCollisionObject* object) {
  // A rigid body goes through removeRigidBody, which forgets it.
  if (!btRigidBody::upcast(object)) forget(object);
  btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void MovingObjectsWorld::removeRigidBody(btRigidBody* body) {
  forget(body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

const std::vector<btCollisionObject*>& MovingObjectsWorld::inWorldOrder() {
  if (!sorted_) {
    std::sort(moving_.begin(), moving_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
      return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    sorted_ = true;
  }
  return moving_;
}

void MovingObjectsWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) {
    btDiscreteDynamicsWorld::updateAabbs();  // the sleeping ones too
    return;
  }
  BT_PROFILE("updateAabbs");
  for (btCollisionObject* object : inWorldOrder()) {
    if (object->isActive()) updateSingleAabb(object);
  }
}

void MovingObjectsWorld::saveKinematicState(btScalar timeStep) {
  for (btCollisionObject* object : inWorldOrder()) {
    btRigidBody* body = btRigidBody::upcast(object);
    if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
      body->saveKinematicState(timeStep);
  }
}

}  // namespace busline::physics
