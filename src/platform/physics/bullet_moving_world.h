#pragma once
// Bullet's dynamics world, with its passes over every collision object
// narrowed to the objects that can move. A city holds thousands of static
// colliders that sleep for good (they move only through setColliderPose, which
// updates their bounds itself), and Bullet visited each of them four times a
// step: to update the bounds of the active ones, to save the kinematic bodies'
// states, and twice to number the simulation islands (where a static object
// only ever gets "no island"). Here those passes visit every other object, in
// Bullet's own order, doing exactly what Bullet does for each; a static
// collider is given its "no island" marks once, when it is added: the step
// comes out the same. Private to the physics backend.

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace busline::physics {

class MovingObjectsWorld : public btDiscreteDynamicsWorld {
 public:
  MovingObjectsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* configuration);

  void addCollisionObject(btCollisionObject* object, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* object) override;
  void removeRigidBody(btRigidBody* body) override;
  void updateAabbs() override;

 protected:
  void saveKinematicState(btScalar timeStep) override;

 private:
  friend class MovingIslandManager;
  // A static collider that is no trigger: added asleep, and Bullet never wakes a static object.
  static bool sleepsForGood(const btCollisionObject& object);
  // The moving objects in the order of Bullet's own array.
  const std::vector<btCollisionObject*>& inWorldOrder();
  void forget(btCollisionObject* object);

  std::vector<btCollisionObject*> moving_;
  bool sorted_ = true;
};

}  // namespace busline::physics
