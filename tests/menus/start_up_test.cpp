// The start-up screen: consent on the first run, then the logo and the
// title picture with their delays (a tap or a key skips them), then the splash.
#include "menu_scene_fixture.h"

#include "menus/start_image_controller.h"
#include "platform/ads/ad_service.h"
#include "platform/anim/animator.h"
#include "platform/input.h"
#include "platform/ui/image.h"
#include "state/game_settings.h"

namespace busline::test {
namespace {

// Drives the StartUp scene with taps, keys and simulated time, and reads the result from the
// object tree, the store and the pending scene change. The stored GDPRConsentAd value picks the
// path: without it the screen waits on the consent panel, and with 1 the pictures run at once, so
// tests that need the pictures store it before loading. The checks sit just before and just after
// each step: logo fade at 3 s, title at 9 s, splash at 16 s.
class StartUpScreen : public MenuSceneTest {
 protected:
  std::string pictureShown() { return component<Image>("Canvas/startimage").sprite; }
  std::string fadeState() { return component<Animator>("Canvas/startimage").currentState(); }
  bool adsStarted() { return currentAdService()->initialized(); }
};

TEST_F(StartUpScreen, FirstRunWaitsOnTheConsentPanelWithoutAds) {
  load("StartUp");
  // Longer than the whole 16 s picture sequence, so a timer running behind the panel would show up
  // here as a scene change.
  runSeconds(20.0f);
  EXPECT_EQ(sceneName(), "StartUp");
  EXPECT_TRUE(shown("Canvas/PrivacyObj"));
  EXPECT_FALSE(shown("Canvas/startimage"));
  EXPECT_FALSE(adsStarted());
  EXPECT_EQ(store().getInt("GDPRConsentAd"), 0);
}

TEST_F(StartUpScreen, AgreeStoresConsentStartsAdsAndRunsThePicturesOnTime) {
  load("StartUp");
  tap("Canvas/PrivacyObj/Panel/AgreeButton");
  EXPECT_EQ(store().getInt("GDPRConsentAd"), 1);
  EXPECT_TRUE(adsStarted());
  EXPECT_FALSE(shown("Canvas/PrivacyObj"));
  EXPECT_TRUE(shown("Canvas/startimage"));
  EXPECT_TRUE(shown("Canvas/AddLoder"));
  EXPECT_EQ(pictureShown(), "../images/logo");

  // The tap took two frames; delays count from the Agree.
  runSeconds(2.8f);
  // Running total from here: 2.8 s still shows the logo, 3.1 s has it hidden, 8.9 s still holds
  // the logo sprite, 9.2 s has the title, and 15.9 s is still before the splash.
  EXPECT_EQ(fadeState(), "Shown");
  runSeconds(0.3f);  // 3 s: the logo fades away
  EXPECT_EQ(fadeState(), "Hidden");
  runSeconds(5.8f);
  EXPECT_EQ(pictureShown(), "../images/logo");
  runSeconds(0.3f);  // 9 s: the title picture replaces it and appears
  EXPECT_EQ(pictureShown(), "../images/title");
  EXPECT_EQ(fadeState(), "Shown");
  runSeconds(6.7f);
  EXPECT_EQ(sceneName(), "StartUp");
  EXPECT_FALSE(engine->scenes().hasPendingChange());
  // 16 s: it fades away and the splash starts loading.
  for (int frames = 0; frames < 18 && !engine->scenes().hasPendingChange(); ++frames) frame();
  // The loop stops on the first frame with a change pending, so the fade can still be read on this
  // scene before Splash replaces it.
  EXPECT_TRUE(engine->scenes().hasPendingChange());
  EXPECT_EQ(fadeState(), "Hidden");
  EXPECT_TRUE(runUntilScene("Splash", 1.0f));
}

TEST_F(StartUpScreen, LaterRunsSkipTheConsentAndStartAdsAtOnce) {
  // Has to be stored before the load, because ads are expected to be running as soon as it
  // returns.
  store().setInt("GDPRConsentAd", 1);
  load("StartUp");
  EXPECT_TRUE(adsStarted());
  EXPECT_FALSE(shown("Canvas/PrivacyObj"));
  EXPECT_TRUE(shown("Canvas/startimage"));
  runSeconds(1.0f);
  EXPECT_EQ(fadeState(), "Shown");
  runSeconds(8.2f);
  EXPECT_EQ(pictureShown(), "../images/title");
  // 1.0 + 8.2 + 6.6 = 15.8 s, just short of the 16 s change.
  runSeconds(6.6f);
  EXPECT_EQ(sceneName(), "StartUp");
  EXPECT_TRUE(runUntilScene("Splash", 1.5f));
}

// A tap anywhere or a key, during the logo or the title picture, opens the splash at once.
struct SkipCase {
  float secondsIn;
  bool byKey;
};

class SkippingThePictures : public StartUpScreen, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkippingThePictures, OpensTheSplashAtOnce) {
  store().setInt("GDPRConsentAd", 1);
  load("StartUp");
  runSeconds(GetParam().secondsIn);
  // Ends the case here if the screen has already moved on, since the skip would then prove
  // nothing.
  ASSERT_EQ(sceneName(), "StartUp");
  if (GetParam().byKey) {
    engine->input().pressKey(Key::Space);
    frame();
    engine->input().releaseKey(Key::Space);
  } else {
    engine->input().addFingerEvent({1, FingerPhase::Down, {200.0f, 600.0f}});
    // A frame runs between press and release so that the press is seen by itself.
    frame();
    engine->input().addFingerEvent({1, FingerPhase::Up, {200.0f, 600.0f}});
  }
  // Half a second is too short for the timers to get there: even the 15 s case would reach its own
  // change only at 16 s.
  EXPECT_TRUE(runUntilScene("Splash", 0.5f));
}

// The moments fall in the logo, the gap after its fade, the title, and the last second before the
// splash.
INSTANTIATE_TEST_SUITE_P(Moments, SkippingThePictures,
                         ::testing::Values(SkipCase{0.5f, false}, SkipCase{4.0f, true}, SkipCase{10.0f, false},
                                           SkipCase{15.0f, true}),
                         [](const ::testing::TestParamInfo<SkipCase>& p) {
                           // Test names may not hold a decimal point, so the time is given in
                           // tenths: 0.5 s by tap becomes TapAt5Tenths.
                           return (p.param.byKey ? "KeyAt" : "TapAt") + std::to_string(int(p.param.secondsIn * 10)) +
                                  "Tenths";
                         });

TEST_F(StartUpScreen, TouchesOnTheConsentPanelSkipNothing) {
  load("StartUp");
  engine->input().addFingerEvent({1, FingerPhase::Down, {200.0f, 600.0f}});
  frame();
  engine->input().addFingerEvent({1, FingerPhase::Up, {200.0f, 600.0f}});
  // The key stays down for the whole second, while the finger makes the same tap that skips the
  // pictures in the test above.
  engine->input().pressKey(Key::Space);
  runSeconds(1.0f);
  engine->input().releaseKey(Key::Space);
  EXPECT_EQ(sceneName(), "StartUp");
  EXPECT_FALSE(engine->scenes().hasPendingChange());
  EXPECT_TRUE(shown("Canvas/PrivacyObj"));
}

TEST_F(StartUpScreen, ASecondVisitInOneLaunchGoesStraightToTheSplash) {
  load("StartUp");
  // The count is static, so it outlives the scene and lets the second load tell that it is not the
  // first.
  EXPECT_EQ(StartImagecontroller::firstcount, 1);
  load("StartUp");
  EXPECT_TRUE(runUntilScene("Splash", 0.5f));
}

TEST_F(StartUpScreen, ThePrivacyButtonOpensThePolicyAddress) {
  load("StartUp");
  // Read after the load, so that only the tap on the button is counted.
  const int before = clicks();
  tap("Canvas/PrivacyObj/Panel/PrivacyButton");
  EXPECT_EQ(engine->device().lastOpenedUrl(), gameSettings().privacyPolicy);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(shown("Canvas/PrivacyObj"));  // still waiting for Agree
}

}  // namespace
}  // namespace busline::test
