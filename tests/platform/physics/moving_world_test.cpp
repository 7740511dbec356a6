// The physics backend's Bullet world visits only the objects that can move
// when it updates bounds, saves kinematic states and numbers the simulation
// islands: a step must come out
// exactly as in Bullet's own world, bit for bit, with thousands of sleeping
// static colliders, static triggers, falling bodies that go to sleep,
// kinematic bodies and objects added and removed on the way.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/physics/bullet_moving_world.h"
#include "platform/physics/bullet_world.h"

namespace busline::physics {
namespace {

// One scene built alike in either world.
class Scene {
 public:
  // The world class comes in through make, so it is the one thing that differs between two scenes.
  // Each scene owns its own dispatcher, broadphase, solver and objects, and so can't disturb the
  // other.
  explicit Scene(std::unique_ptr<btDiscreteDynamicsWorld> (*make)(btCollisionDispatcher*, btBroadphaseInterface*,
                                                                   btConstraintSolver*, btCollisionConfiguration*))
      : dispatcher_(&configuration_), world_(make(&dispatcher_, &broadphase_, &solver_, &configuration_)) {
    world_->setForceUpdateAllAabbs(false);  // as the backend sets it
    addStatic({0, -0.5f, 0}, {60, 0.5f, 60}, false);
    // Takes the places whose x + z divides by 3, 533 of 1600; negative sums work as well, since -3
    // % 3 is 0 too.
    for (int x = -20; x < 20; ++x)
      for (int z = -20; z < 20; ++z)
        if ((x + z) % 3 == 0) addStatic({x * 3.0f, 0.5f, z * 3.0f + 1.0f}, {0.4f, 0.5f, 0.4f}, false);
    for (int i = 0; i < 6; ++i) addStatic({i * 4.0f - 10.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, true);
    for (int i = 0; i < 12; ++i) addBody({i * 2.5f - 14.0f, 3.0f + i * 0.7f, i * 1.3f - 6.0f}, i % 4 == 0);
  }
  // The world holds bare pointers to the objects, so they are taken out before anything is
  // destroyed.
  ~Scene() {
    for (auto& o : statics_) world_->removeCollisionObject(o.get());
    for (auto& b : bodies_) world_->removeRigidBody(b.body.get());
  }

  void addStatic(btVector3 centre, btVector3 halfExtents, bool trigger) {
    shapes_.push_back(std::make_unique<btBoxShape>(halfExtents));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes_.back().get());
    object->setUserIndex(static_cast<int>(statics_.size()));
    object->setUserIndex2(kColliderObject);
    object->setUserIndex3(-1);
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
    if (trigger) {
      object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      object->forceActivationState(ACTIVE_TAG);
    } else {
      object->forceActivationState(ISLAND_SLEEPING);
    }
    world_->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    // Bullet's step skips the bounds of sleeping objects when forced updates are off, so a static
    // one gets them here.
    world_->updateSingleAabb(object.get());
    statics_.push_back(std::move(object));
  }

  void addBody(btVector3 at, bool kinematic) {
    shapes_.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    Body b;
    b.motion = std::make_unique<btDefaultMotionState>(btTransform(btQuaternion(0.1f, 0.2f, 0.0f), at));
    btVector3 inertia(0, 0, 0);
    // Mass 0 is how Bullet marks a body that forces don't move; its inertia stays zero.
    const float mass = kinematic ? 0.0f : 10.0f;
    if (!kinematic) shapes_.back()->calculateLocalInertia(mass, inertia);
    b.body = std::make_unique<btRigidBody>(mass, b.motion.get(), shapes_.back().get(), inertia);
    b.body->setUserIndex2(kBodyObject);
    b.kinematic = kinematic;
    if (kinematic) {
      b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Bullet skips sleeping bodies when it saves kinematic states, so a kinematic one that fell
      // asleep would no longer follow its motion state.
      b.body->forceActivationState(DISABLE_DEACTIVATION);
    }
    world_->addRigidBody(b.body.get());
    bodies_.push_back(std::move(b));
  }

