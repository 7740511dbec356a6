// Trigger reports of the Bullet world: who sees whom, and what disabling,
// destroying and switching do to a pair inside a trigger.

#include <functional>
#include <string>

#include "world_fixture.h"

namespace busline::physics::testing {
namespace {

// What passes through a static trigger 4 m deep, at 5 m/s along z.
enum class Visitor { Dynamic, Kinematic, StaticSolid, TriggerOnDynamicBody, StaticTrigger };

// A pair needs a body on at least one side to be reported, so the two bodiless visitors must give
// no events.
struct PassCase {
  const char* name;
  Visitor visitor;
  bool reported;  // a body on at least one side
};

// Sends each kind of visitor along the same path, so that differences in the reports come from its
// kind and not its motion.
class TriggerPass : public WorldFixture, public ::testing::WithParamInterface<PassCase> {
 protected:
  // Returns the visitor's collider and a mover called before each step.
  std::pair<ColliderId, std::function<void(int)>> makeVisitor(Visitor kind) {
    // At 5 m/s, 150 steps cover 15 m, from z = -6 to 9. The visitor starts clear of the trigger
    // and leaves it well before the end.
    const glm::vec3 start(0.0f, 0.0f, -6.0f);
    const glm::vec3 velocity(0.0f, 0.0f, 5.0f);
    switch (kind) {
      case Visitor::Dynamic:
      case Visitor::TriggerOnDynamicBody: {
        BodyDef def;
        def.pose.position = start;
        def.useGravity = false;
        const BodyId body = world.createBody(def);
        const ColliderId c =
            world.createCollider(colliderDef(BoxShape{}, body, {}, kind == Visitor::TriggerOnDynamicBody));
        world.setVelocity(body, velocity);
        // A dynamic body is carried by its velocity, so its mover has nothing to do.
        return {c, [](int) {}};
      }
      case Visitor::Kinematic: {
        const BodyId body = box(start, 1.0f, glm::vec3(0.5f), true);
        // The mover runs before the step, so it gives the pose due at that step's end: step 0
        // gives z = -5.9. Values are captured by copy because the lambda outlives this function.
        return {lastCollider, [this, body, start, velocity](int step) {
                  world.movePose(body, Pose{start + velocity * (kFixedStep * static_cast<float>(step + 1))});
                }};
      }
      case Visitor::StaticSolid:
      case Visitor::StaticTrigger: {
        const ColliderId c = world.createCollider(colliderDef(BoxShape{}, {}, Pose{start}, kind == Visitor::StaticTrigger));
        // Without a body there is no velocity to set, so the collider itself is placed anew before
        // each step.
        return {c, [this, c, start, velocity](int step) {
                  world.setColliderPose(c, Pose{start + velocity * (kFixedStep * static_cast<float>(step + 1))});
                }};
      }
    }
    return {};
  }
};

TEST_P(TriggerPass, EnterStayExitOncePerPass) {
  const PassCase& c = GetParam();
  const ColliderId trigger = staticTrigger(glm::vec3(0.0f));
  auto [visitor, move] = makeVisitor(c.visitor);
  std::vector<ContactEvent> events;
  for (int i = 0; i < 150; ++i) {
    move(i);
    world.step();
    for (const ContactEvent& e : world.contacts()) {
      // Checked for every report, so a stray pair fails here even if the totals below happen to
      // fit.
      EXPECT_TRUE(involves(e, trigger) && involves(e, visitor));
      events.push_back(e);
    }
  }
  if (!c.reported) {
    EXPECT_TRUE(events.empty());
    return;
  }
  EXPECT_EQ(count(events, ContactKind::TriggerEnter), 1);
  EXPECT_EQ(count(events, ContactKind::TriggerExit), 1);
  EXPECT_EQ(count(events, ContactKind::CollisionEnter), 0);
  // Overlapping while the 1 m box's centre is within 2.5 m of the trigger's:
  // 5 m at 0.1 m a step is about 50 steps, the first of them the enter.
  EXPECT_NEAR(count(events, ContactKind::TriggerStay), 49, 2);
  EXPECT_EQ(events.front().kind, ContactKind::TriggerEnter);
  EXPECT_EQ(events.back().kind, ContactKind::TriggerExit);
}

INSTANTIATE_TEST_SUITE_P(
    Visitors, TriggerPass,
    ::testing::Values(PassCase{"DynamicBody", Visitor::Dynamic, true},
                      PassCase{"KinematicBody", Visitor::Kinematic, true},
                      PassCase{"TriggerOnABody", Visitor::TriggerOnDynamicBody, true},
                      PassCase{"StaticSolidIsNotReported", Visitor::StaticSolid, false},
                      PassCase{"StaticTriggerIsNotReported", Visitor::StaticTrigger, false}),
    [](const ::testing::TestParamInfo<PassCase>& p) { return std::string(p.param.name); });

// A body resting inside a trigger, and what ends or keeps its pair.
class InsideTrigger : public WorldFixture {
 protected:
  // The trigger spans y from -1 to 3, so it holds the box and also cuts into the road. That static
  // pair must stay silent. The first steps use up the enter, so each test begins with the pair
  // already inside.
  void SetUp() override {
    ground();
    trigger = staticTrigger(glm::vec3(0.0f, 1.0f, 0.0f));
    body = box(glm::vec3(0.0f, 0.5f, 0.0f));
    solid = lastCollider;
    const auto first = run(5);
    ASSERT_EQ(count(first, ContactKind::TriggerEnter), 1);
  }
  // Counts reports that concern the trigger, leaving out contacts of the box with the road.
  int triggerReports(const std::vector<ContactEvent>& events, ContactKind kind) {
    int n = 0;
    for (const ContactEvent& e : events) n += e.kind == kind && involves(e, trigger) ? 1 : 0;
    return n;
  }

