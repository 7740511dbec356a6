// The start-up screen: consent on the first run, then the logo and the
// title picture with their delays, then the splash.
#include "menu_scene_fixture.h"

#include "menus/start_image_controller.h"
#include "platform/ads/ad_service.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "state/game_settings.h"

namespace busline::test {
namespace {

class StartUpScreen : public MenuSceneTest {
 protected:
  std::string pictureShown() { return component<Image>("Canvas/startimage").sprite; }
  std::string fadeState() { return component<Animator>("Canvas/startimage").currentState(); }
  bool adsStarted() { return currentAdService()->initialized(); }
};

TEST_F(StartUpScreen, FirstRunWaitsOnTheConsentPanelWithoutAds) {
  load("StartUp");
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
  EXPECT_TRUE(engine->scenes().hasPendingChange());
  EXPECT_EQ(fadeState(), "Hidden");
  EXPECT_TRUE(runUntilScene("Splash", 1.0f));
}

TEST_F(StartUpScreen, LaterRunsSkipTheConsentAndStartAdsAtOnce) {
  store().setInt("GDPRConsentAd", 1);
  load("StartUp");
  EXPECT_TRUE(adsStarted());
  EXPECT_FALSE(shown("Canvas/PrivacyObj"));
  EXPECT_TRUE(shown("Canvas/startimage"));
  runSeconds(1.0f);
  EXPECT_EQ(fadeState(), "Shown");
  runSeconds(8.2f);
  EXPECT_EQ(pictureShown(), "../images/title");
  runSeconds(6.6f);
  EXPECT_EQ(sceneName(), "StartUp");
  EXPECT_TRUE(runUntilScene("Splash", 1.5f));
}

TEST_F(StartUpScreen, ASecondVisitInOneLaunchGoesStraightToTheSplash) {
  load("StartUp");
  EXPECT_EQ(StartImagecontroller::firstcount, 1);
  load("StartUp");
  EXPECT_TRUE(runUntilScene("Splash", 0.5f));
}

TEST_F(StartUpScreen, ThePrivacyButtonOpensThePolicyAddress) {
  load("StartUp");
  const int before = clicks();
  tap("Canvas/PrivacyObj/Panel/PrivacyButton");
  EXPECT_EQ(engine->device().lastOpenedUrl(), gameSettings().privacyPolicy);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(shown("Canvas/PrivacyObj"));  // still waiting for Agree
}

}  // namespace
}  // namespace busline::test
