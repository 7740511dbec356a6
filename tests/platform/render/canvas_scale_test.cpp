/*
 * Checks how a screen size becomes a UI scale and canvas size, and how pointer positions become
 * canvas units.
 */
#include <gtest/gtest.h>

#include "platform/render/ui_painter.h"

namespace busline::render {
namespace {

TEST(CanvasScale, FitsTheReferenceScreenAndGivesSpareLengthToTheCanvas) {
  struct Case {
    glm::ivec2 screen;
    float scale;
    glm::vec2 canvas;
  };
  // The smaller of width / 1280 and height / 720 wins: 2400x1080 gives 1.875 and 1.5, so the scale
  // is 1.5 and the canvas 1600 wide.
  const Case cases[] = {
      {{1280, 720}, 1.0f, {1280, 720}},
      {{2560, 1440}, 2.0f, {1280, 720}},
      {{640, 360}, 0.5f, {1280, 720}},
      {{1280, 800}, 1.0f, {1280, 800}},     // taller: more canvas height
      {{2400, 1080}, 1.5f, {1600, 720}},    // a wide phone: more canvas width
      {{720, 1280}, 0.5625f, {1280, 2275.5556f}},
  };
  for (const Case& c : cases) {
    const CanvasScale s = canvasScaleFor(c.screen);
    EXPECT_NEAR(s.scale, c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(s.size.x, c.canvas.x, 1e-2f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(s.size.y, c.canvas.y, 1e-2f) << c.screen.x << "x" << c.screen.y;
  }
}

// Input y runs down and canvas y runs up: y = 90 in a 360 high window is 270 from the bottom, or
// 540 at scale 0.5.
TEST(CanvasScale, WindowPointsTurnIntoCanvasUnitsFromTheBottomLeft) {
  const glm::ivec2 window{640, 360};
  EXPECT_EQ(windowPointToCanvas({0, 360}, window), glm::vec2(0, 0));
  EXPECT_EQ(windowPointToCanvas({640, 0}, window), glm::vec2(1280, 720));
  EXPECT_EQ(windowPointToCanvas({320, 90}, window), glm::vec2(640, 540));
  EXPECT_EQ(normalisedPointToCanvas({0.25f, 0.25f}, window), glm::vec2(320, 540));
}

}  // namespace
}  // namespace busline::render