  ColliderId trigger;
  BodyId body;
  ColliderId solid;
};

TEST_F(InsideTrigger, StaysEveryStep) {
  const auto events = run(10);
  // One stay per step, with no gap and no doubling.
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerStay), 10);
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerExit), 0);
}

// Disabling drops the pair without an exit, so code that waits for one to clean up will not get
// it. Enabling starts the pair afresh.
TEST_F(InsideTrigger, DisabledColliderEndsSilentlyAndReentersWhenEnabled) {
  world.setColliderEnabled(solid, false);
  auto events = run(5);
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerExit), 0);
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerStay), 0);
  world.setColliderEnabled(solid, true);
  // The first step gives the enter and the second the stay, so an enter never comes with a stay in
  // the same step.
  events = run(2);
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerEnter), 1);
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerStay), 1);
}

TEST_F(InsideTrigger, DisabledTriggerEndsSilentlyAndReentersWhenEnabled) {
  world.setColliderEnabled(trigger, false);
  // The box still rests on the road here, so the empty result also shows that lasting solid
  // contact is not reported.
  EXPECT_EQ(run(5).size(), 0u);
  world.setColliderEnabled(trigger, true);
  EXPECT_EQ(triggerReports(run(1), ContactKind::TriggerEnter), 1);
}

TEST_F(InsideTrigger, DestroyedColliderEndsSilently) {
  world.destroyCollider(solid);
  EXPECT_EQ(run(3).size(), 0u);
  EXPECT_FALSE(world.alive(solid));
}

TEST_F(InsideTrigger, DisabledBodyEndsSilentlyAndReenters) {
  world.setBodyEnabled(body, false);
  EXPECT_EQ(run(3).size(), 0u);
  world.setBodyEnabled(body, true);
  // The box meets the road again as well, which is why the trigger's reports are counted and not
  // the whole list.
  EXPECT_EQ(triggerReports(run(1), ContactKind::TriggerEnter), 1);
}

// Neither switch may break the pair or cost a step: 3 stays while kinematic and 3 after it add up
// to 6.
TEST_F(InsideTrigger, KinematicSwitchKeepsThePair) {
  world.setKinematic(body, true);
  auto events = run(3);
  world.setKinematic(body, false);
  const auto more = run(3);
  events.insert(events.end(), more.begin(), more.end());
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerStay), 6);
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerEnter), 0);
  EXPECT_EQ(triggerReports(events, ContactKind::TriggerExit), 0);
}

// Moving away is a real departure, unlike disabling or destroying, so it does give an exit, and
// just one over two steps.
TEST_F(InsideTrigger, TeleportedOutGivesExit) {
  world.setPose(body, Pose{{20.0f, 0.5f, 0.0f}});
  EXPECT_EQ(triggerReports(run(2), ContactKind::TriggerExit), 1);
}

TEST_F(WorldFixture, TriggerOnABodySeesStaticGroundAndIgnoresItsOwnBody) {
  const ColliderId floor = ground();
  const BodyId body = box(glm::vec3(0.0f, 0.5f, 0.0f));
  // The feet reach from y = -0.2 to 0.2, so they overlap both the road and the lower part of their
  // own body's box. The second overlap must be left out.
  const ColliderId feet =
      world.createCollider(colliderDef(BoxShape{{0.6f, 0.2f, 0.6f}}, body, Pose{{0.0f, -0.5f, 0.0f}}, true));
  const auto events = run(10);
  int feetOnFloor = 0;
  for (const ContactEvent& e : events) {
    EXPECT_FALSE(involves(e, feet) && involves(e, lastCollider)) << "a body's trigger against its own collider";
    feetOnFloor += e.kind == ContactKind::TriggerEnter && involves(e, feet) && involves(e, floor) ? 1 : 0;
  }
  EXPECT_EQ(feetOnFloor, 1);
}

TEST_F(WorldFixture, SleepingBodyInsideATriggerStillStays) {
  ground();
  const ColliderId trigger = staticTrigger(glm::vec3(0.0f, 1.0f, 0.0f));
  const BodyId body = box(glm::vec3(0.0f, 0.5f, 0.0f));
  // Long enough to fall asleep. Bullet stops simulating sleeping bodies, yet the pair must go on
  // reporting one stay a step.
  run(200);
  ASSERT_TRUE(world.isSleeping(body));
  const auto events = run(3);
  ASSERT_EQ(events.size(), 3u);
  for (const ContactEvent& e : events) {
    EXPECT_EQ(e.kind, ContactKind::TriggerStay);
    EXPECT_TRUE(involves(e, trigger));
  }
}

}  // namespace
}  // namespace busline::physics::testing
