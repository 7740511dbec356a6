/*
 * Checks the slider arithmetic on plain numbers, with no scene or engine: clamping and rounding a
 * value, turning it into a fraction of the range and back, and finding the fraction under a
 * pointer on the track.
 */
#include "platform/ui/slider_math.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace busline::ui {
namespace {

// NaN needs its own case, since it fails every comparison and could slip through an ordinary
// clamp.
TEST(SliderMath, ValuesStayWithinTheRange) {
  struct Case {
    SliderRange range;
    float value;
    float expected;
  };
  const Case cases[] = {
      {{0, 100}, 37.5f, 37.5f},
      {{0, 100}, -3, 0},
      {{0, 100}, 250, 100},
      {{0, 100, true}, 37.5f, 38},
      {{0, 100, true}, 37.4f, 37},
      {{1, 0}, 0.25f, 0.25f},  // a range given backwards still holds its values
      {{1, 0}, 2, 1},
      {{0.5f, 2.5f, true}, 0.6f, 1},  // whole numbers stay inside a range with fractional ends
      {{0, 1}, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(clampSliderValue(c.range, c.value), c.expected) << c.value;
  }
}

// A range whose ends are equal has no width to divide by, so its fraction is given as 0.
TEST(SliderMath, NormalizedValueRunsFromMinToMax) {
  const SliderRange loading{0, 100};
  EXPECT_FLOAT_EQ(sliderNormalized(loading, 25), 0.25f);
  EXPECT_FLOAT_EQ(sliderValueAt(loading, 0.9f), 90.0f);
  EXPECT_FLOAT_EQ(sliderValueAt(loading, 1.5f), 100.0f);
  EXPECT_FLOAT_EQ(sliderNormalized(SliderRange{5, 5}, 5), 0.0f);
}

TEST(SliderMath, ThePointerPicksTheValueAlongTheTrackInItsDirection) {
  const Rect track{{-100, -10}, {100, 10}};
  EXPECT_FLOAT_EQ(sliderNormalizedAt(SliderDirection::LeftToRight, track, {50, 0}), 0.75f);
  EXPECT_FLOAT_EQ(sliderNormalizedAt(SliderDirection::RightToLeft, track, {50, 0}), 0.25f);
  EXPECT_FLOAT_EQ(sliderNormalizedAt(SliderDirection::LeftToRight, track, {-500, 0}), 0.0f);
  const Rect column{{-10, 0}, {10, 200}};
  EXPECT_FLOAT_EQ(sliderNormalizedAt(SliderDirection::BottomToTop, column, {0, 50}), 0.25f);
  EXPECT_FLOAT_EQ(sliderNormalizedAt(SliderDirection::TopToBottom, column, {0, 50}), 0.75f);
}

}  // namespace
}  // namespace busline::ui
