/*
 * Checks how finger input becomes press, click and drag events. Tests feed down, move and up calls
 * to a PointerRouter, which asks a fake screen what lies under the point and which element should
 * take a press or a drag, then sends events back to that screen. The screen logs them as short
 * strings, so a test compares the whole sequence, including what must be absent. Each finger is
 * followed separately from its down to its up.
 */
#include "platform/ui/pointer_router.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace busline::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A screen of rectangles in draw order, each taking presses, drags or neither, that writes
// down every event it is sent as "event element finger".
class FakeScreen : public PointerScene {
 public:
  // Tests fill this by position, so the order of the members matters: name, area, parent, then the
  // press and drag flags.
  struct Element {
    std::string name;
    Rect area;  // screen pixels
    ElementId parent = kNoElement;
    bool takesPresses = false;
    bool takesDrags = false;
    bool alive = true;
  };

  // Ids start at 1 and follow the order of adding, which is also the draw order. Lookups subtract
  // one to get the index.
  ElementId add(Element e) {
    elements_.push_back(e);
    return elements_.size();
  }
  // The reference points into the vector and may dangle after another add; ids stay good.
  Element& element(ElementId id) { return elements_[id - 1]; }

  // Walks from the last added element down, so the one drawn on top wins. Hidden elements are
  // passed over and what lies behind them is found.
  ElementId hitAt(Vec2 p) override {
    for (ElementId id = elements_.size(); id > 0; --id) {
      if (elements_[id - 1].alive && elements_[id - 1].area.contains(p)) return id;
    }
    return kNoElement;
  }
  ElementId pressTargetFor(ElementId hit) override { return nearest(hit, &Element::takesPresses); }
  ElementId dragTargetFor(ElementId hit) override { return nearest(hit, &Element::takesDrags); }
  // The id must belong to an added element, as it is used as an index without a check.
  bool canReceive(ElementId id) const override { return elements_[id - 1].alive; }

  void pointerDown(ElementId id, const PointerEvent& e) override { log("down", id, e); }
  void pointerUp(ElementId id, const PointerEvent& e) override { log("up", id, e); }
  void click(ElementId id, const PointerEvent& e) override { log("click", id, e); }
  void beginDrag(ElementId id, const PointerEvent& e) override { log("begin-drag", id, e); }
  void drag(ElementId id, const PointerEvent& e) override {
    log("drag", id, e);
    // The log leaves out positions and distances, so the latest delta is kept aside for tests that
    // need it.
    lastDragDelta = e.delta;
  }
  void endDrag(ElementId id, const PointerEvent& e) override { log("end-drag", id, e); }

  std::vector<std::string> events;
  Vec2 lastDragDelta{0.0f};

 private:
  // Starts at the element itself and climbs through its parents until one has the given flag, so a
  // hit on the label finds the button that owns it. The member pointer lets one loop serve both
  // presses and drags. The parent chain must not form a loop.
  ElementId nearest(ElementId id, bool Element::*flag) const {
    for (; id != kNoElement; id = elements_[id - 1].parent) {
      if (elements_[id - 1].*flag) return id;
    }
    return kNoElement;
  }
  void log(const char* what, ElementId id, const PointerEvent& e) {
    events.push_back(std::string(what) + " " + elements_[id - 1].name + " " + std::to_string(e.finger));
  }

  std::vector<Element> elements_;
};

class PointerRouterTest : public ::testing::Test {
 protected:
  // The background takes neither presses nor drags, so it stands for empty space. The label is
  // added after its button and lies inside it, so it covers part of the button and is what a point
  // there hits first.
  void SetUp() override {
    screen.add({"background", {{0, 0}, {1280, 720}}});
    pedal = screen.add({"pedal", {{1100, 50}, {1250, 250}}, kNoElement, true});
    left = screen.add({"left", {{50, 50}, {200, 200}}, kNoElement, true});
    leftLabel = screen.add({"left-label", {{80, 100}, {170, 150}}, left});
  }

  FakeScreen screen;
  PointerRouter router;
  ElementId pedal = kNoElement;
  ElementId left = kNoElement;
  ElementId leftLabel = kNoElement;
};

TEST_F(PointerRouterTest, ATapOnAButtonPressesReleasesAndClicksIt) {
  router.down(screen, 0, {100, 100});
  EXPECT_TRUE(router.isPressed(left));
  // The finger lifts at a slightly different spot. What counts for a click is that the release
  // still resolves to the button that took the press, not that the point is the same.
  router.up(screen, 0, {110, 90});
  EXPECT_FALSE(router.isPressed(left));
  EXPECT_THAT(screen.events, ElementsAre("down left 0", "up left 0", "click left 0"));
}

TEST_F(PointerRouterTest, APressDraggedOffAButtonDoesNotClick) {
  router.down(screen, 0, {100, 100});
  router.move(screen, 0, {600, 400});
  // Sliding off changes what isPressed reports but sends no event. The up event waits for the
  // finger to lift, which is why coming back on can still click.
  EXPECT_FALSE(router.isPressed(left)) << "a finger that slid off no longer shows the button pressed";
  router.up(screen, 0, {600, 400});
  EXPECT_THAT(screen.events, ElementsAre("down left 0", "up left 0"));
}

TEST_F(PointerRouterTest, APressDraggedOffAndBackOnStillClicks) {
  router.down(screen, 0, {100, 100});
  router.move(screen, 0, {600, 400});
  router.move(screen, 0, {120, 120});
  EXPECT_TRUE(router.isPressed(left));
  router.up(screen, 0, {120, 120});
  EXPECT_THAT(screen.events, ElementsAre("down left 0", "up left 0", "click left 0"));
}

