/*
 * Checks which steering controls a stored choice brings up, and how the on-screen wheel turns
 * finger movement into an angle and into the bus's steering input. The first fixture runs one
 * level start for each choice; the second stores the wheel choice before loading the level. Most
 * wheel tests call press, drag and release directly with points measured from the wheel's centre,
 * while one sends finger events through the input system. After a change of angle a frame has to
 * run before the bus sees it.
 */
#include <array>
#include <cmath>

#include "city/gameplay_script.h"
#include "city/steering_wheel.h"
#include "city_fixture.h"
#include "platform/input.h"
#include "platform/physics/vehicle_input.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

// Shown: left button, right button, wheel.
using SteeringShown = std::array<bool, 3>;

struct SchemeCase {
  int controls;  // 0: never chosen
  SteeringShown shown;
};

class SteeringScheme : public CityFixture, public ::testing::WithParamInterface<SchemeCase> {
 protected:
  SteeringShown steeringShown() {
    // The first three entries of GameButtons must stay in this order, since the expected values
    // are compared by position.
    const auto& controls = component<GameplayScript>("GameManager").GameButtons;
    return {controls[0]->activeSelf(), controls[1]->activeSelf(), controls[2]->activeSelf()};
  }
};

// Level start, the end of the countdown and re-showing the controls all give
// the player the same steering for the same stored choice.
TEST_P(SteeringScheme, IsTheSameAtStartAfterTheCountdownAndWhenReshown) {
  const SchemeCase c = GetParam();
  // For 0 the key is left unwritten, so that case covers a player who has no stored choice.
  if (c.controls != 0) keys::Controls.write(store(), c.controls);
  load("Level1");
  EXPECT_EQ(steeringShown(), c.shown) << "at level start";

  tap("Canvas/ObjectiveDialog/Panel/OkButton");
  runSeconds(6.5f, kCoarseFrame);
  ASSERT_TRUE(GameplayScript::isGameStarted);
  EXPECT_EQ(steeringShown(), c.shown) << "after the countdown";
  auto& level = component<GameplayScript>("GameManager");
  EXPECT_FALSE(level.GameButtons[GameplayScript::kHiddenAfterCountdown]->activeSelf());
  // The entries between the steering controls and the one hidden by the countdown are shown
  // whichever steering was chosen.
  for (size_t i = 3; i < GameplayScript::kHiddenAfterCountdown; ++i) EXPECT_TRUE(level.GameButtons[i]->activeSelf()) << i;

  level.HideGameButtons();
  for (const auto& control : level.GameButtons) EXPECT_FALSE(control->activeSelf());
  // Hiding switched off every control, so showing them must pick the steering by the stored choice
  // again and not simply turn everything on.
  level.ShowGameButtons();
  EXPECT_EQ(steeringShown(), c.shown) << "shown again";
}

// The scene lays out the two buttons; a stored choice replaces them.
INSTANTIATE_TEST_SUITE_P(Schemes, SteeringScheme,
                         ::testing::Values(SchemeCase{0, {true, true, false}}, SchemeCase{1, {true, true, false}},
                                           SchemeCase{2, {false, false, true}}),
                         [](const auto& instance) { return "Controls" + std::to_string(instance.param.controls); });

class SteeringWheelInLevel1 : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    keys::Controls.write(store(), 2);
    load("Level1");
    runFrames(1);
  }
  SteeringWheel& wheel() { return component<SteeringWheel>("Canvas/Steering"); }
  // Offsets count y upwards, so (0, 100) is a point straight above the centre.
  Vec2 around(float x, float y) { return wheel().centre() + Vec2(x, y); }
  float busSteerDemand() { return component<VehicleInput>("Cars/#0").MySteerInput; }
};

