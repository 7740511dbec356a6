// The race demand to throttle and brake, as the vehicle input applies it.

#include "platform/physics/vehicle_input_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace busline {
namespace {

struct RuleCase {
  const char* name;
  float race;   // -1..1 as the race controls give it
  float speed;  // m/s, signed
  float throttle;
  float brake;
};

class ContinuousForwardAndReverse : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContinuousForwardAndReverse, GivesThrottleAndBrake) {
  const RuleCase& c = GetParam();
  const float forward = std::max(0.0f, c.race);
  const float reverse = std::max(0.0f, -c.race);
  const ThrottleBrake out = continuousThrottleBrake(forward, reverse, c.speed);
  EXPECT_FLOAT_EQ(out.throttle, c.throttle);
  EXPECT_FLOAT_EQ(out.brake, c.brake);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContinuousForwardAndReverse,
    ::testing::Values(
        // Rolling forwards: forward drives, reverse brakes.
        RuleCase{"ForwardsWhileRollingForwards", 1.0f, 5.0f, 1.0f, 0.0f},
        RuleCase{"ReverseBrakesWhileRollingForwards", -1.0f, 5.0f, 0.0f, 1.0f},
        RuleCase{"HalfReverseHalfBrake", -0.5f, 0.2f, 0.0f, 0.5f},
        RuleCase{"NothingWhileRollingForwards", 0.0f, 5.0f, 0.0f, 0.0f},
        // Standing or rolling backwards: reverse drives backwards.
        RuleCase{"ReverseFromRest", -1.0f, 0.0f, -1.0f, 0.0f},
        RuleCase{"ReverseWhileRollingBackwards", -1.0f, -3.0f, -1.0f, 0.0f},
        RuleCase{"ReverseAtTheThreshold", -1.0f, 0.1f, -1.0f, 0.0f},
        RuleCase{"TinyReverseIsNone", -0.05f, 0.0f, 0.0f, 0.0f},
        // A forward demand brakes a vehicle still rolling backwards first.
        RuleCase{"ForwardsBrakesWhileRollingBackwards", 1.0f, -0.5f, 0.0f, 1.0f},
        RuleCase{"ForwardsAtRest", 1.0f, 0.0f, 1.0f, 0.0f},
        RuleCase{"ForwardsBarelyRollingBack", 0.8f, -0.1f, 0.8f, 0.0f},
        RuleCase{"TinyForwardIsNone", 0.1f, -2.0f, 0.0f, 0.0f},
        RuleCase{"NothingAtRest", 0.0f, 0.0f, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

TEST(DirectForwardAndReverse, ControlTurnsReverseIntoBackwards) {
  EXPECT_FLOAT_EQ(directThrottleBrake(1.0f, 0.0f, false).throttle, 1.0f);
  EXPECT_FLOAT_EQ(directThrottleBrake(0.0f, 0.7f, false).brake, 0.7f);
  EXPECT_FLOAT_EQ(directThrottleBrake(0.0f, 0.7f, false).throttle, 0.0f);
  EXPECT_FLOAT_EQ(directThrottleBrake(0.0f, 0.7f, true).throttle, -0.7f);
  EXPECT_FLOAT_EQ(directThrottleBrake(1.0f, 0.7f, true).brake, 0.0f);
}

}  // namespace
}  // namespace busline
