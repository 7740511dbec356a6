/*
 * Feeds hand-built SDL events to the translator one at a time and checks the game input, or the
 * lack of it, that comes back. The builders fill in just the fields the tests care about and leave
 * the rest zero. The translator remembers which mouse button and touches are held between calls,
 * so the order of events within a test is part of what is tested. Positions go in as window points
 * or fractions counted from the top left and come out in pixels counted from the bottom left.
 */
#include "platform/ui/sdl_input_translator.h"

#include <SDL_keycode.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>

namespace busline::ui {
namespace {

// SDL_Event is a union whose members all begin with the type, so both type writes land in the same
// place and agree.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// The coordinates are fractions of the window, 0 to 1 from the top left, as SDL reports touches.
// The default device only has to differ from SDL_MOUSE_TOUCHID, which marks touches that SDL made
// out of mouse events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 3) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  return e;
}

// A missing or wrong kind of event fails the test here, but a default PointerInput is still
// returned, so the caller's own checks can run without std::get throwing.
PointerInput pointer(const std::optional<InputEvent>& e) {
  EXPECT_TRUE(e.has_value());
  EXPECT_TRUE(e && std::holds_alternative<PointerInput>(*e));
  return e && std::holds_alternative<PointerInput>(*e) ? std::get<PointerInput>(*e) : PointerInput{};
}

// GoogleTest builds a new fixture for each test, so no held finger or button carries over from one
// test to the next.
class SdlInputTranslatorTest : public ::testing::Test {
 protected:
  // A high-DPI window: 640x360 points over 1280x720 pixels.
  void SetUp() override { translator.setWindow({{640, 360}, {1280, 720}}); }
  SdlInputTranslator translator;
};

// The window has two pixels to a point, so x 100 becomes 200, and y 60 becomes 120 from the top,
// which is 720 - 120 = 600 from the bottom.
TEST_F(SdlInputTranslatorTest, TheLeftMouseButtonIsFingerZeroInPixelsWithYUp) {
  const PointerInput down = pointer(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60)));
  EXPECT_EQ(down.phase, PointerPhase::Down);
  EXPECT_EQ(down.finger, 0);
  EXPECT_FLOAT_EQ(down.position.x, 200.0f);
  EXPECT_FLOAT_EQ(down.position.y, 600.0f);

  // This motion counts because the press above is still held.
  const PointerInput moved = pointer(translator.translate(mouseMotion(110, 60)));
  EXPECT_EQ(moved.phase, PointerPhase::Move);
  EXPECT_FLOAT_EQ(moved.position.x, 220.0f);

  EXPECT_EQ(pointer(translator.translate(mouseButton(SDL_MOUSEBUTTONUP, 110, 60))).phase, PointerPhase::Up);
}

// None of these events takes a finger, so the left button's release still has no press before it
// when it comes.
TEST_F(SdlInputTranslatorTest, MouseEventsThatCountForNothingAreDropped) {
  EXPECT_FALSE(translator.translate(mouseMotion(10, 10))) << "moving with no button held";
  EXPECT_FALSE(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)));
  EXPECT_FALSE(translator.translate(mouseButton(SDL_MOUSEBUTTONUP, 10, 10))) << "an up never seen going down";
  EXPECT_FALSE(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)))
      << "a touch copied as a mouse press";
}

// SDL's finger ids are arbitrary, so they are mapped to small numbers. The first touch lands at
// 0.25 * 1280 = 320 across and 720 - 0.75 * 720 = 180 up.
TEST_F(SdlInputTranslatorTest, TouchesTakeTheLowestFreeFingerNumbers) {
  const PointerInput first = pointer(translator.translate(finger(SDL_FINGERDOWN, 501, 0.25f, 0.75f)));
  EXPECT_EQ(first.finger, 0);
  EXPECT_FLOAT_EQ(first.position.x, 320.0f);
  EXPECT_FLOAT_EQ(first.position.y, 180.0f);
  EXPECT_EQ(pointer(translator.translate(finger(SDL_FINGERDOWN, 502, 0.5f, 0.5f))).finger, 1);

  // Lifting touch 501 frees number 0 for touch 503, while touch 502 keeps number 1 for as long as
  // it is down.
  const PointerInput lifted = pointer(translator.translate(finger(SDL_FINGERUP, 501, 0.3f, 0.7f)));
  EXPECT_EQ(lifted.phase, PointerPhase::Up);
  EXPECT_EQ(lifted.finger, 0);
  EXPECT_EQ(pointer(translator.translate(finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f))).finger, 0);
  EXPECT_EQ(pointer(translator.translate(finger(SDL_FINGERMOTION, 502, 0.6f, 0.5f))).finger, 1);
}

// The mouse holds finger 0, so touch 7 gets 1. Once the button is up, touch 8 takes 0, and a new
// mouse press is dropped because the mouse has no other number to fall back on.
TEST_F(SdlInputTranslatorTest, TheMouseAndATouchDoNotShareAFinger) {
  translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  EXPECT_EQ(pointer(translator.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f))).finger, 1);
  translator.translate(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
  EXPECT_EQ(pointer(translator.translate(finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f))).finger, 0);
  EXPECT_FALSE(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10))) << "finger 0 is held by a touch";
}

// SDL can report a mouse click a second time as a touch, and taking both would make one click
// count as two fingers.
TEST_F(SdlInputTranslatorTest, TheMouseCopiedAsATouchIsDropped) {
  EXPECT_FALSE(translator.translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
  EXPECT_FALSE(translator.translate(finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f))) << "a finger never seen going down";
}

// SDLK_AC_BACK is the code SDL gives Android's back button. Its release is passed on even though
// the press before it came from the Escape key.
TEST_F(SdlInputTranslatorTest, KeysArriveOnceWithTheBackButtonAsEscape) {
  const auto down = translator.translate(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  ASSERT_TRUE(down && std::holds_alternative<KeyInput>(*down));
  EXPECT_EQ(std::get<KeyInput>(*down).key, Key::Escape);
  EXPECT_TRUE(std::get<KeyInput>(*down).down);

  EXPECT_FALSE(translator.translate(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1))) << "auto-repeat";

  const auto back = translator.translate(keyEvent(SDL_KEYUP, SDLK_AC_BACK));
  ASSERT_TRUE(back && std::holds_alternative<KeyInput>(*back));
  EXPECT_EQ(std::get<KeyInput>(*back).key, Key::Escape);
  EXPECT_FALSE(std::get<KeyInput>(*back).down);
}

// Keys let go while another window has the focus may send no release here, so without this event
// they would seem held for good.
TEST_F(SdlInputTranslatorTest, LosingFocusLetsGoOfTheKeys) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  const auto lost = translator.translate(e);
  ASSERT_TRUE(lost);
  EXPECT_TRUE(std::holds_alternative<KeysLost>(*lost));
}

}  // namespace
}  // namespace busline::ui
