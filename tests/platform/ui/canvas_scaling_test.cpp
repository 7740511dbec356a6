/*
 * Checks how many window pixels one canvas unit covers in each scaling mode, and how UiScreen
 * converts between pixels, points and canvas units. The table runs window sizes through
 * pixelsPerCanvasUnit against the default reference size, which the expected values put at 1280 by
 * 720. The UiScreen tests rest on the same reference, and compare a canvas with the screen's own
 * points, where y counts up from the bottom.
 */
#include "platform/ui/canvas_scaling.h"

#include <cmath>
#include <gtest/gtest.h>

namespace busline::ui {
namespace {

struct ScaleCase {
  const char* name;
  ScaleMode mode;
  float match;
  Vec2 pixels;
  float expectedPixelsPerUnit;
};

TEST(CanvasScaling, ScalesTheReferenceCanvasToTheWindow) {
  // The tall window is 1 times the reference width and 2 times its height. Expand takes the
  // smaller ratio, so it gives 1. Matching blends the two as powers: halfway is 1^0.5 * 2^0.5,
  // about 1.414, and not the plain average of 1.5.
  const ScaleCase cases[] = {
      {"reference window", ScaleMode::Expand, 0, {1280, 720}, 1.0f},
      {"full HD", ScaleMode::Expand, 0, {1920, 1080}, 1.5f},
      {"tall window expands by the width", ScaleMode::Expand, 0, {1280, 1440}, 1.0f},
      {"wide window expands by the height", ScaleMode::Expand, 0, {2560, 720}, 1.0f},
      {"tall window, match width", ScaleMode::MatchWidthOrHeight, 0, {1280, 1440}, 1.0f},
      {"tall window, match height", ScaleMode::MatchWidthOrHeight, 1, {1280, 1440}, 2.0f},
      {"tall window, halfway blends geometrically", ScaleMode::MatchWidthOrHeight, 0.5f, {1280, 1440},
       std::sqrt(2.0f)},
      {"match beyond 1 counts as height", ScaleMode::MatchWidthOrHeight, 3, {1280, 1440}, 2.0f},
      {"a window of nothing still scales", ScaleMode::MatchWidthOrHeight, 0.5f, {0, 0}, 1e-3f},
  };
  for (const ScaleCase& c : cases) {
    CanvasScaling scaling;
    scaling.mode = c.mode;
    scaling.matchWidthOrHeight = c.match;
    // The tolerance has to stay well below 1e-3, or the empty window's row could not tell a small
    // positive scale from zero.
    EXPECT_NEAR(pixelsPerCanvasUnit(scaling, c.pixels), c.expectedPixelsPerUnit, 1e-4f) << c.name;
  }
}

TEST(CanvasScaling, ConstantPixelSizeIgnoresTheWindow) {
  CanvasScaling scaling;
  scaling.mode = ScaleMode::ConstantPixelSize;
  scaling.constantScale = 2.0f;
  EXPECT_FLOAT_EQ(pixelsPerCanvasUnit(scaling, {640, 480}), 2.0f);
  EXPECT_FLOAT_EQ(pixelsPerCanvasUnit(scaling, {3840, 2160}), 2.0f);
}

TEST(UiScreen, IsTheReferenceScreenStretchedEvenlyWithTheSpareLengthAdded) {
  EXPECT_EQ(UiScreen({2560, 1440}).size(), Vec2(1280, 720));
  // The ratios here are 1 across and about 1.11 up. The smaller one sets the point size, and the
  // height left over becomes 80 extra points.
  EXPECT_EQ(UiScreen({1280, 800}).size(), Vec2(1280, 800));
  EXPECT_EQ(UiScreen({3200, 1440}).size(), Vec2(1600, 720));
  EXPECT_FLOAT_EQ(UiScreen({2560, 1440}).pixelsPerPoint(), 2.0f);
}

TEST(UiScreen, ACanvasMatchingTheHeightOfAWideScreenIsWiderThanTheReference) {
  const UiScreen wide({3200, 1440});
  CanvasScaling byHeight;
  byHeight.mode = ScaleMode::MatchWidthOrHeight;
  byHeight.matchWidthOrHeight = 1.0f;
  EXPECT_EQ(wide.canvasSize(byHeight), Vec2(1600, 720));
  EXPECT_FLOAT_EQ(wide.pointsPerCanvasUnit(byHeight), 1.0f);

  CanvasScaling byWidth = byHeight;
  byWidth.matchWidthOrHeight = 0.0f;  // 1280 units across, so each is 1.25 points
  // The window gives 3200 / 1280 = 2.5 pixels to a canvas unit and 1440 / 720 = 2 pixels to a
  // point, hence 1.25 points to a unit.
  EXPECT_FLOAT_EQ(wide.pointsPerCanvasUnit(byWidth), 1.25f);
  EXPECT_FLOAT_EQ(wide.canvasSize(byWidth).x, 1280.0f);
}

TEST(UiScreen, CountsPointsFromEitherTopOrBottom) {
  const UiScreen screen({1280, 720});
  EXPECT_EQ(screen.fromTopLeft({100, 20}), Vec2(100, 700));
  // Both directions mirror y about the same height, so 300 becomes 420 and then 300 again.
  EXPECT_EQ(screen.toTopLeft(screen.fromTopLeft({5, 300})), Vec2(5, 300));
}

}  // namespace
}  // namespace busline::ui
