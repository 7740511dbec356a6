/*
 * Drives the test screen with key presses and checks two results: the look of the left button, and
 * the journal of calls that the controls make. keyDown and keyUp each hand the key to the engine's
 * input and run a frame, so the UI has already responded when a check reads the look or the
 * journal. A test that needs several changes within one frame calls the input directly instead.
 * The journal grows through a whole test, so its expectations list every call since the start, in
 * order.
 */
#include <gmock/gmock.h>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The test screen's left button takes the left and A keys; its right button
// and the overlay dialog's Confirm take Return.
class KeyPressTest : public UiSceneTest {
 protected:
  void keyDown(Key key) {
    engine->input().pressKey(key);
    frame();
  }
  void keyUp(Key key) {
    engine->input().releaseKey(key);
    frame();
  }
  SelectableLook leftLook() const { return component<Button>("Canvas/LeftButton").look(); }
};

TEST_F(KeyPressTest, AKeyHoldsItsControlPressedAndClicksItWhenItComesUp) {
  for (Key key : {Key::Left, Key::A}) {
    // Taken anew for each key, because the journal already holds the first key's click when the
    // second key is tried.
    const size_t clicks = calls().size();
    keyDown(key);
    EXPECT_EQ(leftLook(), SelectableLook::Pressed) << keyName(key);
    EXPECT_EQ(calls().size(), clicks) << "no click while held";
    frame();
    EXPECT_EQ(leftLook(), SelectableLook::Pressed) << "still held";
    keyUp(key);
    EXPECT_EQ(leftLook(), SelectableLook::Normal);
  }
  EXPECT_THAT(calls(), ElementsAre("Left", "Left"));
}

// No frame runs between press and release, so the UI cannot see the key as held. It has to act on
// the press and release themselves, or the click would be lost.
TEST_F(KeyPressTest, AKeyDownAndUpWithinOneFrameTapsItsControl) {
  engine->input().pressKey(Key::A);
  engine->input().releaseKey(Key::A);
  frame();
  EXPECT_THAT(calls(), ElementsAre("Left"));
  EXPECT_EQ(leftLook(), SelectableLook::Normal);
}

TEST_F(KeyPressTest, UnderADialogAKeyNeitherPressesNorLightsItsControl) {
  object("Overlay").setActive(true);
  keyDown(Key::Left);
  EXPECT_EQ(leftLook(), SelectableLook::Normal);
  keyUp(Key::Left);
  object("Canvas/LeftButton").setActive(false);  // and a hidden control takes no key either
  object("Overlay").setActive(false);
  keyDown(Key::Left);
  keyUp(Key::Left);
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(KeyPressTest, AKeyHeldWhenADialogOpensLetsGoWithoutAClick) {
  // The press comes before the dialog here, so the control is already held when it becomes
  // covered. The later key-up must not count as the end of a proper press.
  keyDown(Key::Left);
  ASSERT_EQ(leftLook(), SelectableLook::Pressed);
  object("Overlay").setActive(true);
  frame();
  EXPECT_EQ(leftLook(), SelectableLook::Normal) << "let go at once, though the key is still held";
  object("Overlay").setActive(false);
  frame();
  EXPECT_EQ(leftLook(), SelectableLook::Normal) << "the held key does not press it again";
  keyUp(Key::Left);
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(KeyPressTest, ReturnConfirmsTheDialogOnTopElsePressesTheScreensButton) {
  object("Overlay").setActive(true);
  keyDown(Key::Return);
  keyUp(Key::Return);
  // The journal holds Confirm alone, so the right button under the dialog did not also take the
  // key.
  EXPECT_THAT(calls(), ElementsAre("Confirm"));
  object("Overlay").setActive(false);
  keyDown(Key::Return);
  keyUp(Key::Return);
  EXPECT_THAT(calls(), ElementsAre("Confirm", "First", "Second"));
}

// Two holders give two clicks, one as the finger lifts and one as the key comes up. The finger's
// release must not end the key's hold.
TEST_F(KeyPressTest, AKeyAndAFingerHoldOneControlEachInTheirOwnRight) {
  const Vec2 left = centreOf("Canvas/LeftButton");
  down(1, left);
  keyDown(Key::A);
  up(1, left);
  EXPECT_EQ(leftLook(), SelectableLook::Pressed) << "the key still holds it";
  keyUp(Key::A);
  EXPECT_THAT(calls(), ElementsAre("Left", "Left"));
}

TEST_F(KeyPressTest, AScreenWithKeyedControlsTakesTheDrivingKeysFromTheVehicle) {
  frame();
  EXPECT_TRUE(engine->input().keysPressControls());
}

}  // namespace
}  // namespace busline::test
