/*
 * Plays finger events on the buttons of a test scene and checks which listeners ran, in what
 * order, and how the buttons look. A click needs a finger to go down and come up on the same
 * button, which must stay shown and interactable in between. The listeners write to one shared
 * list: the left button adds "Left", the right one "First" and then "Second".
 */
#include <gmock/gmock.h>

#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ButtonTest = UiSceneTest;

TEST_F(ButtonTest, TwoFingersPressTwoButtonsAtOnce) {
  const Vec2 left = centreOf("Canvas/LeftButton");
  const Vec2 right = centreOf("Canvas/RightButton");
  down(1, left);
  down(2, right);
  EXPECT_EQ(component<Button>("Canvas/LeftButton").look(), SelectableLook::Pressed);
  EXPECT_EQ(component<Button>("Canvas/RightButton").look(), SelectableLook::Pressed);

  up(2, right);
  EXPECT_EQ(component<Button>("Canvas/LeftButton").look(), SelectableLook::Pressed) << "still held by finger 1";
  up(1, left);
  // Clicks happen on release, and finger 2 was lifted first, so the right button's two listeners
  // come before the left one's.
  EXPECT_THAT(calls(), ElementsAre("First", "Second", "Left"));
}

TEST_F(ButtonTest, BothFingersDownAndUpInOneFrameStillClickBoth) {
  const Vec2 left = centreOf("Canvas/LeftButton");
  const Vec2 right = centreOf("Canvas/RightButton");
  // The events are queued directly so that all four land in a single frame. Input positions count
  // from the top left, hence the conversion of the centres.
  engine->input().addFingerEvent({1, FingerPhase::Down, ui().screen().toTopLeft(left)});
  engine->input().addFingerEvent({2, FingerPhase::Down, ui().screen().toTopLeft(right)});
  engine->input().addFingerEvent({1, FingerPhase::Up, ui().screen().toTopLeft(left)});
  engine->input().addFingerEvent({2, FingerPhase::Up, ui().screen().toTopLeft(right)});
  frame();
  EXPECT_THAT(calls(), ElementsAre("Left", "First", "Second"));
}

TEST_F(ButtonTest, APressDraggedOffAButtonDoesNotClick) {
  const Vec2 left = centreOf("Canvas/LeftButton");
  down(0, left);
  // Moving 400 units to the right leaves the button, which drops its pressed look while the finger
  // is still down.
  move(0, left + Vec2{400, 0});
  EXPECT_EQ(component<Button>("Canvas/LeftButton").look(), SelectableLook::Normal);
  up(0, left + Vec2{400, 0});
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(ButtonTest, ListenersRunInOrderSceneBoundFirstThenAddedInCode) {
  auto& probe = component<UiProbe>("Probe");
  Button& right = component<Button>("Canvas/RightButton");
  // The code listeners write to the same list as those bound in the scene, so one comparison
  // covers the order of both kinds.
  right.onClick.addListener([&probe] { probe.calls.emplace_back("code 1"); });
  right.onClick.addListener([&probe] { probe.calls.emplace_back("code 2"); });
  tap("Canvas/RightButton");
  EXPECT_THAT(calls(), ElementsAre("First", "Second", "code 1", "code 2"));
}

TEST_F(ButtonTest, ATapOnAButtonsLabelClicksTheButton) {
  // The label is a child of the button, so the touch has to find its way from the child to the
  // parent.
  tap("Canvas/LeftButton/Label");
  EXPECT_THAT(calls(), ElementsAre("Left"));
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableLooksDisabledAndDoesNotClick) {
  Button& locked = component<Button>("Canvas/Locked");
  EXPECT_EQ(locked.look(), SelectableLook::Disabled);
  tap("Canvas/Locked");
  EXPECT_THAT(calls(), IsEmpty());
  // The flag takes effect on the next tap, with no need to reload the scene.
  locked.interactable = true;
  tap("Canvas/Locked");
  EXPECT_THAT(calls(), ElementsAre("Locked"));
}

TEST_F(ButtonTest, AHiddenButtonCannotBeTapped) {
  // The centre is taken while the button is still shown, so the touch lands exactly where it used
  // to be.
  const Vec2 left = centreOf("Canvas/LeftButton");
  object("Canvas/LeftButton").setActive(false);
  down(0, left);
  up(0, left);
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(ButtonTest, AButtonHiddenWhileHeldDoesNotClickWhenShownAgain) {
  const Vec2 left = centreOf("Canvas/LeftButton");
  down(0, left);
  object("Canvas/LeftButton").setActive(false);
  // This frame runs while the button is hidden, so the press is given up. The release then finds
  // no press to complete, although the button is back under the finger.
  frame();
  object("Canvas/LeftButton").setActive(true);
  up(0, left);
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(ButtonTest, ACanvasSortedAboveCoversTheOnesBelowForTouches) {
  object("Overlay").setActive(true);  // earlier in the hierarchy, but sortingOrder 1
  // The tap is aimed at the left button, but the overlay's blocker lies on top and takes it, so
  // nothing is clicked.
  tap("Canvas/LeftButton");
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_EQ(ui().elementAt(centreOf("Canvas/LeftButton")), &object("Overlay/Blocker"));
}

TEST_F(ButtonTest, ScenarioScriptsTapTheCentreCountedFromTheTopLeft) {
  const auto centre = engine->hooks().screenCentreOf(object("Canvas/LeftButton"));
  // Stops the test before the optional is dereferenced; an object without a canvas gives an empty
  // one, as the last check shows.
  ASSERT_TRUE(centre.has_value());
  EXPECT_FLOAT_EQ(centre->x, 140.0f);
  EXPECT_FLOAT_EQ(centre->y, 600.0f);
  EXPECT_FALSE(engine->hooks().screenCentreOf(object("Probe")).has_value()) << "not on a canvas";
}

}  // namespace
}  // namespace busline::test
