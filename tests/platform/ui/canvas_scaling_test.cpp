#include "platform/ui/canvas_scaling.h"

#include <cmath>
#include <gtest/gtest.h>

namespace busline::ui {
namespace {

struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float expectedScale;
};

TEST(CanvasScaling, ScalesTheReferenceCanvasToTheScreen) {
  const ScaleCase cases[] = {
      {"reference screen", {1280, 720}, 0.5f, 1.0f},
      {"full HD", {1920, 1080}, 0.5f, 1.5f},
      {"twice the reference", {2560, 1440}, 0.0f, 2.0f},
      {"tall screen, match width", {1280, 1440}, 0.0f, 1.0f},
      {"tall screen, match height", {1280, 1440}, 1.0f, 2.0f},
      {"tall screen, halfway blends geometrically", {1280, 1440}, 0.5f, std::sqrt(2.0f)},
      {"wide phone, halfway", {2340, 1080}, 0.5f, std::sqrt((2340.0f / 1280.0f) * 1.5f)},
      {"match beyond 1 counts as height", {1280, 1440}, 3.0f, 2.0f},
  };
  for (const ScaleCase& c : cases) {
    CanvasScaling scaling;
    scaling.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvasScale(scaling, c.screen), c.expectedScale, 1e-4f) << c.name;
  }
}

TEST(CanvasScaling, ConstantPixelSizeIgnoresTheScreen) {
  CanvasScaling scaling;
  scaling.mode = ScaleMode::ConstantPixelSize;
  scaling.constantScale = 2.0f;
  EXPECT_FLOAT_EQ(canvasScale(scaling, {640, 480}), 2.0f);
  EXPECT_FLOAT_EQ(canvasScale(scaling, {3840, 2160}), 2.0f);
}

TEST(CanvasScaling, AnEmptyWindowStillGivesAPositiveScale) {
  EXPECT_GT(canvasScale(CanvasScaling{}, {0, 0}), 0.0f);
  EXPECT_GT(canvasScale(CanvasScaling{}, {1280, 0}), 0.0f);
}

TEST(ScreenMapping, ConvertsBetweenScreenPixelsAndCanvasUnits) {
  const ScreenMapping fullHd(CanvasScaling{}, {1920, 1080});
  EXPECT_FLOAT_EQ(fullHd.canvasSize().x, 1280.0f);
  EXPECT_FLOAT_EQ(fullHd.canvasSize().y, 720.0f);
  const Vec2 canvasPoint = fullHd.toCanvas({960, 150});
  EXPECT_FLOAT_EQ(canvasPoint.x, 640.0f);
  EXPECT_FLOAT_EQ(canvasPoint.y, 100.0f);
  const Vec2 back = fullHd.toScreen(canvasPoint);
  EXPECT_FLOAT_EQ(back.x, 960.0f);
  EXPECT_FLOAT_EQ(back.y, 150.0f);
}

TEST(ScreenMapping, AWideScreenGetsAWiderCanvasOfTheSameHeightWhenMatchingHeight) {
  CanvasScaling scaling;
  scaling.matchWidthOrHeight = 1.0f;
  const ScreenMapping wide(scaling, {2400, 1080});
  EXPECT_FLOAT_EQ(wide.canvasSize().y, 720.0f);
  EXPECT_FLOAT_EQ(wide.canvasSize().x, 1600.0f);
}

}  // namespace
}  // namespace busline::ui
