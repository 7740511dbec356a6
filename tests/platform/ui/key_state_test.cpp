/*
 * Checks the record of which keys are held and which changed in the current frame, along with the
 * axes and key names built on it. beginFrame opens a new frame by forgetting the changes while
 * keeping the held keys, so its place among press and release calls decides what wentDown and
 * wentUp report.
 */
#include "platform/ui/key_state.h"

#include <gtest/gtest.h>

namespace busline::ui {
namespace {

TEST(KeyState, AKeyWentDownOnlyInTheFrameItWasPressed) {
  KeyState keys;
  keys.beginFrame();
  keys.press(Key::Escape);
  EXPECT_TRUE(keys.wentDown(Key::Escape));
  // Escape also counts as the back key.
  EXPECT_TRUE(keys.backWentDown());
  EXPECT_TRUE(keys.isHeld(Key::Escape));

  keys.beginFrame();
  EXPECT_FALSE(keys.backWentDown());
  EXPECT_TRUE(keys.isHeld(Key::Escape));

  // Held state is what tells a repeat from a new press: the key was not released in between, so it
  // does not go down again.
  keys.press(Key::Escape);  // auto-repeat while held
  EXPECT_FALSE(keys.backWentDown());

  keys.release(Key::Escape);
  EXPECT_TRUE(keys.wentUp(Key::Escape));
  EXPECT_FALSE(keys.isHeld(Key::Escape));
}

TEST(KeyState, AKeyTappedWithinOneFrameStillWentDownInIt) {
  KeyState keys;
  keys.beginFrame();
  keys.press(Key::Return);
  keys.release(Key::Return);
  // The release ends the hold but must not erase the press, or a quick tap between two frames
  // would go unnoticed.
  EXPECT_TRUE(keys.wentDown(Key::Return));
  EXPECT_TRUE(keys.wentUp(Key::Return));
  EXPECT_FALSE(keys.isHeld(Key::Return));
}

TEST(KeyState, LosingTheKeyboardReleasesEveryHeldKey) {
  KeyState keys;
  keys.press(Key::Left);
  keys.press(Key::W);
  // Starting a frame after the presses clears them as changes, so what wentUp reports below comes
  // from releaseAll.
  keys.beginFrame();
  keys.releaseAll();
  EXPECT_FALSE(keys.isHeld(Key::Left));
  EXPECT_TRUE(keys.wentUp(Key::W));
  EXPECT_EQ(keys.axis("Horizontal"), 0.0f);
}

TEST(KeyState, ArrowsAndLettersGiveTheKeyboardAxes) {
  struct Case {
    std::initializer_list<Key> held;
    float horizontal;
    float vertical;
  };
  // Opposite directions add up to zero, as with Left and D. The two axes are independent, so a
  // diagonal gives a full 1 on both and is not shortened to unit length.
  const Case cases[] = {
      {{}, 0, 0},
      {{Key::Right}, 1, 0},
      {{Key::A}, -1, 0},
      {{Key::Left, Key::D}, 0, 0},
      {{Key::Up, Key::Left}, -1, 1},
      {{Key::S}, 0, -1},
  };
  for (const Case& c : cases) {
    KeyState keys;
    for (Key k : c.held) keys.press(k);
    EXPECT_EQ(keys.axis("Horizontal"), c.horizontal);
    EXPECT_EQ(keys.axis("Vertical"), c.vertical);
    // A name that is not a keyboard axis reads as zero, whatever is held.
    EXPECT_EQ(keys.axis("Jump"), 0.0f);
  }
}

TEST(Keys, NamesFromScenesAndScriptsFindTheirKeys) {
  EXPECT_EQ(keyFromName("Escape"), Key::Escape);
  EXPECT_EQ(keyFromName("Return"), Key::Return);
  EXPECT_EQ(keyFromName("Left"), Key::Left);
  EXPECT_EQ(keyFromName("w"), Key::W);
  EXPECT_EQ(keyFromName("W"), Key::W);
  // A letter key has the code of its lower case character as its value, and either case of the
  // name finds it.
  EXPECT_EQ(static_cast<int>(*keyFromName("r")), 'r');
  EXPECT_EQ(keyFromName("NoSuchKey"), std::nullopt);
  EXPECT_EQ(keyFromName(""), std::nullopt);
}

}  // namespace
}  // namespace busline::ui
