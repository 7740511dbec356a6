/*
 * Checks the Joystick component inside a scene: simulated fingers press, move and lift at screen
 * points, and the tests compare the axes with the position of the knob object. The axes and the
 * knob have to agree, whether a finger or a script sets them. The finger number ties a move or
 * lift to its press, which lets the stick share the screen with a button.
 */
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

// The stick: 200 units across, so the handle may travel 100 units from the centre.
class JoystickTest : public UiSceneTest {
 protected:
  Joystick& stick() const { return component<Joystick>("Canvas/Stick"); }
  // The position is relative to the stick object, so a knob at rest reads as zero wherever the
  // stick sits on the screen.
  Vec3 knob() const { return object("Canvas/Stick/Knob").localPosition(); }
};

TEST_F(JoystickTest, TheHandleFollowsTheFingerWithinItsRadius) {
  const Vec2 centre = centreOf("Canvas/Stick");
  down(3, centre);
  move(3, centre + Vec2{50, 0});
  EXPECT_FLOAT_EQ(stick().horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick().vertical(), 0.0f);
  EXPECT_FLOAT_EQ(knob().x, 50.0f);

  move(3, centre + Vec2{-300, 400});  // far outside: on the rim, in the finger's direction
  // The finger is 500 units out and the limit is 100, so the handle stops at (-60, 80).
  EXPECT_NEAR(stick().axis("Horizontal"), -0.6f, 1e-5f);
  EXPECT_NEAR(stick().axis("Vertical"), 0.8f, 1e-5f);
  EXPECT_NEAR(knob().y, 80.0f, 1e-3f);
}

TEST_F(JoystickTest, ItSpringsBackWhenTheFingerLifts) {
  const Vec2 centre = centreOf("Canvas/Stick");
  // The press alone moves the handle to the finger; no move event has to follow.
  down(3, centre + Vec2{0, -40});
  EXPECT_FLOAT_EQ(stick().vertical(), -0.4f);
  up(3, centre + Vec2{0, -40});
  EXPECT_FLOAT_EQ(stick().vertical(), 0.0f);
  EXPECT_EQ(knob(), Vec3(0.0f));
}

TEST_F(JoystickTest, ItSpringsBackWhenHidden) {
  const Vec2 centre = centreOf("Canvas/Stick");
  down(3, centre + Vec2{60, 0});
  // The finger is still down here and no lift is sent, so hiding the object has to reset the stick
  // by itself. Otherwise the axis would stay at 0.6.
  object("Canvas/Stick").setActive(false);
  EXPECT_FLOAT_EQ(stick().horizontal(), 0.0f);
}

TEST_F(JoystickTest, TheStickAndAButtonWorkAtOnce) {
  const Vec2 centre = centreOf("Canvas/Stick");
  down(1, centre);
  down(2, centreOf("Canvas/LeftButton"));
  move(1, centre + Vec2{100, 0});
  EXPECT_FLOAT_EQ(stick().horizontal(), 1.0f);
  EXPECT_EQ(component<Button>("Canvas/LeftButton").look(), SelectableLook::Pressed);
  up(2, centreOf("Canvas/LeftButton"));
  EXPECT_FLOAT_EQ(stick().horizontal(), 1.0f) << "lifting the other finger leaves the stick held";
  // The button's click is recorded when its own finger lifts, although the stick's finger is still
  // down.
  EXPECT_EQ(calls(), std::vector<std::string>{"Left"});
}

TEST_F(JoystickTest, AScriptCanHoldTheStickThroughItsAxes) {
  const FieldInfo* horizontal = stick().classInfo()->findField("Horizontal");
  ASSERT_NE(horizontal, nullptr);
  // No finger is involved. The two frames that follow show that the value outlasts the per-frame
  // update and is not pulled back to the centre until the script writes zero.
  horizontal->set(stick(), Value(-1.0f));
  frame();
  frame();
  EXPECT_FLOAT_EQ(stick().horizontal(), -1.0f);
  EXPECT_FLOAT_EQ(knob().x, -100.0f);
  horizontal->set(stick(), Value(0.0f));
  EXPECT_FLOAT_EQ(stick().horizontal(), 0.0f);
}

}  // namespace
}  // namespace busline::test
