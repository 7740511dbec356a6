// Rigid bodies of the Bullet world: force modes, drag, gravity, the kinematic
// switch, teleports and collision reports.

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "world_fixture.h"

namespace busline::physics::testing {
namespace {

// Expected values are built from this step so that they follow it. Tests that count steps as time
// fit a step of 0.02 s, where 50 steps make one second.
constexpr float kDt = kFixedStep;

// One way of pushing and the velocity it must give. The push is read in the axes named by space,
// while expected is in world axes.
struct ForceCase {
  const char* name;
  ForceMode mode;
  Space space;
  glm::vec3 push;      // given once, before one step
  glm::vec3 expected;  // velocity after that step, for a 4 kg body turned 90 degrees about y
};

class ForceModes : public WorldFixture, public ::testing::WithParamInterface<ForceCase> {};

// Because the body is turned, a push applied in the wrong axes lands on another component, which
// is why x, y and z are all compared. With gravity off, the push is the one source of motion.
TEST_P(ForceModes, OneStepMatchesTheFormula) {
  const ForceCase& c = GetParam();
  BodyDef def;
  def.mass = 4.0f;
  def.useGravity = false;
  def.angularDrag = 0.0f;
  // Turned so that its local +z points along world +x.
  def.pose.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  const BodyId body = world.createBody(def);
  world.createCollider(colliderDef(BoxShape{}, body));
  // Force and Acceleration are scaled by the step length, so the velocity is read after step() for
  // every mode, even those that do not depend on time.
  world.addForce(body, c.push, c.mode, c.space);
  world.step();
  const glm::vec3 v = world.velocity(body);
  EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
  EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
}

// The 100 N force on 4 kg gives 25 m/s², which is 0.5 m/s after 0.02 s. Acceleration and
// VelocityChange leave the mass out. The lambda makes the case name part of the test name, so
// names must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(
        // force: dv = F / m * dt
        ForceCase{"Force", ForceMode::Force, Space::World, {0, 0, 100}, {0, 0, 100.0f / 4.0f * kDt}},
        // acceleration: dv = a * dt
        ForceCase{"Acceleration", ForceMode::Acceleration, Space::World, {0, 10, 0}, {0, 10.0f * kDt, 0}},
        // impulse: dv = J / m
        ForceCase{"Impulse", ForceMode::Impulse, Space::World, {8, 0, 0}, {2, 0, 0}},
        // velocity change: dv
        ForceCase{"VelocityChange", ForceMode::VelocityChange, Space::World, {0, 0, 3}, {0, 0, 3}},
        // local +z is world +x
        ForceCase{"ImpulseInLocalAxes", ForceMode::Impulse, Space::Local, {0, 0, 8}, {2, 0, 0}},
        ForceCase{"ForceInLocalAxes", ForceMode::Force, Space::Local, {0, 0, 100}, {100.0f / 4.0f * kDt, 0, 0}}),
    [](const ::testing::TestParamInfo<ForceCase>& p) { return std::string(p.param.name); });

// A force is used up by the step that follows it. 10 N on 2 kg gives 0.1 m/s in one step; if it
// were still acting in the other four, the speed would reach 0.5 m/s.
TEST_F(WorldFixture, ForceActsForOneStepOnly) {
  BodyDef def;
  def.mass = 2.0f;
  def.useGravity = false;
  const BodyId body = world.createBody(def);
  world.addForce(body, glm::vec3(10.0f, 0.0f, 0.0f));
  run(5);
  EXPECT_NEAR(world.velocity(body).x, 10.0f / 2.0f * kDt, 1e-5f);
}

TEST_F(WorldFixture, ImpulseWakesASleepingBody) {
  ground();
  const BodyId body = box(glm::vec3(0.0f, 0.5f, 0.0f));
  // Four seconds for the box to settle on the road. The assertion after it matters, since an awake
  // box would move anyway and prove nothing about waking.
  run(200);
  ASSERT_TRUE(world.isSleeping(body));
  world.addForce(body, glm::vec3(0.0f, 5.0f, 0.0f), ForceMode::Impulse);
  world.step();
  // 5 N·s on 1 kg is 5 m/s upwards, less about 0.2 m/s of gravity, so one step lifts the box from
  // 0.5 to about 0.596. A body left asleep would stay at 0.5.
  EXPECT_GT(world.pose(body).position.y, 0.55f);
}

