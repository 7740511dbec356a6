/*
 * Checks which element a screen point lands on when shapes overlap, are clipped, are turned or let
 * points through. Shapes are placed by the real layout code on a 1280 by 720 canvas and handed to
 * topmostHit in draw order, so a later entry covers an earlier one.
 */
#include "platform/ui/hit_test.h"

#include <gtest/gtest.h>
#include <vector>

namespace busline::ui {
namespace {

// With anchors and pivot all at zero, min is the box's bottom left corner on the screen, and the
// tests can read positions straight from the arguments.
HitShape box(ElementId id, Vec2 min, Vec2 size, bool raycastTarget = true) {
  RectLayout layout{{0, 0}, {0, 0}, {0, 0}, min, size};
  return HitShape{id, placeRect(layout, canvasRect({1280, 720})), std::nullopt, raycastTarget};
}

TEST(HitTest, TheLastDrawnElementUnderThePointWins) {
  const std::vector<HitShape> shapes{box(1, {0, 0}, {1280, 720}), box(2, {100, 100}, {200, 200}),
                                     box(3, {150, 150}, {50, 50})};
  EXPECT_EQ(topmostHit(shapes, {160, 160}), 3u);
  EXPECT_EQ(topmostHit(shapes, {120, 120}), 2u);
  EXPECT_EQ(topmostHit(shapes, {900, 500}), 1u);
}

TEST(HitTest, ElementsThatAreNotRaycastTargetsLetThePointThrough) {
  const std::vector<HitShape> shapes{box(1, {100, 100}, {200, 200}), box(2, {100, 100}, {200, 200}, false)};
  EXPECT_EQ(topmostHit(shapes, {150, 150}), 1u);
}

TEST(HitTest, NothingUnderThePointHitsNothing) {
  const std::vector<HitShape> shapes{box(1, {100, 100}, {200, 200})};
  EXPECT_EQ(topmostHit(shapes, {50, 50}), kNoElement);
  EXPECT_EQ(topmostHit({}, {50, 50}), kNoElement);
}

TEST(HitTest, AnElementInsideAMaskIsOnlyHitWithinTheMask) {
  HitShape listItem = box(7, {100, 0}, {200, 400});
  // The item itself spans y from 0 to 400, but the clip leaves 100 to 300 of it. A point at y 50
  // is inside the item's box and still falls through to the element behind.
  listItem.clip = Rect{{100, 100}, {300, 300}};  // the scroll view's viewport
  const std::vector<HitShape> shapes{box(1, {0, 0}, {1280, 720}), listItem};
  EXPECT_EQ(topmostHit(shapes, {150, 200}), 7u);
  EXPECT_EQ(topmostHit(shapes, {150, 50}), 1u);  // scrolled out of view below the viewport
}

TEST(HitTest, RotatedElementsAreHitByTheirTurnedShape) {
  // The quarter turn about the centre makes the needle cover x 390 to 410 and y 300 to 500. The
  // first point below would miss the unturned shape and the second would hit it.
  RectLayout needle{{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 400}, {200, 20}, 90.0f};
  const std::vector<HitShape> shapes{HitShape{5, placeRect(needle, canvasRect({1280, 720})), std::nullopt, true}};
  EXPECT_EQ(topmostHit(shapes, {400, 480}), 5u);
  EXPECT_EQ(topmostHit(shapes, {480, 400}), kNoElement);
}

}  // namespace
}  // namespace busline::ui
