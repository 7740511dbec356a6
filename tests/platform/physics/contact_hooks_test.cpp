// Trigger and collision hooks of the physics components: who is told, with
// which tag, and what hiding, disabling and destroying do inside a trigger.

#include <string>

#include "physics_scene.h"

namespace busline::test {
namespace {

// The ways a collider can enter the zone: on a body moved by velocity, on a kinematic body moved
// through its transform, on a child of the body, or as a trigger itself.
enum class Visitor { DynamicBody, KinematicMovedByTransform, ChildColliderOfABody, TriggerOnABody };

struct PassCase {
  const char* name;
  Visitor visitor;
};

class TriggerPass : public PhysicsScene, public ::testing::WithParamInterface<PassCase> {
 protected:
  // The object whose collider touches the zone; `bodyObject` gets the body.
  GameObject* makeVisitor(Visitor kind, GameObject*& bodyObject) {
    // Six metres short of the zone's centre. The zone reaches 2 m from its centre and the
    // visitor's 1 m box adds 0.5 m, so they first touch near z = -2.5 and the test starts well
    // outside.
    const Vec3 start(0.0f, 0.0f, -6.0f);
    bodyObject = object("Bus", start, "Player");
    auto* body = bodyObject->addComponent<RigidBody>();
    // Nothing lies beneath the visitor, so gravity would pull it down out of the zone's path.
    body->setUseGravity(false);
    bodyObject->addComponent<ContactProbe>();
    GameObject* touching = bodyObject;
    // The child carries a tag of its own, so the reports show whether the zone was told about the
    // collider's object or about the body's, which is tagged Player.
    if (kind == Visitor::ChildColliderOfABody) touching = object("Shell", start, "sitcar", bodyObject);
    auto* box = touching->addComponent<BoxCollider>();
    if (kind == Visitor::TriggerOnABody) box->setIsTrigger(true);
    // The body's object already has a probe; this adds a second one just when the collider sits on
    // another object, so both can be asked what they heard.
    if (touching != bodyObject) touching->addComponent<ContactProbe>();
    if (kind == Visitor::KinematicMovedByTransform) {
      body->setIsKinematic(true);
    } else {
      // 5 m/s is 0.1 m per step of 0.02 s, the same pace at which the test moves the kinematic
      // body, so all the cases can share one set of expected counts.
      body->setVelocity(Vec3(0.0f, 0.0f, 5.0f));
    }
    return touching;
  }
};

TEST_P(TriggerPass, BothSidesHearEnterStayAndExitWithTheOtherTag) {
  const PassCase& c = GetParam();
  GameObject* stop = zone("Stop", Vec3(0.0f), Vec3(4.0f), "checkpoint");
  GameObject* bodyObject = nullptr;
  GameObject* touching = makeVisitor(c.visitor, bodyObject);
  // 150 steps of 0.1 m cover 15 m, from z = -6 to about 9, which is clear of the zone on the far
  // side.
  for (int i = 0; i < 150; ++i) {
    if (c.visitor == Visitor::KinematicMovedByTransform) bodyObject->translate(Vec3(0.0f, 0.0f, 0.1f));
    steps(1);
  }
  EXPECT_GT(bodyObject->position().z, 8.0f) << "passed right through";
  const std::string tag = touching->tag();
  ContactProbe* zoneProbe = probe(stop);
  EXPECT_EQ(zoneProbe->count("enter " + tag), 1);
  EXPECT_EQ(zoneProbe->count("exit " + tag), 1);
  // The overlap runs from z = -2.5 to 2.5, which is 5 m or 50 steps. The first of them reports
  // enter, so 49 stays are left, give or take a step at the edges.
  EXPECT_NEAR(zoneProbe->count("stay " + tag), 49, 2);
  // With enter first and exit last, no stay can have come before the one or after the other.
  EXPECT_EQ(zoneProbe->heard.front(), "enter " + tag);
  EXPECT_EQ(zoneProbe->heard.back(), "exit " + tag);
  // The touching collider's object and its body's object hear it too.
  EXPECT_EQ(probe(touching)->count("enter checkpoint"), 1);
  EXPECT_EQ(probe(touching)->count("exit checkpoint"), 1);
  EXPECT_EQ(probe(bodyObject)->count("enter checkpoint"), 1);
  EXPECT_EQ(probe(bodyObject)->count("exit checkpoint"), 1);
}

INSTANTIATE_TEST_SUITE_P(Visitors, TriggerPass,
                         ::testing::Values(PassCase{"DynamicBody", Visitor::DynamicBody},
                                           PassCase{"KinematicMovedByTransform", Visitor::KinematicMovedByTransform},
                                           PassCase{"ChildColliderOfABody", Visitor::ChildColliderOfABody},
                                           PassCase{"TriggerOnABody", Visitor::TriggerOnABody}),
                         [](const ::testing::TestParamInfo<PassCase>& p) { return std::string(p.param.name); });

// Ways of leaving a trigger that report no exit, and how each comes back.
enum class Leave { DisableCollider, HideObject, DisableRigidBody, DestroyObject };

struct LeaveCase {
  const char* name;
  Leave leave;
  bool comesBack;  // undone, it reports enter afresh
};

class LeaveInside : public PhysicsScene, public ::testing::WithParamInterface<LeaveCase> {};

// The bus is put out of the zone without moving, and then, where it can be, put back. Since the
// probe keeps what it heard for the whole test, each check compares running totals.
TEST_P(LeaveInside, EndsSilentlyAndEntersAfreshWhenBack) {
  const LeaveCase& c = GetParam();
  road();
  GameObject* stop = zone("Stop", Vec3(0.0f, 1.0f, 0.0f), Vec3(4.0f), "checkpoint");
  // The crate's lower face is at y = 0, so it rests on the road from the start, inside a zone that
  // spans y = -1 to 3.
  GameObject* bus = crate("Bus", Vec3(0.0f, 0.5f, 0.0f), "Player");
  steps(5);
  ASSERT_EQ(probe(stop)->count("enter Player"), 1);
  switch (c.leave) {
    case Leave::DisableCollider: bus->getComponent<BoxCollider>()->setEnabled(false); break;
    case Leave::HideObject: bus->setActive(false); break;
    case Leave::DisableRigidBody: bus->getComponent<RigidBody>()->setEnabled(false); break;
    // The pointer must not be used after this. The case has comesBack set to false, so the test
    // returns before the second switch would touch the bus.
    case Leave::DestroyObject: engine().destroy(bus); break;
  }
  steps(5);
  EXPECT_EQ(probe(stop)->count("exit Player"), 0);
  // The stays heard before leaving are still in the list, so silence is measured as no growth over
  // three more steps, not as a count of zero.
  const int staysBefore = probe(stop)->count("stay Player");
  steps(3);
  EXPECT_EQ(probe(stop)->count("stay Player"), staysBefore) << "no stays once gone";
  if (!c.comesBack) return;
  switch (c.leave) {
    case Leave::DisableCollider: bus->getComponent<BoxCollider>()->setEnabled(true); break;
    case Leave::HideObject: bus->setActive(true); break;
    case Leave::DisableRigidBody: bus->getComponent<RigidBody>()->setEnabled(true); break;
    case Leave::DestroyObject: break;
  }
  steps(2);
  // One enter from the first arrival and one from the return.
  EXPECT_EQ(probe(stop)->count("enter Player"), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveInside,
                         ::testing::Values(LeaveCase{"DisableCollider", Leave::DisableCollider, true},
                                           LeaveCase{"HideObject", Leave::HideObject, true},
                                           LeaveCase{"DisableRigidBody", Leave::DisableRigidBody, true},
                                           LeaveCase{"DestroyObject", Leave::DestroyObject, false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsScene, HiddenObjectInsideATriggerHearsNothing) {
  road();
  zone("Stop", Vec3(0.0f, 1.0f, 0.0f), Vec3(4.0f), "checkpoint");
  GameObject* bus = crate("Bus", Vec3(0.0f, 0.5f, 0.0f), "Player");
  GameObject* listener = object("Listener", Vec3(0.0f), "Untagged", bus);
  // The component is disabled while its object stays active, so this covers the probe's own
  // switch.
  listener->addComponent<ContactProbe>()->setEnabled(false);
  steps(5);
  EXPECT_TRUE(probe(listener)->heard.empty()) << "a disabled component gets no hooks";
  // The bus's own probe heard the zone during the same steps, so the listener's silence is not for
  // want of a contact.
  EXPECT_GE(probe(bus)->count("stay checkpoint"), 3);
}

// The crate falls 2.5 m before its lower face meets the road. The 100 steps last 2 s, which leaves
// time for it to lie there, and resting contact must not add further hits.
TEST_F(PhysicsScene, CollisionEnterOnceWithTheOtherTagAndPoint) {
  road();
  GameObject* bus = crate("Bus", Vec3(2.0f, 3.0f, 1.0f), "Player");
  steps(100);
  ContactProbe* p = probe(bus);
  EXPECT_EQ(p->count("hit Ground"), 1);
  EXPECT_EQ(p->heard.size(), 1u);
  EXPECT_NEAR(p->lastHit.point.y, 0.0f, 0.05f);
  // The reported point may lie anywhere under the crate, so x may differ by half its width, 0.5 m,
  // and a little more.
  EXPECT_NEAR(p->lastHit.point.x, 2.0f, 0.51f);
  EXPECT_GT(p->lastHit.normal.y, 0.9f) << "from the road towards the crate";
  EXPECT_EQ(p->lastHit.gameObject->name(), "Road");
}

// The centres start 4 m apart and the boxes take up 1 m of that, so A closes a gap of 3 m at 4 m/s
// in 0.75 s, about 38 of the 60 steps. Without gravity both stay at the same height and meet face
// to face.
TEST_F(PhysicsScene, TwoBodiesBothHearTheirCollision) {
  GameObject* a = crate("A", Vec3(-2.0f, 5.0f, 0.0f), "Player");
  GameObject* b = crate("B", Vec3(2.0f, 5.0f, 0.0f), "traffic");
  for (GameObject* o : {a, b}) o->getComponent<RigidBody>()->setUseGravity(false);
  a->getComponent<RigidBody>()->setVelocity(Vec3(4.0f, 0.0f, 0.0f));
  steps(60);
  EXPECT_EQ(probe(a)->count("hit traffic"), 1);
  EXPECT_EQ(probe(b)->count("hit Player"), 1);
}

}  // namespace
}  // namespace busline::test