TEST_F(WorldFixture, TorqueImpulseAndAngularVelocityChange) {
  BodyDef def;
  def.useGravity = false;
  def.angularDrag = 0.0f;
  const BodyId body = world.createBody(def);
  // VelocityChange bypasses inertia, so the result is 2 rad/s although this body has no collider
  // to give it a shape.
  world.addTorque(body, glm::vec3(0.0f, 2.0f, 0.0f), ForceMode::VelocityChange);
  world.step();
  EXPECT_NEAR(world.angularVelocity(body).y, 2.0f, 1e-5f);
}

struct DragCase {
  const char* name;
  float mass;
  float drag;
  int steps;
};

class Drag : public WorldFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, SlowsByOneOverOnePlusDragDtEachStepWhateverTheMass) {
  const DragCase& c = GetParam();
  BodyDef def;
  def.mass = c.mass;
  def.drag = c.drag;
  def.angularDrag = c.drag;
  def.useGravity = false;
  const BodyId body = world.createBody(def);
  world.setVelocity(body, glm::vec3(0.0f, 0.0f, 10.0f));
  world.setAngularVelocity(body, glm::vec3(0.0f, 1.0f, 0.0f));
  run(c.steps);
  const float factor = std::pow(1.0f + c.drag * kDt, -static_cast<float>(c.steps));
  EXPECT_NEAR(world.velocity(body).z, 10.0f * factor, 1e-3f);
  EXPECT_NEAR(world.angularVelocity(body).y, factor, 1e-4f);
}

// Light and LightHeavyBody differ in mass alone, 1 kg against 5000 kg, and must slow alike. None
// has a factor of exactly 1, so its speed must not drop at all.
INSTANTIATE_TEST_SUITE_P(Cases, Drag,
                         ::testing::Values(DragCase{"None", 1.0f, 0.0f, 50}, DragCase{"Light", 1.0f, 0.5f, 50},
                                           DragCase{"LightHeavyBody", 5000.0f, 0.5f, 50},
                                           DragCase{"Strong", 2.0f, 10.0f, 20}),
                         [](const ::testing::TestParamInfo<DragCase>& p) { return std::string(p.param.name); });

TEST_F(WorldFixture, GravityCanBeSetAndTurnedOffPerBody) {
  world.setGravity(glm::vec3(0.0f, -2.0f, 0.0f));
  const BodyId falling = box(glm::vec3(0.0f));
  // Five metres to the side, so the two boxes cannot touch and disturb each other's speed.
  const BodyId floating = box(glm::vec3(5.0f, 0.0f, 0.0f));
  world.setUseGravity(floating, false);
  run(50);
  EXPECT_NEAR(world.velocity(falling).y, -2.0f, 1e-3f);
  EXPECT_NEAR(world.velocity(floating).y, 0.0f, 1e-6f);
  // The new gravity must reach a body that already exists. One second at +3 on top of the -2 m/s
  // gained before leaves 1 m/s.
  world.setGravity(glm::vec3(0.0f, 3.0f, 0.0f));
  run(50);
  EXPECT_NEAR(world.velocity(falling).y, 1.0f, 1e-3f);
  EXPECT_EQ(world.gravity(), glm::vec3(0.0f, 3.0f, 0.0f));
}

TEST_F(WorldFixture, KinematicOnAndOffKeepsThePlaceAndStartsFromRest) {
  const BodyId body = box(glm::vec3(1.0f, 10.0f, 2.0f));
  run(25);
  // Half a second of falling gives about -4.9 m/s, so there is a real speed for the switch to
  // cancel.
  ASSERT_LT(world.velocity(body).y, -4.0f);
  const glm::vec3 where = world.pose(body).position;

  world.setKinematic(body, true);
  EXPECT_TRUE(world.isKinematic(body));
  run(25);
  EXPECT_NEAR(glm::distance(world.pose(body).position, where), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(world.velocity(body)), 0.0f, 1e-6f);

  // Place and velocity are read before the next step, so a stored fall speed or an old pose coming
  // back at the switch would show at once.
  world.setKinematic(body, false);
  EXPECT_NEAR(glm::distance(world.pose(body).position, where), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(world.velocity(body)), 0.0f, 1e-6f);
  world.step();
  // One step from rest gives -0.196 m/s. Had the earlier fall been kept, it would be about -5.1
  // m/s.
  EXPECT_NEAR(world.velocity(body).y, -9.81f * kDt, 1e-4f) << "falls again from rest";
}

