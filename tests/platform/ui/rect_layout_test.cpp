/*
 * Checks how anchors, pivot, position, size, turn and scale place a rectangle on the screen. Each
 * test builds a RectLayout, places it with placeRect inside a canvas or an already placed parent,
 * and examines the resulting bounds, points or screen box. Parents have to be placed before their
 * children, since a child's anchors are fractions of the parent's rectangle. Coordinates start at
 * the bottom left, with y pointing up.
 */
#include "platform/ui/rect_layout.h"

#include <gtest/gtest.h>

namespace busline::ui {
namespace {

// Placement goes through sums, products and turns in floating point, so results are compared
// within a thousandth of a unit.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct LayoutCase {
  const char* name;
  RectLayout layout;
  Vec2 expectedMin;
  Vec2 expectedMax;
};

TEST(RectLayout, AnchorsPivotSizeAndPositionPlaceTheRectangleInTheReferenceCanvas) {
  // The braces hold anchor min, anchor max, pivot, position and size. Size is added to the span
  // between the anchors: stretched with margins, the width is 1280 - 40 = 1240, centred to run
  // from 20 to 1260. Where both anchors meet, the span is zero and size is the whole size.
  const LayoutCase cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {540, 310}, {740, 410}},
      {"bottom left corner", {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}}, {20, 30}, {120, 80}},
      {"top right corner, pivot at its own top right", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}},
       {1170, 610}, {1270, 710}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}}, {20, 10}, {1260, 710}},
      {"top bar stretched across", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, {0, 640}, {1280, 720}},
      {"pivot off centre moves the box, not the anchor", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 40}},
       {640, 320}, {740, 360}},
  };
  const PlacedRect canvas = canvasRect({1280, 720});
  for (const LayoutCase& c : cases) {
    const Rect bounds = placeRect(c.layout, canvas).screenBounds();
    expectNear(bounds.min, c.expectedMin, c.name);
    expectNear(bounds.max, c.expectedMax, c.name);
  }
}

TEST(RectLayout, ChildrenAnchorInsideTheirParentsRectangle) {
  RectLayout panel{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}};
  // Anchor and pivot are both the top right corner, so the button's corner meets the panel's at
  // (500, 300) and the button reaches 50 back from there.
  RectLayout closeButton{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}};
  const PlacedRect placedPanel = placeRect(panel, canvasRect({1280, 720}));
  const Rect button = placeRect(closeButton, placedPanel).screenBounds();
  expectNear(button.min, {450, 250}, "button min");
  expectNear(button.max, {500, 300}, "button max");
}

TEST(RectLayout, PositiveRotationTurnsAnticlockwiseAboutThePivot) {
  RectLayout bar{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 20}, 90.0f};
  const PlacedRect placed = placeRect(bar, canvasRect({1280, 720}));
  // The right end of the bar swings up to above the centre.
  expectNear(placed.toScreen.apply({50, 0}), {640, 410}, "right end");
  expectNear(placed.screenCenter(), {640, 360}, "centre stays");
  // This point is 40 above the centre and is covered because the bar now stands upright; the next
  // is 40 to the right, where the bar lay before the turn.
  EXPECT_TRUE(placed.containsScreenPoint({640, 400}));
  EXPECT_FALSE(placed.containsScreenPoint({680, 360}));
}

TEST(RectLayout, ScaleShrinksAnElementAndItsChildrenAboutThePivot) {
  RectLayout parent{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}};
  parent.scale = {0.5f, 0.5f};
  // The child stretches over the parent's unscaled 200 by 200, and the parent's scale then halves
  // it on screen. Measuring the parent after scaling as well would halve it twice.
  RectLayout child{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  const PlacedRect placedParent = placeRect(parent, canvasRect({1280, 720}));
  const Rect childBounds = placeRect(child, placedParent).screenBounds();
  expectNear(childBounds.min, {0, 0}, "child min");
  expectNear(childBounds.max, {100, 100}, "child max");
}

TEST(RectLayout, LocalPointsRoundTripThroughTheCanvas) {
  // Anchors, offset and an uneven angle are combined so that an error in undoing any one of them
  // would show in the round trip.
  RectLayout wheel{{0.2f, 0.3f}, {0.2f, 0.3f}, {0.5f, 0.5f}, {10, -5}, {240, 240}, 35.0f};
  const PlacedRect placed = placeRect(wheel, canvasRect({1280, 720}));
  const Vec2 local{-30, 77};
  expectNear(placed.toLocal(placed.toScreen.apply(local)), local, "round trip");
}

TEST(RectLayout, ACanvasDrawnLargerScalesEveryElementOnScreen) {
  RectLayout box{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 40}};
  // The scale applies to position and size alike: the far corner (200, 140) times 1.25 is (250,
  // 175).
  const Rect onScreen = placeRect(box, canvasRect({1024, 576}, 1.25f)).screenBounds();
  expectNear(onScreen.min, {125, 125}, "min");
  expectNear(onScreen.max, {250, 175}, "max");
}

TEST(RectLayout, AScreenBoxKeepsTheTurnPivotAndScaleOfThePlacedRectangle) {
  RectLayout wheel{{0, 0}, {0, 0}, {0.25f, 0.5f}, {400, 300}, {200, 100}, 30.0f};
  const PlacedRect placed = placeRect(wheel, canvasRect({1024, 576}, 1.25f));
  // The box's rectangle is the upright one, with the turn given separately. Its size already
  // includes the scale, 200 * 1.25 = 250 and 100 * 1.25 = 125, so the reported scale must not be
  // applied to it again.
  const ScreenBox box = screenBoxOf(placed);
  EXPECT_NEAR(box.rotation, 30.0f, 1e-3f);
  expectNear(box.pivot, {0.25f, 0.5f}, "pivot");
  expectNear(box.scale, {1.25f, 1.25f}, "scale");
  expectNear(box.rect.size(), {250, 125}, "size");
  // The box's pivot is where the layout put the element's pivot.
  expectNear(box.rect.min + box.pivot * box.rect.size(), {500, 375}, "pivot point");
}

}  // namespace
}  // namespace busline::ui
