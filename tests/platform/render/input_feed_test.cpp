/*
 * Feeds hand-built SDL events through an InputFeed and reads back what the Input received: a list
 * of finger events for mouse and touch, and pressed or held state for keys. The builders fill in
 * only the fields a case needs, and the fixture's send adds one fixed window size, from which
 * positions are scaled to screen points. Feed and input last for a whole test, so later events
 * depend on earlier ones, such as which fingers are down.
 */
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/window/input_feed.h"

namespace busline::window {
namespace {

constexpr glm::ivec2 kWindow{640, 360};  // points; screen points are twice that

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives touch positions as fractions of the window, not in points as for the mouse. The
// default device differs from SDL_MOUSE_TOUCHID, so these count as real touches.
SDL_Event touch(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

class Feed : public ::testing::Test {
 protected:
  void send(const SDL_Event& e) { feed.feed(e, kWindow, input); }
  InputFeed feed;
  Input input;
};

TEST_F(Feed, TheMouseIsFingerZeroInScreenPointsFromTheTopLeft) {
  send(mouseMotion(10, 10));  // no button held: not a finger
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 90));
  send(mouseMotion(330, 100));
  send(mouseButton(SDL_MOUSEBUTTONUP, 330, 100));
  const auto& events = input.fingerEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].finger, 0);
  EXPECT_EQ(events[0].phase, FingerPhase::Down);
  // Window points doubled: (320, 90) becomes (640, 180).
  EXPECT_EQ(events[0].point, Vec2(640, 180));
  EXPECT_EQ(events[1].phase, FingerPhase::Move);
  EXPECT_EQ(events[2].phase, FingerPhase::Up);
  EXPECT_EQ(events[2].point, Vec2(660, 200));
}

TEST_F(Feed, TouchesAreFingersFromOneAndTheirNumbersAreReused) {
  send(touch(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  send(touch(SDL_FINGERDOWN, 78, 0.25f, 0.75f));
  send(touch(SDL_FINGERUP, 77, 0.5f, 0.5f));
  // Finger 77 has lifted, so 79 takes its number 1, while 78 stays down and keeps 2.
  send(touch(SDL_FINGERDOWN, 79, 0.1f, 0.1f));
  send(touch(SDL_FINGERMOTION, 78, 0.3f, 0.75f));
  const auto& e = input.fingerEvents();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].finger, 1);
  EXPECT_EQ(e[0].point, Vec2(640, 360));
  EXPECT_EQ(e[1].finger, 2);
  // A quarter of 1280 screen points across and three quarters of 720 down.
  EXPECT_EQ(e[1].point, Vec2(320, 540));
  EXPECT_EQ(e[2].finger, 1);
  EXPECT_EQ(e[2].phase, FingerPhase::Up);
  EXPECT_EQ(e[3].finger, 1) << "a lifted finger's number is free again";
  EXPECT_EQ(e[4].finger, 2);
  EXPECT_EQ(e[4].phase, FingerPhase::Move);
}

TEST_F(Feed, CopiesOfTouchesAsMouseAndOfTheMouseAsTouchesAreDropped) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
  send(touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_TRUE(input.fingerEvents().empty());
}

TEST_F(Feed, GameKeysGoDownAndUpOnceAndOthersAreIgnored) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_w, Key::W},
                        {SDLK_LEFT, Key::Left},     {SDLK_RCTRL, Key::RightControl}, {SDLK_SPACE, Key::Space},
                        {SDLK_h, Key::H},           {SDLK_e, Key::E}};
  for (const Case& c : cases) {
    // A new Input for each case, since two of the key codes map to Escape and must not see each
    // other's state.
    Input fresh;
    feed.feed(key(SDL_KEYDOWN, c.code), kWindow, fresh);
    EXPECT_TRUE(fresh.keyWentDown(c.key)) << c.code;
    EXPECT_TRUE(fresh.keyHeld(c.key)) << c.code;
    feed.feed(key(SDL_KEYUP, c.code), kWindow, fresh);
    EXPECT_FALSE(fresh.keyHeld(c.key)) << c.code;
  }
  send(key(SDL_KEYDOWN, SDLK_w));
  // Ends the frame of the first press; without it keyWentDown would still be true from that press,
  // whatever the repeat did.
  input.endFrame();
  send(key(SDL_KEYDOWN, SDLK_w, 1));  // the key repeating while held
  EXPECT_FALSE(input.keyWentDown(Key::W));
  send(key(SDL_KEYDOWN, SDLK_q));
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    // W is skipped because it was never released; Q must not have set some other key.
    if (static_cast<Key>(k) != Key::W) {
      EXPECT_FALSE(input.keyHeld(static_cast<Key>(k))) << k;
    }
  }
}

}  // namespace
}  // namespace busline::window