TEST_F(WorldFixture, KinematicBodyMovedToAPlaceAndBackToDynamicStaysThere) {
  const BodyId body = box(glm::vec3(0.0f, 5.0f, 0.0f), 1.0f, glm::vec3(0.5f), true);
  world.movePose(body, Pose{{3.0f, 5.0f, 0.0f}});
  // A pose given by movePose is read back after a step has carried it out.
  world.step();
  EXPECT_NEAR(world.pose(body).position.x, 3.0f, 1e-5f);
  // The switch must not return the body to x = 0, where it was created. No step runs in between,
  // so the check sees the switch itself.
  world.setKinematic(body, false);
  EXPECT_NEAR(world.pose(body).position.x, 3.0f, 1e-5f);
}

TEST_F(WorldFixture, KinematicBodyPushesDynamicOnes) {
  ground();
  const BodyId pusher = box(glm::vec3(-2.0f, 0.5f, 0.0f), 1.0f, glm::vec3(0.5f), true);
  const BodyId pushed = box(glm::vec3(0.0f, 0.5f, 0.0f));
  // The pusher advances 0.04 m a step, or 2 m/s, from -2 to 0. Each position is worked out from i
  // rather than added up, so rounding does not build up. Both boxes are 1 m wide, so they meet
  // when the pusher's centre reaches -1, at step 25.
  for (int i = 1; i <= 50; ++i) {
    world.movePose(pusher, Pose{{-2.0f + 0.04f * static_cast<float>(i), 0.5f, 0.0f}});
    world.step();
  }
  EXPECT_GT(world.pose(pushed).position.x, 0.5f);
  // The contact must not hold a kinematic body back: it ends where it was told to go.
  EXPECT_NEAR(world.pose(pusher).position.x, 0.0f, 1e-4f);
}

TEST_F(WorldFixture, TeleportKeepsVelocityOfADynamicBody) {
  BodyDef def;
  def.useGravity = false;
  const BodyId body = world.createBody(def);
  world.setVelocity(body, glm::vec3(1.0f, 0.0f, 0.0f));
  // The jump is along z and the velocity along x, so the two effects can be told apart: z must
  // stay 50 while x gains 1 m/s times one step.
  world.setPose(body, Pose{{0.0f, 0.0f, 50.0f}});
  world.step();
  EXPECT_NEAR(world.pose(body).position.z, 50.0f, 1e-5f);
  EXPECT_NEAR(world.pose(body).position.x, kDt, 1e-5f);
}

// Bullet places a rigid body by its centre of mass, so an offset has to be taken out again when
// the pose is read. The 30 degree turn makes the offset turn too, which would expose a conversion
// that ignores rotation.
TEST_F(WorldFixture, CentreOfMassOffsetKeepsTheOriginPose) {
  BodyDef def;
  def.pose = Pose{{1.0f, 2.0f, 3.0f}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f))};
  def.centerOfMass = glm::vec3(0.0f, -0.8f, 0.2f);
  def.useGravity = false;
  const BodyId body = world.createBody(def);
  world.createCollider(colliderDef(BoxShape{{1.0f, 1.5f, 5.0f}}, body, Pose{{0.0f, 1.5f, 0.0f}}));
  const Pose p = world.pose(body);
  EXPECT_NEAR(glm::distance(p.position, def.pose.position), 0.0f, 1e-5f);
  // The absolute value is needed because q and -q are the same rotation and have a dot product of
  // -1.
  EXPECT_NEAR(std::abs(glm::dot(p.rotation, def.pose.rotation)), 1.0f, 1e-5f);
}

// The box drops 2.5 m, which takes about 0.7 s of the 2 s run, and then rests. Resting contact
// must not produce further enters. The count is asserted first because front() on an empty vector
// is undefined.
TEST_F(WorldFixture, CollisionEnterOnceWithPointAndBothColliders) {
  const ColliderId floor = ground();
  box(glm::vec3(0.0f, 3.0f, 0.0f));
  const ColliderId falling = lastCollider;
  const auto events = run(100);
  ASSERT_EQ(count(events, ContactKind::CollisionEnter), 1);
  const ContactEvent& hit = events.front();
  // The order of the two colliders in a report is left open, so each is looked for on both sides.
  EXPECT_TRUE(involves(hit, floor) && involves(hit, falling));
  EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
  EXPECT_LE(std::abs(hit.point.x), 0.51f);
  EXPECT_GT(glm::length(hit.relativeVelocity), 0.0f);
  EXPECT_EQ(count(events, ContactKind::TriggerEnter), 0);
}

