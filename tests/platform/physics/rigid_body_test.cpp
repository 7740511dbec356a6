// RigidBody and colliders as components: transforms in and out of the world,
// the kinematic switch, forces, drag, colliders on children and ramps.

#include <cmath>
#include <string>

#include "physics_scene.h"

namespace busline::test {
namespace {

// Builds small scenes from crate() and object(), changes them through components or transforms,
// steps the simulation and compares the result with hand-worked numbers. One step is 0.02 s, so
// steps(50) is one second. Data goes both ways: the body's motion is read back from its object's
// transform, while a transform written by a test has to reach the body or collider. Most tests
// therefore write, step and then read; the ramp and mesh collider tests query straight after
// adding the component, with no step between.
TEST_F(PhysicsScene, BodyMovesItsObjectAndItsChildren) {
  GameObject* box = crate("Box", Vec3(0.0f, 10.0f, 0.0f));
  GameObject* badge = object("Badge", Vec3(0.0f, 11.0f, 0.0f), "Untagged", box);
  // Updating velocity before position in each step would give a fall of 9.81 * 0.02 * 0.02 * 1275
  // = 5.003 m instead of 4.905 m. The position check allows 0.1 m for that, while velocity is a
  // plain sum of steps and gets a tight tolerance.
  steps(50);
  // One second of free fall.
  EXPECT_NEAR(box->position().y, 10.0f - 0.5f * 9.81f * 1.0f, 0.1f);
  // The badge has no body of its own, so it can keep its 1 m offset only by following its parent.
  EXPECT_NEAR(badge->position().y - box->position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(box->getComponent<RigidBody>()->velocity().y, -9.81f, 1e-3f);
}

TEST_F(PhysicsScene, WritingTheTransformTeleportsTheBody) {
  road();
  GameObject* box = crate("Box", Vec3(0.0f, 0.5f, 0.0f));
  steps(10);
  box->setPosition(Vec3(30.0f, 0.5f, -4.0f));
  // The steps after the write matter: a body still holding its old pose would pull the box back
  // towards x = 0.
  steps(10);
  EXPECT_NEAR(box->position().x, 30.0f, 1e-3f);
  EXPECT_NEAR(box->position().z, -4.0f, 1e-3f);
}

TEST_F(PhysicsScene, KinematicOnAndOffKeepsThePlace) {
  GameObject* box = crate("Box", Vec3(0.0f, 20.0f, 0.0f));
  auto* body = box->getComponent<RigidBody>();
  steps(25);
  const Vec3 where = box->position();
  body->setIsKinematic(true);
  steps(25);
  // Exact equality is meant: 25 more steps of falling would show at once, and the speed of about
  // 4.9 m/s gained before the switch must be gone.
  EXPECT_EQ(box->position(), where);
  EXPECT_EQ(body->velocity(), Vec3(0.0f));
  // Moved by its transform while kinematic; dynamic again it starts from rest there.
  box->setPosition(where + Vec3(5.0f, 0.0f, 0.0f));
  // Stepped while still kinematic, so the move is taken up before the body turns dynamic.
  steps(1);
  body->setIsKinematic(false);
  EXPECT_NEAR(glm::distance(box->position(), where + Vec3(5.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
  steps(1);
  // One step of gravity is 0.196 m/s. Neither the earlier fall nor the 5 m move, which over one
  // step would be 250 m/s, may turn into velocity.
  EXPECT_NEAR(body->velocity().y, -9.81f * Time::kFixedStep, 1e-4f);
  EXPECT_NEAR(box->position().x, where.x + 5.0f, 1e-4f);
}

struct ModeCase {
  const char* name;
  ForceMode mode;
  bool relative;
  // In the body's own axes when relative is set, otherwise in world axes.
  Vec3 push;
  Vec3 expected;  // velocity after one step of a 2 kg body facing +x
};

class ForceModes : public PhysicsScene, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, MatchTheirFormulas) {
  const ModeCase& c = GetParam();
  GameObject* box = crate("Box", Vec3(0.0f, 5.0f, 0.0f));
  box->setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // forward (+z) now points along +x
  auto* body = box->getComponent<RigidBody>();
  // A mass other than 1 separates the modes that divide by mass from those that don't: an impulse
  // of 6 gives 3 m/s, a velocity change of 4 stays 4.
  body->setMass(2.0f);
  body->setUseGravity(false);
  steps(1);
  if (c.relative) {
    body->addRelativeForce(c.push, c.mode);
  } else {
    body->addForce(c.push, c.mode);
  }
  // Exactly one step, because Force and Acceleration scale with its length: 50 / 2 * 0.02 = 0.5
  // m/s and 50 * 0.02 = 1 m/s.
  steps(1);
  EXPECT_NEAR(glm::distance(body->velocity(), c.expected), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(ModeCase{"Force", ForceMode::Force, false, {0, 0, 50}, {0, 0, 50.0f / 2.0f * 0.02f}},
                      ModeCase{"Acceleration", ForceMode::Acceleration, false, {0, 0, 50}, {0, 0, 50.0f * 0.02f}},
                      ModeCase{"Impulse", ForceMode::Impulse, false, {6, 0, 0}, {3, 0, 0}},
                      ModeCase{"VelocityChange", ForceMode::VelocityChange, false, {0, 4, 0}, {0, 4, 0}},
                      ModeCase{"RelativeImpulse", ForceMode::Impulse, true, {0, 0, 6}, {3, 0, 0}}),
    [](const ::testing::TestParamInfo<ModeCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsScene, DragSlowsWhateverTheMass) {
  GameObject* light = crate("Light", Vec3(0.0f, 5.0f, 0.0f));
  GameObject* heavy = crate("Heavy", Vec3(10.0f, 5.0f, 0.0f));
  heavy->getComponent<RigidBody>()->setMass(8000.0f);
  for (GameObject* o : {light, heavy}) {
    auto* body = o->getComponent<RigidBody>();
    body->setUseGravity(false);
    body->setDrag(2.0f);
    body->setVelocity(Vec3(0.0f, 0.0f, 10.0f));
  }
  steps(25);
  // Each step divides the velocity by 1 + drag * step = 1.04, giving about 3.751 m/s after 25
  // steps. The continuous formula 10 * e^-1 gives 3.679 and would miss the tolerance.
  const float expected = 10.0f * std::pow(1.0f + 2.0f * 0.02f, -25.0f);
  EXPECT_NEAR(light->getComponent<RigidBody>()->velocity().z, expected, 1e-3f);
  EXPECT_NEAR(heavy->getComponent<RigidBody>()->velocity().z, expected, 1e-3f);
}

TEST_F(PhysicsScene, ChildColliderJoinsTheNearestBodyUp) {
  road();
  GameObject* bus = object("Bus", Vec3(0.0f, 3.0f, 0.0f), "Player");
  GameObject* shell = object("Shell", Vec3(0.0f, 4.0f, 0.0f), "Player", bus);
  auto* box = shell->addComponent<BoxCollider>();  // made before the body: static at first
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  auto* body = bus->addComponent<RigidBody>();
  // Adding the body must adopt colliders that already exist below it, and the component and the
  // physics world must agree on the owner.
  EXPECT_EQ(box->attachedRigidbody(), body);
  EXPECT_EQ(world().colliderBody(box->handle()), body->handle());
  steps(100);
  // The 1 m box, 1 m above the body's origin, rests on the road.
  EXPECT_NEAR(bus->position().y, -0.5f, 0.02f);
}

TEST_F(PhysicsScene, StaticColliderFollowsItsMovedObject) {
  GameObject* shelf = object("Shelf", Vec3(0.0f, 0.0f, 0.0f), "Ground");
  shelf->addComponent<BoxCollider>()->setSize(Vec3(4.0f, 1.0f, 4.0f));
  GameObject* box = crate("Box", Vec3(20.0f, 3.0f, 0.0f));
  // The scene has no road, so a collider left at the origin would let the box fall past. The
  // shelf's top is at 0.5 m, which puts the centre of the 1 m box at 1.0 m.
  shelf->setPosition(Vec3(20.0f, 0.0f, 0.0f));
  steps(100);
  EXPECT_NEAR(box->position().y, 1.0f, 0.02f) << "lands on the shelf where it was moved to";
}

TEST_F(PhysicsScene, ScaledObjectScalesItsCollider) {
  road();
  GameObject* box = crate("Box", Vec3(0.0f, 5.0f, 0.0f));
  // Set after the collider was made, so the shape has to be updated: 3 m tall, it rests with its
  // centre at 1.5 m.
  box->setLocalScale(Vec3(1.0f, 3.0f, 1.0f));
  steps(150);
  EXPECT_NEAR(box->position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsScene, WedgeRampRisesTowardsPlusZ) {
  // Centred like the drawn wedge: its foot 1 m below the object's origin.
  GameObject* ramp = object("Ramp", Vec3(0.0f, 1.0f, 0.0f), "Ground");
  auto* wedge = ramp->addComponent<MeshCollider>();
  wedge->setSize(Vec3(4.0f, 2.0f, 10.0f));
  PhysicsSystem& physics = *PhysicsSystem::of(engine());
  // The slope climbs from y = 0 at z = -5 to y = 2 at z = 5, so its height is (z + 5) / 5: 0.5 at
  // z = -2.5 and 1.8 at z = 4.
  const auto low = physics.raycast(Vec3(0.0f, 10.0f, -2.5f), Vec3(0.0f, -10.0f, -2.5f));
  const auto high = physics.raycast(Vec3(0.0f, 10.0f, 4.0f), Vec3(0.0f, -10.0f, 4.0f));
  ASSERT_TRUE(low && high);
  EXPECT_NEAR(low->point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(high->point.y, 1.8f, 1e-3f);
  EXPECT_EQ(high->collider, wedge);
  EXPECT_EQ(high->rigidBody, nullptr);
}

TEST_F(PhysicsScene, MeshOnADynamicBodyIsRefusedWithALogLine) {
  GameObject* o = crate("Box", Vec3(0.0f));
  auto* mesh = o->addComponent<MeshCollider>();
  // The component is still returned, but its handle names no live collider.
  EXPECT_FALSE(world().alive(mesh->handle()));
}

TEST_F(PhysicsScene, GravityIsOneVectorForTheWorld) {
  PhysicsSystem& physics = *PhysicsSystem::of(engine());
  physics.setGravity(Vec3(0.0f, -1.0f, 0.0f));
  GameObject* box = crate("Box", Vec3(0.0f, 5.0f, 0.0f));
  // Fifty steps at 1 m/s² add up to 1 m/s.
  steps(50);
  EXPECT_NEAR(box->getComponent<RigidBody>()->velocity().y, -1.0f, 1e-3f);
  EXPECT_EQ(physics.gravity(), Vec3(0.0f, -1.0f, 0.0f));
}

}  // namespace
}  // namespace busline::test
