/*
 * Checks handlers that code attaches to one object's press, drag and release events. The fixture
 * registers three handlers on the wheel with the scene's probe as their owner, and each appends
 * what it was told to one list, so a test can compare kinds, positions and order together. The
 * owner ties the handlers to a lifetime: once it is destroyed they fall silent.
 */
#include <gmock/gmock.h>

#include "platform/object.h"
#include "platform/ui/pointer_events.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

using ::testing::ElementsAre;

// A steering wheel's use of the wheel picture: press, turn and release handlers added in code.
class PointerEventsTest : public UiSceneTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first because the lookups below depend on its scene.
    UiSceneTest::SetUp();
    owner = object("Probe").getComponent<UiProbe>();
    PointerEvents& wheel = PointerEvents::on(object("Canvas/Wheel"));
    wheel.addPointerDownHandler(*owner, [this](const PointerData& p) { seen.push_back({"down", p.position}); });
    wheel.addDragHandler(*owner, [this](const PointerData& p) { seen.push_back({"drag", p.position}); });
    wheel.addPointerUpHandler(*owner, [this](const PointerData& p) { seen.push_back({"up", p.position}); });
  }

  struct Seen {
    std::string what;
    Vec2 at;
    // The defaulted comparison is what lets ElementsAre match entries; positions have to be
    // exactly equal.
    bool operator==(const Seen&) const = default;
  };
  UiProbe* owner = nullptr;
  std::vector<Seen> seen;
};

TEST_F(PointerEventsTest, HandlersSeeTheFingerGoDownMoveAndLiftInScreenPoints) {
  const Vec2 c = centreOf("Canvas/Wheel");
  down(4, c + Vec2{0, 60});
  move(4, c + Vec2{30, 55});
  move(4, c + Vec2{400, 0});  // off the wheel, still its finger
  up(4, c + Vec2{400, 0});
  EXPECT_THAT(seen, ElementsAre(Seen{"down", c + Vec2{0, 60}}, Seen{"drag", c + Vec2{30, 55}},
                                Seen{"drag", c + Vec2{400, 0}}, Seen{"up", c + Vec2{400, 0}}));
}

TEST_F(PointerEventsTest, OnlyOneHandlerSetIsAddedToAnObject) {
  // SetUp has already called on for this object, so this call has to hand back the existing
  // component and not add a second one.
  EXPECT_EQ(&PointerEvents::on(object("Canvas/Wheel")), object("Canvas/Wheel").getComponent<PointerEvents>());
  EXPECT_EQ(object("Canvas/Wheel").getComponents<PointerEvents>().size(), 1u);
}

TEST_F(PointerEventsTest, SceneBoundListenersRunBeforeHandlersAddedInCode) {
  PointerEvents& wheel = *object("Canvas/Wheel").getComponent<PointerEvents>();
  // The binding calls Left on the probe, which notes the name in the same calls list that the code
  // handler appends to. One list therefore shows which ran first.
  wheel.onPointerDown.bind({Ref<Component>(owner), "Left", {}});
  wheel.addPointerDownHandler(*owner, [this](const PointerData&) { owner->calls.emplace_back("code"); });
  tap("Canvas/Wheel");
  EXPECT_THAT(calls(), ElementsAre("Left", "code"));
}

TEST_F(PointerEventsTest, HandlersOfADestroyedOwnerAreNotCalled) {
  engine->destroy(owner);
  // The frame lets the destruction take effect before the tap. From here on owner must not be
  // used, so the test looks at seen alone.
  frame();
  tap("Canvas/Wheel");
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace busline::test