// The sphere hangs 1 m below the body's origin and the box sits 1 m above it. The sphere therefore
// lands after a fall of 1.5 m, and the report must name it and not the body's other collider.
TEST_F(WorldFixture, ChildColliderOfABodyIsReportedByItself) {
  ground();
  BodyDef def;
  def.pose.position = glm::vec3(0.0f, 3.0f, 0.0f);
  const BodyId body = world.createBody(def);
  const ColliderId upper = world.createCollider(colliderDef(BoxShape{}, body, Pose{{0.0f, 1.0f, 0.0f}}));
  const ColliderId lower = world.createCollider(colliderDef(SphereShape{0.5f}, body, Pose{{0.0f, -1.0f, 0.0f}}));
  const auto events = run(100);
  ASSERT_GE(count(events, ContactKind::CollisionEnter), 1);
  EXPECT_TRUE(involves(events.front(), lower));
  for (const ContactEvent& e : events) EXPECT_FALSE(involves(e, upper));
  EXPECT_EQ(world.colliderBody(lower), body);
}

// The new body takes the old index, so the index alone cannot tell them apart and the old handle
// must still be refused. Writing through it does nothing, and reading gives a zero position, not
// the new body's x = 4. No step runs, so the new body's velocity is still exactly zero.
TEST_F(WorldFixture, StaleHandlesReadAsAbsent) {
  const BodyId body = box(glm::vec3(0.0f));
  world.destroyBody(body);
  const BodyId reused = box(glm::vec3(4.0f, 0.0f, 0.0f));
  ASSERT_EQ(reused.index, body.index) << "the slot is reused";
  EXPECT_FALSE(world.alive(body));
  EXPECT_TRUE(world.alive(reused));
  world.setVelocity(body, glm::vec3(100.0f));
  EXPECT_EQ(world.velocity(reused), glm::vec3(0.0f));
  EXPECT_EQ(world.pose(body).position, glm::vec3(0.0f));
}

TEST_F(WorldFixture, DestroyedBodyLeavesItsCollidersStatic) {
  const BodyId body = box(glm::vec3(0.0f, 5.0f, 0.0f));
  const ColliderId c = lastCollider;
  world.destroyBody(body);
  ASSERT_TRUE(world.alive(c));
  // An id that names no body converts to false, which marks the collider as static.
  EXPECT_FALSE(world.colliderBody(c));
  EXPECT_NEAR(world.colliderPose(c).position.y, 5.0f, 1e-5f);
  const BodyId visitor = box(glm::vec3(0.0f, 8.0f, 0.0f));
  run(100);
  // The left-over box has its top at 5.5, so the visitor's centre rests at 6.0. Without that
  // collider it would fall about 20 m in this time.
  EXPECT_NEAR(world.pose(visitor).position.y, 6.0f, 0.05f) << "lands on the left-over collider";
}

TEST_F(WorldFixture, BadDefinitionsAreRefusedWithAReason) {
  BodyDef noMass;
  noMass.mass = 0.0f;
  EXPECT_THROW(world.createBody(noMass), std::invalid_argument);
  EXPECT_THROW(world.createCollider(colliderDef(BoxShape{{1.0f, 0.0f, 1.0f}})), std::invalid_argument);
  const BodyId body = box(glm::vec3(0.0f));
  // The triangle itself is valid, so the dynamic body is what gets it refused. The try block is
  // used because the message has to be read too.
  MeshShape ramp{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}};
  try {
    world.createCollider(colliderDef(ramp, body));
    FAIL() << "a mesh on a dynamic body";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("dynamic"), std::string::npos);
  }
  // Index 2 of the triangle points at vertex 1, but there is a single vertex. With no body given,
  // the rule about dynamic bodies cannot be the cause.
  EXPECT_THROW(world.createCollider(colliderDef(MeshShape{{{0, 0, 0}}, {0, 0, 1}})), std::invalid_argument);
}

TEST_F(WorldFixture, MeshRampCarriesABoxUpItsSlope) {
  // A wedge 10 m long rising to 2 m, its slope facing -z.
  MeshShape wedge{{{-5, 0, 0}, {5, 0, 0}, {-5, 2, 10}, {5, 2, 10}}, {0, 2, 1, 1, 2, 3}};
  world.createCollider(colliderDef(wedge));
  const BodyId body = box(glm::vec3(0.0f, 1.6f, 5.0f));
  run(60);
  // The slope is 1 m high at z = 5. Half the box, 0.5 m, measured straight up over a slope of 0.2
  // is 0.51 m, so the centre rests near 1.51. A box that slid far down or fell through would miss
  // the tolerance.
  EXPECT_NEAR(world.pose(body).position.y, 1.0f + 0.5f / std::cos(std::atan(0.2f)), 0.1f);
}

