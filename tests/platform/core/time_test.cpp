// Game time: the time scale stretches frame time and fixed steps; real time
// does not stretch; long frames are capped.

#include <gtest/gtest.h>

#include "platform/time.h"

namespace busline {
namespace {

// A scale with what one second of real time should give under it. The step counts follow from a
// fixed step of 0.02 s: scale 0.5 leaves 0.5 s of game time, which holds 25 steps.
struct ScaleCase {
  float scale;
  int expectedFixedSteps;  // over 60 frames of 1/60 s
  float expectedGameSeconds;
};

class TimeScale : public ::testing::TestWithParam<ScaleCase> {};

// Steps are summed over the frames because a frame of 1/60 s is shorter than a fixed step, so at
// scale 1 some frames owe no step and the remainder has to carry over.
TEST_P(TimeScale, StretchesFrameTimeAndFixedSteps) {
  const ScaleCase c = GetParam();
  Time time;
  time.setTimeScale(c.scale);
  int steps = 0;
  for (int i = 0; i < 60; ++i) {
    steps += time.beginFrame(1.0f / 60.0f);
    EXPECT_NEAR(time.deltaTime(), c.scale / 60.0f, 1e-6f);
    EXPECT_NEAR(time.unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
  }
  EXPECT_EQ(steps, c.expectedFixedSteps);
  EXPECT_NEAR(time.time(), c.expectedGameSeconds, 1e-4);
  EXPECT_NEAR(time.unscaledTime(), 1.0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScale,
                         ::testing::Values(ScaleCase{1.0f, 50, 1.0f}, ScaleCase{0.5f, 25, 0.5f},
                                           ScaleCase{0.2f, 10, 0.2f}, ScaleCase{0.0f, 0, 0.0f},
                                           ScaleCase{2.0f, 100, 2.0f}));

TEST(Time, FixedStepFrameTimeIsTheStepLength) {
  Time time;
  time.beginFrame(0.1f);
  time.beginFixedStep();
  // Between the two calls deltaTime() gives the step length, so code run in a fixed step can use
  // the same accessor; ending the step brings back the frame's 0.1 s.
  EXPECT_FLOAT_EQ(time.deltaTime(), Time::kFixedStep);
  time.endFixedStep();
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.1f);
}

TEST(Time, LongFramesAreCappedAndDoNotOweStepsLater) {
  Time time;
  const int steps = time.beginFrame(5.0f);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), Time::kMaxFrameTime);
  EXPECT_LE(steps, Time::kMaxFixedStepsPerFrame);
  // A frame of no length can pay out just what the capped one left behind.
  EXPECT_LE(time.beginFrame(0.0f), 1);
}

TEST(Time, NegativeScaleIsRefused) {
  Time time;
  time.setTimeScale(-1.0f);
  // The scale ends at zero, which stops game time instead of running it backwards.
  EXPECT_EQ(time.timeScale(), 0.0f);
}

}  // namespace
}  // namespace busline