TEST_F(SteeringWheelInLevel1, DraggingAcrossTheTopTurnsItRight) {
  wheel().press(around(-50, 100));
  for (int i = -4; i <= 5; ++i) wheel().drag(around(10.0f * i, 100));
  const float expected = 2.0f * glm::degrees(std::atan(0.5f));  // from 26.6 degrees left of up to 26.6 right
  EXPECT_NEAR(wheel().wheelAngle, expected, 0.5f);
  EXPECT_TRUE(wheel().isHeld());
  runFrames(1);
  // The angle is scaled by the wheel's 200 degree limit: about 53.1 degrees gives a demand near
  // 0.27.
  EXPECT_NEAR(busSteerDemand(), wheel().wheelAngle / 200.0f, 1e-4f);
  // A turn to the right is a negative rotation about z, read back in the range 0 to 360: 53.1
  // degrees shows as about 306.9.
  EXPECT_NEAR(at("Canvas/Steering/WheelPicture").localEulerAngles().z, 360.0f - wheel().wheelAngle, 0.01f);
}

// A real finger on the screen, through the wheel's own pointer handlers.
TEST_F(SteeringWheelInLevel1, AFingerDraggedAcrossTheTopOnScreenTurnsItRight) {
  tap("Canvas/ObjectiveDialog/Panel/OkButton");  // the dialog covers the screen
  runSeconds(6.5f, kCoarseFrame);
  ASSERT_TRUE(shown("Canvas/Steering"));
  // Finger points are on the reference screen, y down from the top.
  const Vec2 centre = wheel().centre();
  // The wheel's y runs up and the finger's runs down, so the height is flipped against the
  // reference screen. Each event gets its own frame, so the wheel handles it before the next one
  // arrives.
  auto finger = [&](FingerPhase phase, float dx) {
    engine_.input().addFingerEvent({1, phase, {centre.x + dx, Input::kReferenceScreen.y - (centre.y + 100.0f)}});
    runFrames(1);
  };
  finger(FingerPhase::Down, -50.0f);
  ASSERT_TRUE(wheel().isHeld());
  for (int i = -4; i <= 5; ++i) finger(FingerPhase::Move, 10.0f * i);
  EXPECT_NEAR(wheel().wheelAngle, 2.0f * glm::degrees(std::atan(0.5f)), 1.0f);
  finger(FingerPhase::Up, 50.0f);
  EXPECT_FALSE(wheel().isHeld());
}

TEST_F(SteeringWheelInLevel1, NearTheCentreTheFingerTurnsNothing) {
  // These points are all within 16 units of the centre. Going by direction alone, the first drag
  // would be a turn of about 143 degrees, so an angle of 0 shows that movement this close is
  // ignored.
  wheel().press(around(-15, 5));
  wheel().drag(around(15, 5));
  wheel().drag(around(10, -12));
  EXPECT_FLOAT_EQ(wheel().wheelAngle, 0.0f);
}

TEST_F(SteeringWheelInLevel1, NeverTurnsBeyondItsLimit) {
  // The press is at about 5 degrees right of the top, where the first drag also lands, so the turn
  // starts without a jump. Three rounds in 10 degree steps add up to 1070 degrees, far beyond the
  // limit of 200.
  wheel().press(around(8.7f, 100));
  for (int turn = 0; turn < 3; ++turn) {
    for (int step = 0; step < 36; ++step) {
      const float a = glm::radians(5.0f + 10.0f * step);  // clockwise round the rim
      wheel().drag(around(100 * std::sin(a), 100 * std::cos(a)));
    }
  }
  EXPECT_FLOAT_EQ(wheel().wheelAngle, 200.0f);
  runFrames(1);
  EXPECT_FLOAT_EQ(busSteerDemand(), 1.0f);
}

TEST_F(SteeringWheelInLevel1, ReleasedItReturnsToCentreAtItsSpeed) {
  // The angle is set directly, and pressing without dragging leaves it alone. To be above 0 but
  // under 15 after 0.70 s and at 0 after 0.76 s, a steady return must run at roughly 197 to 214
  // degrees a second. The exact 0 at the end shows that it does not swing past the centre.
  wheel().wheelAngle = 150.0f;
  wheel().press(around(0, 100));
  wheel().release(around(0, 100));
  EXPECT_FALSE(wheel().isHeld());
  runSeconds(0.70f);
  EXPECT_GT(wheel().wheelAngle, 0.0f);
  EXPECT_LT(wheel().wheelAngle, 15.0f);
  runSeconds(0.06f);
  EXPECT_EQ(wheel().wheelAngle, 0.0f);
}

}  // namespace
}  // namespace busline::test