// The same ray is cast four times while the scene and the options change. The nearest accepted
// collider wins: floor, then the trigger with its top at 4, then the box with its top at 6.5, then
// the floor again once that body is excluded. No step is run, so queries must see new colliders at
// once.
TEST_F(WorldFixture, RaycastSkipsTriggersUnlessAskedAndNamesTheCollider) {
  const ColliderId floor = ground();
  const ColliderId trigger = staticTrigger(glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(1.0f));
  auto hit = world.raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -10.0f, 0.0f));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, floor);
  // The distance is in metres, not a fraction of the 20 m ray, which would be 0.5.
  EXPECT_NEAR(hit->distance, 10.0f, 1e-3f);
  hit = world.raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -10.0f, 0.0f), true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, trigger);
  const BodyId body = box(glm::vec3(0.0f, 6.0f, 0.0f));
  hit = world.raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -10.0f, 0.0f));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, body);
  EXPECT_EQ(hit->collider, lastCollider);
  hit = world.raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -10.0f, 0.0f), false, body);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, floor);
}


struct RayCase {
  const char* name;
  Shape shape;
  Pose pose;
  glm::vec3 from;
  glm::vec3 to;
  bool hits;
  glm::vec3 point;   // where, when it hits
  glm::vec3 normal;
};

class RayShapes : public WorldFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayShapes, HitsWhereTheSurfaceIs) {
  const RayCase& c = GetParam();
  const ColliderId target = world.createCollider(colliderDef(c.shape, {}, c.pose));
  const auto hit = world.raycast(c.from, c.to);
  ASSERT_EQ(hit.has_value(), c.hits);
  // A miss has no result to read, and its point and normal are placeholders.
  if (!c.hits) return;
  EXPECT_EQ(hit->collider, target);
  EXPECT_NEAR(glm::distance(hit->point, c.point), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-3f);
}

// Turns the box of half size 1 x 2 x 1 so that its long side lies along x, which puts the face met
// by the ray at x = -2.
const glm::quat kTilted = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));

// A capsule is given as radius, full height with caps, and axis: height 3 puts its cap at 1.5, and
// axis 2 lays it along z. A ray starting inside a solid misses it. The short ray ends at 8.5,
// before the sphere's surface at 9. The triangle's winding points down, yet the normal expected is
// up, facing the ray.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapes,
    ::testing::Values(
        // A road box 4 km long, hit 1.5 km from its middle.
        RayCase{"FarEndOfAHugeBox", BoxShape{{2000, 1, 2000}}, Pose{{0, -1, 0}}, {1500, 5, -700}, {1500, -5, -700},
                true, {1500, 0, -700}, {0, 1, 0}},
        RayCase{"TurnedBoxSide", BoxShape{{1, 2, 1}}, Pose{{0, 0, 0}, kTilted}, {-5, 0.5f, 0}, {5, 0.5f, 0}, true,
                {-2, 0.5f, 0}, {-1, 0, 0}},
        RayCase{"Sphere", SphereShape{2}, Pose{{0, 0, 10}}, {0, 0, 0}, {0, 0, 20}, true, {0, 0, 8}, {0, 0, -1}},
        RayCase{"CapsuleSide", CapsuleShape{0.5f, 3, 1}, Pose{{0, 0, 0}}, {-4, 0.5f, 0}, {4, 0.5f, 0}, true,
                {-0.5f, 0.5f, 0}, {-1, 0, 0}},
        RayCase{"CapsuleCap", CapsuleShape{0.5f, 3, 1}, Pose{{0, 0, 0}}, {0, 5, 0}, {0, -5, 0}, true, {0, 1.5f, 0},
                {0, 1, 0}},
        RayCase{"LyingCapsule", CapsuleShape{0.5f, 3, 2}, Pose{{0, 0, 0}}, {0, 0, 5}, {0, 0, -5}, true,
                {0, 0, 1.5f}, {0, 0, 1}},
        RayCase{"StartingInsideMisses", BoxShape{{2, 2, 2}}, Pose{{0, 0, 0}}, {0, 0, 0}, {0, 0, 10}, false, {}, {}},
        RayCase{"ShortOfTheShapeMisses", SphereShape{1}, Pose{{0, 0, 10}}, {0, 0, 0}, {0, 0, 8.5f}, false, {}, {}},
        RayCase{"MeshTriangle", MeshShape{{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 2}}, Pose{{0, 2, 0}},
                {0, 5, 0}, {0, -5, 0}, true, {0, 2, 0}, {0, 1, 0}}),
    [](const ::testing::TestParamInfo<RayCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace busline::physics::testing
