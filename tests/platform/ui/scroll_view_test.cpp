#include <gmock/gmock.h>

#include "platform/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The list: a 300 unit high viewport holding a 900 unit high content, item at the top.
class ScrollViewTest : public UiSceneTest {
 protected:
  ScrollView& list() const { return component<ScrollView>("Canvas/List"); }
  Vec2 contentPosition() const { return object("Canvas/List/Content").getComponent<RectTransform>()->anchoredPosition(); }
  // A spot in the list below its item, where only the list itself is under the finger.
  Vec2 emptySpot() const { return centreOf("Canvas/List") + Vec2{0, -100}; }
};

TEST_F(ScrollViewTest, StartsShowingTheTopOfItsContent) {
  EXPECT_FLOAT_EQ(list().verticalNormalizedPosition(), 1.0f);
  EXPECT_EQ(contentPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, DraggingMovesTheContentWithTheFinger) {
  const Vec2 start = emptySpot();
  down(0, start);
  move(0, start + Vec2{0, 60});
  move(0, start + Vec2{30, 150});  // sideways moves are ignored: the list scrolls up and down only
  up(0, start + Vec2{30, 150});
  EXPECT_EQ(contentPosition(), Vec2(0, 150));
  EXPECT_FLOAT_EQ(list().verticalNormalizedPosition(), 0.75f);
}

TEST_F(ScrollViewTest, TheContentStopsWhereItsEndMeetsTheViewport) {
  const Vec2 start = emptySpot();
  down(0, start);
  move(0, start + Vec2{0, 2000});
  EXPECT_EQ(contentPosition(), Vec2(0, 600));
  move(0, start + Vec2{0, -500});
  EXPECT_EQ(contentPosition(), Vec2(0, 0));
  up(0, start);
}

TEST_F(ScrollViewTest, TheContentPositionCanBeSet) {
  list().setVerticalNormalizedPosition(0.0f);
  EXPECT_EQ(contentPosition(), Vec2(0, 600));
  list().setNormalizedPosition({0.0f, 0.5f});
  EXPECT_EQ(contentPosition(), Vec2(0, 300));
  object("Canvas/List/Content").getComponent<RectTransform>()->setAnchoredPosition({0, 120});
  EXPECT_FLOAT_EQ(list().verticalNormalizedPosition(), 0.8f);
}

TEST_F(ScrollViewTest, ATapOnAnItemClicksIt) {
  tap("Canvas/List/Content/Item");
  EXPECT_THAT(calls(), ElementsAre("Item"));
}

TEST_F(ScrollViewTest, DraggingFromAnItemScrollsInsteadOfClicking) {
  const Vec2 item = centreOf("Canvas/List/Content/Item");
  down(0, item);
  move(0, item + Vec2{0, 40});
  up(0, item + Vec2{0, 40});
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_EQ(contentPosition(), Vec2(0, 40));
}

TEST_F(ScrollViewTest, AnItemScrolledOutOfTheViewportCannotBeTapped) {
  list().setVerticalNormalizedPosition(0.75f);  // the content 150 up: the item's centre just above the viewport
  tap("Canvas/List/Content/Item");
  EXPECT_THAT(calls(), IsEmpty());
}

}  // namespace
}  // namespace busline::test
