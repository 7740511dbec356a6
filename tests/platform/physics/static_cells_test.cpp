// Static colliders far from everything that moves are kept out of Bullet by
// ground cells; nothing may notice: a query reaches them wherever they are,
// they are back before a body gets to them, and a moved or re-enabled one is
// where it should be.

#include <cctype>
#include <string>
#include <vector>

#include "world_fixture.h"

namespace busline::physics::testing {
namespace {

constexpr float kFar = 3000.0f;  // m from the movers at the origin: far beyond any awake cell

class StaticCells : public WorldFixture {
 protected:
  void SetUp() override {
    ground();
    mover = box({0.0f, 0.5f, 0.0f}, 1000.0f);  // a dynamic body at the origin keeps its cells awake
    run(2);
  }

  ColliderId wall(glm::vec3 at, glm::vec3 half = glm::vec3(1.0f, 3.0f, 1.0f)) {
    return world.createCollider(colliderDef(BoxShape{half}, {}, Pose{at}));
  }

  BodyId mover;
};

// A wall far out, asked for by each kind of query before and after steps.
TEST_F(StaticCells, EveryQueryReachesAFarCollider) {
  const glm::vec3 at(kFar, 3.0f, kFar);
  const ColliderId far = wall(at);
  for (int steps : {0, 1, 50}) {
    run(steps);
    const auto ray = world.raycast(at + glm::vec3(-10.0f, 0.0f, 0.0f), at + glm::vec3(10.0f, 0.0f, 0.0f));
    ASSERT_TRUE(ray) << "after " << steps << " steps";
    EXPECT_EQ(ray->collider, far);
    EXPECT_NEAR(ray->distance, 9.0f, 1e-3f);
    const auto sweep = world.sphereCast(at + glm::vec3(0.0f, 0.0f, -10.0f), at + glm::vec3(0.0f, 0.0f, 10.0f), 0.5f);
    ASSERT_TRUE(sweep) << "after " << steps << " steps";
    EXPECT_EQ(sweep->collider, far);
    EXPECT_NEAR(sweep->distance, 8.5f, 1e-2f);
    EXPECT_TRUE(world.sphereOverlapsSolid(at + glm::vec3(1.2f, 0.0f, 0.0f), 0.5f));
    EXPECT_FALSE(world.sphereOverlapsSolid(at + glm::vec3(3.0f, 0.0f, 0.0f), 0.5f));
  }
}

// A long ray from the movers out to a far wall crosses many cells, most of
// them empty: it meets the wall, not the first thing that happens to be awake.
TEST_F(StaticCells, ALongRayMeetsTheFirstColliderOnItsWay) {
  const ColliderId near = wall({kFar - 500.0f, 3.0f, 0.0f});
  wall({kFar, 3.0f, 0.0f});
  run(5);
  const auto hit = world.raycast({10.0f, 3.0f, 0.0f}, {kFar + 10.0f, 3.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
}

// A body teleported next to far colliders, dropped onto them, or flying out
// to them at speed meets them as it would have with every collider in the world.
struct Arrival {
  const char* name;
  glm::vec3 start;
  glm::vec3 velocity;
  bool gravity;
  bool landsOnTheFloor;  // else it flies into the wall
};

class StaticCellsArrival : public StaticCells, public ::testing::WithParamInterface<Arrival> {};

TEST_P(StaticCellsArrival, AMoverFindsTheCollidersThereWhenItArrives) {
  const Arrival& arrival = GetParam();
  // A floor (top at 10 m) and, at its middle, a wall across the way.
  const ColliderId floor = world.createCollider(colliderDef(BoxShape{{50.0f, 0.5f, 50.0f}}, {}, Pose{{kFar, 9.5f, kFar}}));
  const ColliderId across = wall({kFar, 12.0f, kFar}, {0.5f, 3.0f, 20.0f});
  run(3);
  BodyDef def;
  def.pose.position = arrival.start;
  def.mass = 10.0f;
  def.useGravity = arrival.gravity;
  const BodyId body = world.createBody(def);
  const ColliderId own = world.createCollider(colliderDef(BoxShape{glm::vec3(0.5f)}, body));
  world.setVelocity(body, arrival.velocity);
  const ColliderId target = arrival.landsOnTheFloor ? floor : across;
  bool touched = false;
  for (int i = 0; i < 1500 && !touched; ++i) {
    world.step();
    for (const ContactEvent& e : world.contacts()) touched |= involves(e, own) && involves(e, target);
  }
  EXPECT_TRUE(touched) << arrival.name;
  run(50);
  const glm::vec3 end = world.pose(body).position;
  EXPECT_GT(end.y, 9.9f) << arrival.name << ": fell through the floor";
  EXPECT_LT(end.x, kFar) << arrival.name << ": went through the wall";
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, StaticCellsArrival,
    ::testing::Values(Arrival{"teleported onto the floor", {kFar - 20.0f, 10.6f, kFar}, {}, true, true},
                      Arrival{"dropped from above", {kFar - 20.0f, 40.0f, kFar}, {}, true, true},
                      Arrival{"flying in from the movers at speed", {kFar - 1000.0f, 12.0f, kFar},
                              {60.0f, 0.0f, 0.0f}, false, false}),
    [](const ::testing::TestParamInfo<Arrival>& param) {
      std::string name = param.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// A kinematic body's triggers meet static colliders, so a kinematic body with a
// trigger brings its cells in like a dynamic one; a trigger far out sees a body too.
TEST_F(StaticCells, AFarKinematicBodyWithATriggerSeesAStaticCollider) {
  const glm::vec3 at(kFar, 1.0f, -kFar);
  const ColliderId post = wall(at);
  const BodyId carrier = box(at + glm::vec3(-8.0f, 0.0f, 0.0f), 1.0f, glm::vec3(0.5f), true);
  const ColliderId zone = world.createCollider(colliderDef(BoxShape{glm::vec3(1.0f)}, carrier, {}, true));
  run(2);
  bool entered = false;
  for (int i = 0; i < 200 && !entered; ++i) {
    Pose next = world.pose(carrier);
    next.position.x += 0.1f;
    world.movePose(carrier, next);
    world.step();
    for (const ContactEvent& e : world.contacts())
      entered |= e.kind == ContactKind::TriggerEnter && involves(e, zone) && involves(e, post);
  }
  EXPECT_TRUE(entered);
}

// Moved from far out to beside the mover, disabled and enabled there, destroyed:
// a static collider is in the world exactly while it should be.
TEST_F(StaticCells, AMovedOrSwitchedColliderIsWhereItShouldBe) {
  const ColliderId post = wall({kFar, 3.0f, kFar});
  run(2);
  const Pose beside{{3.0f, 3.0f, 0.0f}};
  world.setColliderPose(post, beside);
  auto overlapsBeside = [&] { return world.sphereOverlapsSolid({3.0f, 3.0f, 0.0f}, 0.3f); };
  run(1);
  EXPECT_TRUE(overlapsBeside());
  world.setColliderEnabled(post, false);
  run(1);
  EXPECT_FALSE(overlapsBeside());
  world.setColliderEnabled(post, true);
  EXPECT_TRUE(overlapsBeside());
  world.setColliderPose(post, Pose{{kFar, 3.0f, -kFar}});
  run(1);
  EXPECT_FALSE(overlapsBeside());
  EXPECT_TRUE(world.sphereOverlapsSolid({kFar, 3.0f, -kFar}, 0.3f));
  world.destroyCollider(post);
  run(1);
  EXPECT_FALSE(world.sphereOverlapsSolid({kFar, 3.0f, -kFar}, 0.3f));
  EXPECT_FALSE(world.raycast({kFar - 10.0f, 3.0f, -kFar}, {kFar + 10.0f, 3.0f, -kFar}));
}

}  // namespace
}  // namespace busline::physics::testing