TEST_F(PointerRouterTest, TwoFingersHoldTwoButtonsAtOnce) {
  router.down(screen, 0, {100, 100});
  router.down(screen, 1, {1200, 100});
  EXPECT_TRUE(router.isPressed(left));
  EXPECT_TRUE(router.isPressed(pedal));
  EXPECT_EQ(router.fingersDown(), 2);

  router.up(screen, 1, {1200, 100});
  EXPECT_TRUE(router.isPressed(left)) << "lifting the pedal finger leaves the steering button held";
  EXPECT_FALSE(router.isPressed(pedal));
  router.up(screen, 0, {100, 100});
  // Each press is tied to its finger, so lifting finger 1 completes the pedal's click without
  // touching the press that finger 0 holds.
  EXPECT_THAT(screen.events, ElementsAre("down left 0", "down pedal 1", "up pedal 1", "click pedal 1",
                                         "up left 0", "click left 0"));
}

TEST_F(PointerRouterTest, AFingerReleasedOverAnotherButtonClicksNeither) {
  router.down(screen, 0, {100, 100});
  router.up(screen, 0, {1200, 100});
  // The left button gets its up even though the finger is elsewhere, so it is not left waiting.
  // The pedal gets nothing, as it saw no down.
  EXPECT_THAT(screen.events, ElementsAre("down left 0", "up left 0"));
}

TEST_F(PointerRouterTest, APressOnAButtonsLabelGoesToTheButton) {
  router.down(screen, 0, {120, 120});
  router.up(screen, 0, {120, 120});
  EXPECT_THAT(screen.events, ElementsAre("down left 0", "up left 0", "click left 0"));
}

TEST_F(PointerRouterTest, APressOnNothingThatTakesPressesSendsNothing) {
  router.down(screen, 0, {600, 400});
  router.move(screen, 0, {610, 420});
  router.up(screen, 0, {610, 420});
  EXPECT_THAT(screen.events, IsEmpty());
}

TEST_F(PointerRouterTest, AMouseMovingWithNoButtonHeldSendsNothing) {
  // Without an earlier down there is no press to continue, so both calls are ignored even though
  // the point is over a button.
  router.move(screen, 0, {100, 100});
  router.up(screen, 0, {100, 100});
  EXPECT_THAT(screen.events, IsEmpty());
}

TEST_F(PointerRouterTest, AnElementHiddenWhileHeldGetsNoMoreEvents) {
  router.down(screen, 0, {100, 100});
  // Once the screen says the element cannot receive events, even the closing up is withheld.
  screen.element(left).alive = false;
  router.up(screen, 0, {100, 100});
  EXPECT_THAT(screen.events, ElementsAre("down left 0"));
}

TEST_F(PointerRouterTest, ASecondDownOnTheSameFingerEndsTheFirstPressWithoutAClick) {
  router.down(screen, 0, {100, 100});
  // The first press has to be closed before the new one starts, or the left button would get a
  // down with no matching up.
  router.down(screen, 0, {1200, 100});
  EXPECT_THAT(screen.events, ElementsAre("down left 0", "up left 0", "down pedal 0"));
}

TEST_F(PointerRouterTest, AnElementTakingPressesAndDragsIsDraggedFromTheFirstMove) {
  const ElementId wheel = screen.add({"wheel", {{400, 50}, {600, 250}}, kNoElement, true, true});
  router.down(screen, 2, {500, 150});
  // One element takes both the press and the drag, so there is no tap to protect and a move of a
  // single pixel is enough. The same move sends begin-drag and the first drag.
  router.move(screen, 2, {501, 151});
  EXPECT_FLOAT_EQ(screen.lastDragDelta.x, 1.0f);
  router.move(screen, 2, {700, 400});  // still the wheel's finger, even far off the wheel
  router.up(screen, 2, {700, 400});
  // A press that turned into a drag ends with up and then end-drag, with no click.
  EXPECT_THAT(screen.events, ElementsAre("down wheel 2", "begin-drag wheel 2", "drag wheel 2", "drag wheel 2",
                                         "up wheel 2", "end-drag wheel 2"));
  EXPECT_FALSE(router.isPressed(wheel));
}

class ScrollListTest : public ::testing::Test {
 protected:
  // The item takes presses and its parent list takes drags, so one finger can mean either. The
  // threshold decides: up to it the finger belongs to the item, past it to the list.
  void SetUp() override {
    list = screen.add({"list", {{0, 0}, {400, 720}}, kNoElement, false, true});
    item = screen.add({"item", {{0, 300}, {400, 400}}, list, true, false});
    router.setDragThreshold(10.0f);
  }

  FakeScreen screen;
  PointerRouter router;
  ElementId list = kNoElement;
  ElementId item = kNoElement;
};

TEST_F(ScrollListTest, AShakyTapOnAListItemStillClicksIt) {
  router.down(screen, 0, {200, 350});
  // The move is (4, 3), 5 pixels long, which is under the threshold of 10.
  router.move(screen, 0, {204, 353});
  router.up(screen, 0, {204, 353});
  EXPECT_THAT(screen.events, ElementsAre("down item 0", "up item 0", "click item 0"));
}

TEST_F(ScrollListTest, DraggingPastTheThresholdScrollsTheListAndCancelsTheItem) {
  router.down(screen, 0, {200, 350});
  // Fifteen pixels is past the threshold, so this one move releases the item without a click,
  // begins the list's drag and sends its first drag event. The lift later sends just end-drag, as
  // the item's press is already over.
  router.move(screen, 0, {200, 365});
  router.move(screen, 0, {200, 380});
  router.up(screen, 0, {200, 380});
  EXPECT_THAT(screen.events, ElementsAre("down item 0", "up item 0", "begin-drag list 0", "drag list 0",
                                         "drag list 0", "end-drag list 0"));
}

}  // namespace
}  // namespace busline::ui
