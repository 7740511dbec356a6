/*
 * Checks the joystick's arithmetic with no scene around it: finger positions go in through press,
 * drag and release, time goes in through advance, and axes come out as fractions of the radius. A
 * press has to come before a drag for the drag to count. The radius is 80 units throughout, so an
 * offset of 40 reads as 0.5.
 */
#include "platform/ui/joystick_motion.h"

#include <gtest/gtest.h>

namespace busline::ui {
namespace {

TEST(JoystickMotion, TheHandleFollowsTheFingerWithinItsRadius) {
  struct Case {
    const char* name;
    Vec2 finger;
    Vec2 expectedAxes;
  };
  // The far up-left finger is 100 units out. Cutting that to the radius of 80 along the same line
  // gives (-48, 64), which reads as -0.6 and 0.8.
  const Case cases[] = {
      {"centre", {0, 0}, {0, 0}},
      {"half right", {40, 0}, {0.5f, 0}},
      {"full up", {0, 80}, {0, 1}},
      {"far right stops at the rim", {300, 0}, {1, 0}},
      {"far up-left keeps its direction", {-60, 80}, {-0.6f, 0.8f}},
      {"down-left inside", {-20, -40}, {-0.25f, -0.5f}},
  };
  for (const Case& c : cases) {
    JoystickMotion stick(JoystickSettings{80.0f});
    stick.press({0, 0});
    stick.drag(c.finger);
    EXPECT_NEAR(stick.horizontal(), c.expectedAxes.x, 1e-5f) << c.name;
    EXPECT_NEAR(stick.vertical(), c.expectedAxes.y, 1e-5f) << c.name;
  }
}

TEST(JoystickMotion, ReleasedItSnapsBackToTheCentre) {
  JoystickMotion stick(JoystickSettings{80.0f});
  stick.press({30, 30});
  stick.drag({80, 0});
  EXPECT_FLOAT_EQ(stick.horizontal(), 1.0f);
  stick.release();
  EXPECT_FALSE(stick.isHeld());
  // With the default return speed the handle is back at once; no advance call is needed.
  EXPECT_EQ(stick.axes(), Vec2(0.0f));
}

TEST(JoystickMotion, WithAReturnSpeedItSpringsBackOverTime) {
  JoystickSettings settings{80.0f};
  settings.returnSpeed = 160.0f;  // units per second: from the rim in half a second
  JoystickMotion stick(settings);
  stick.press({80, 0});
  stick.release();
  // A quarter second at 160 units per second covers 40 of the 80 units, leaving half.
  stick.advance(0.25f);
  EXPECT_NEAR(stick.horizontal(), 0.5f, 1e-5f);
  // This step could cover 48 units with 40 left to go, so it has to stop at the centre and not
  // overshoot to the other side.
  stick.advance(0.3f);
  EXPECT_EQ(stick.axes(), Vec2(0.0f)) << "the last step lands exactly on the centre";
}

TEST(JoystickMotion, WhileHeldTimeDoesNotMoveTheHandle) {
  JoystickSettings settings{80.0f};
  settings.returnSpeed = 160.0f;
  JoystickMotion stick(settings);
  stick.press({40, 0});
  stick.advance(1.0f);
  EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
}

TEST(JoystickMotion, DraggingWithoutAPressDoesNothing) {
  JoystickMotion stick(JoystickSettings{80.0f});
  stick.drag({40, 40});
  EXPECT_EQ(stick.axes(), Vec2(0.0f));
}

TEST(JoystickMotion, ASingleAxisJoystickIgnoresTheOtherDirection) {
  JoystickSettings settings{80.0f};
  settings.axes = JoystickAxes::HorizontalOnly;
  JoystickMotion stick(settings);
  // This point is about 80.6 units out, just past the rim. The horizontal axis still reads exactly
  // 0.5, so the vertical part has to be dropped before the radius limit is applied; the other
  // order would give about 0.496.
  stick.press({40, 70});
  EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick.vertical(), 0.0f);
}

TEST(JoystickMotion, SmallMovesInsideTheDeadZoneReadAsCentre) {
  JoystickSettings settings{80.0f};
  settings.deadZone = 0.2f;
  JoystickMotion stick(settings);
  // The offset is about 11.3 units long, or 0.14 of the radius, which is under the dead zone of
  // 0.2.
  stick.press({8, 8});
  EXPECT_EQ(stick.axes(), Vec2(0.0f));
  stick.drag({40, 0});
  // Outside the dead zone the reading is not stretched to start from zero: 40 / 80 stays 0.5 and
  // does not become 0.375.
  EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
}

}  // namespace
}  // namespace busline::ui
