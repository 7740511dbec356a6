#include "platform/physics/bullet_moving_world.h"

#include <algorithm>
#include <new>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "platform/physics/bullet_world.h"

namespace busline::physics {

// Bullet's island numbering (with its static island optimisation, as built):
// the same marks on the same objects in the same order, over the moving
// objects only. A static collider's marks never change (island -1, companion
// -2), so they are set once when it is added.
class MovingIslandManager : public btSimulationIslandManager {
 public:
  explicit MovingIslandManager(MovingObjectsWorld& world) : world_(world) {}

  void updateActivationState(btCollisionWorld* colWorld, btDispatcher* dispatcher) override {
    int index = 0;
    for (btCollisionObject* object : world_.inWorldOrder()) {
      if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
      object->setCompanionId(-1);
      object->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, colWorld);
  }

  void storeIslandActivationState(btCollisionWorld* /*colWorld*/) override {
    int index = 0;
    for (btCollisionObject* object : world_.inWorldOrder()) {
      if (!object->isStaticOrKinematicObject()) {
        object->setIslandTag(getUnionFind().find(index));
        getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
        ++index;
      } else {
        markOutOfIslands(*object);
      }
    }
  }

  static void markOutOfIslands(btCollisionObject& object) {
    object.setIslandTag(-1);
    object.setCompanionId(-2);
    object.setHitFraction(1);
  }

 private:
  MovingObjectsWorld& world_;
};

MovingObjectsWorld::MovingObjectsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                       btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  // The world owns its island manager and frees it as Bullet allocated it.
  m_islandManager->~btSimulationIslandManager();
  btAlignedFree(m_islandManager);
  m_islandManager = new (btAlignedAlloc(sizeof(MovingIslandManager), 16)) MovingIslandManager(*this);
}

bool MovingObjectsWorld::sleepsForGood(const btCollisionObject& object) {
  return object.getUserIndex2() == kColliderObject && object.getUserIndex3() < 0 && object.isStaticObject() &&
         !(object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
         object.getActivationState() == ISLAND_SLEEPING;
}

void MovingObjectsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (sleepsForGood(*object)) {
    MovingIslandManager::markOutOfIslands(*object);
    return;
  }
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