  void step(int n) {
    for (Body& b : bodies_) {
      if (!b.kinematic) continue;
      btTransform t;
      b.motion->getWorldTransform(t);
      // Along x by 0.05 m a step, while z swings: n % 7 - 3 runs from -3 to 3, so the shifts from
      // -0.09 to 0.09 m cancel out over seven steps. The path depends on n alone, the same in both
      // scenes.
      t.setOrigin(t.getOrigin() + btVector3(0.05f, 0.0f, 0.03f * static_cast<float>(n % 7 - 3)));
      b.motion->setWorldTransform(t);
    }
    // With 0 substeps Bullet advances by the whole time passed, in one step, and carries no
    // remainder over to the next call.
    world_->stepSimulation(1.0f / 50.0f, 0, 1.0f / 50.0f);
  }

  // Objects leave and come while others sleep: Bullet moves its last object into each hole.
  void reshuffle() {
    // Index 0 is the ground and 1 to 533 the small boxes, so these four are boxes. What leaves the
    // world stays in the vectors, and later indexes keep their meaning.
    for (int i : {5, 40, 41, 200}) {
      world_->removeCollisionObject(statics_[static_cast<size_t>(i)].get());
    }
    // Body 3 is a dynamic one; 0, 4 and 8 are kinematic.
    world_->removeRigidBody(bodies_[3].body.get());
    addStatic({7.0f, 0.5f, -7.0f}, {2.0f, 0.5f, 2.0f}, false);
    addStatic({-3.0f, 1.0f, 5.0f}, {1.0f, 1.0f, 1.0f}, true);
    addBody({1.0f, 6.0f, 1.0f}, false);
  }

  // Every body's transform and velocity and every object's bounds and island marks, as bytes.
  std::vector<float> state() const {
    std::vector<float> out;
    auto put = [&](const btVector3& v) { out.insert(out.end(), {v.x(), v.y(), v.z()}); };
    for (const Body& b : bodies_) {
      const btTransform& t = b.body->getWorldTransform();
      put(t.getOrigin());
      for (int r = 0; r < 3; ++r) put(t.getBasis()[r]);
      put(b.body->getLinearVelocity());
      out.push_back(static_cast<float>(b.body->getActivationState()));
    }
    // Read in the world's own order, so a hole filled differently after a removal shows as a
    // difference too.
    const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      put(objects[i]->getBroadphaseHandle()->m_aabbMin);
      put(objects[i]->getBroadphaseHandle()->m_aabbMax);
      out.insert(out.end(), {static_cast<float>(objects[i]->getIslandTag()),
                             static_cast<float>(objects[i]->getCompanionId()), objects[i]->getHitFraction()});
    }
    out.push_back(static_cast<float>(world_->getDispatcher()->getNumManifolds()));
    out.push_back(static_cast<float>(world_->getPairCache()->getNumOverlappingPairs()));
    return out;
  }

  int sleepingBodies() const {
    int n = 0;
    for (const Body& b : bodies_) n += b.body->getActivationState() == ISLAND_SLEEPING ? 1 : 0;
    return n;
  }

 private:
  struct Body {
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    bool kinematic = false;
  };
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<Body> bodies_;
  // Declared last and so destroyed first, while the dispatcher, broadphase and solver it points to
  // still exist.
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

// Gives both world classes one function type, which Scene's constructor takes.
template <class World>
std::unique_ptr<btDiscreteDynamicsWorld> make(btCollisionDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                                              btCollisionConfiguration* c) {
  return std::make_unique<World>(d, b, s, c);
}

TEST(MovingObjectsWorld, StepsExactlyAsBulletsOwnWorld) {
  Scene bullet(make<btDiscreteDynamicsWorld>);
  Scene ours(make<MovingObjectsWorld>);
  for (int n = 0; n < 400; ++n) {
    // Both change before the same step, when 3 s have passed.
    if (n == 150) {
      bullet.reshuffle();
      ours.reshuffle();
    }
    bullet.step(n);
    ours.step(n);
    const std::vector<float> expected = bullet.state(), actual = ours.state();
    // The sizes come first, as memcmp would read past the end of a shorter vector.
    ASSERT_EQ(expected.size(), actual.size()) << "step " << n;
    // Bytes rather than ==, which would take 0.0 and -0.0 as equal.
    ASSERT_EQ(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(float)), 0) << "step " << n;
  }
  // A run without sleeping bodies would pass without having tried falling asleep.
  EXPECT_GT(bullet.sleepingBodies(), 0) << "the scene should let bodies fall asleep";
}

}  // namespace
}  // namespace busline::physics
