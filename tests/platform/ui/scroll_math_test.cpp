/*
 * Checks the arithmetic that limits scrolling and converts between the content's lowest corner and
 * a normalized position from 0 to 1. Positions are those of the content's minimum corner in the
 * viewport's coordinates, with y pointing up, so a tall list has a negative y when its top is
 * showing.
 */
#include "platform/ui/scroll_math.h"

#include <gtest/gtest.h>

namespace busline::ui {
namespace {

// A vertical list 1000 units tall in a 400 unit high viewport.
const Rect kViewport{{0, 0}, {300, 400}};
// The width equals the viewport's on purpose, which leaves x with no room to move.
const Vec2 kList{300, 1000};

TEST(ScrollMath, LongContentMovesUntilAnEdgeMeetsTheViewport) {
  struct Case {
    const char* name;
    float contentMinY;
    float expectedMinY;
  };
  // The allowed range runs from 400 - 1000 = -600, where the top edges meet, to 0, where the
  // bottom edges meet. Values beyond either end come back to it.
  const Case cases[] = {
      {"showing the top", -600, -600},
      {"in the middle", -300, -300},
      {"showing the bottom", 0, 0},
      {"pulled past the top", -900, -600},
      {"pushed past the bottom", 250, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(clampContentMin(kViewport, kList, {0, c.contentMinY}).y, c.expectedMinY) << c.name;
  }
}

TEST(ScrollMath, NormalizedPositionOneShowsTheTopOfAList) {
  EXPECT_FLOAT_EQ(normalizedScroll(kViewport, kList, {0, -600}).y, 1.0f);
  EXPECT_FLOAT_EQ(normalizedScroll(kViewport, kList, {0, 0}).y, 0.0f);
  // The position is the share of the 600 units of travel: 150 / 600 = 0.25. contentMinFor goes the
  // other way.
  EXPECT_FLOAT_EQ(normalizedScroll(kViewport, kList, {0, -150}).y, 0.25f);
  EXPECT_FLOAT_EQ(contentMinFor(kViewport, kList, {0, 1}).y, -600.0f);
  EXPECT_FLOAT_EQ(contentMinFor(kViewport, kList, {0, 0.5f}).y, -300.0f);
}

TEST(ScrollMath, ShortContentStaysInsideTheViewport) {
  const Vec2 shortList{300, 100};
  // Content shorter than the viewport has its range turned round: it may sit anywhere from 0 to
  // 400 - 100 = 300.
  EXPECT_FLOAT_EQ(clampContentMin(kViewport, shortList, {0, 350}).y, 300.0f);
  EXPECT_FLOAT_EQ(clampContentMin(kViewport, shortList, {0, -20}).y, 0.0f);
  EXPECT_FLOAT_EQ(clampContentMin(kViewport, shortList, {0, 120}).y, 120.0f);
}

TEST(ScrollMath, ContentThatFitsExactlyCannotMove) {
  EXPECT_FLOAT_EQ(clampContentMin(kViewport, kList, {40, 0}).x, 0.0f);
  // There is no travel to divide by here, so the position is defined as 0 and does not become NaN.
  EXPECT_FLOAT_EQ(normalizedScroll(kViewport, kList, {0, 0}).x, 0.0f);
}

}  // namespace
}  // namespace busline::ui
