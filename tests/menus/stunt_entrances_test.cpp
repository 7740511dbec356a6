// The ways into the stunt mode from the city menus: the main menu's stunts
// button, the mode selection's Stunts card and the ad service's stunt
// promotion all open the stunt garage "LEVEL".
#include "menu_scene_fixture.h"

#include "platform/ads/ad_service.h"
#include "state/advertising.h"

namespace busline::test {
namespace {

// One way into the stunt garage: the scene to load and the path of the button to tap in it.
struct Entrance {
  const char* scene;
  const char* button;
};

// Combines the menu fixture with a parameter, so the test body runs once per entrance, each time
// with a new engine.
class StuntEntrance : public MenuSceneTest, public ::testing::WithParamInterface<Entrance> {};

TEST_P(StuntEntrance, OpensTheStuntGarageWithAClick) {
  store().setInt("FPCheck", 1);
  load(GetParam().scene);
  const int before = clicks();
  tap(GetParam().button);
  EXPECT_EQ(clicks(), before + 1);
  // Must stop the test on failure, because the panel looked up next belongs to this scene and
  // object() throws when it is missing.
  ASSERT_TRUE(runUntilScene("LEVEL", 1.0f));
  EXPECT_TRUE(shown("Canvas/Mainpanel/MenuPanel"));
}

INSTANTIATE_TEST_SUITE_P(FromTheMenus, StuntEntrance,
                         ::testing::Values(Entrance{"MainMenu", "Canvas/MainMenuButtons/StuntsButton"},
                                           Entrance{"ModeSelection", "Canvas/StuntsButton"}));

// Uses the base fixture directly, as it needs neither a parameter nor the ad service.
TEST_F(MenuSceneTest, TheMainMenusOwnButtonsKeepTheirPlaces) {
  load("MainMenu");
  tap("Canvas/MainMenuButtons/PlayButton");
  EXPECT_TRUE(runUntilScene("ModeSelection", 1.0f));
  tap("Canvas/CityCareerButton");
  EXPECT_TRUE(runUntilScene("LevelSelection", 5.0f));
}

class StuntPromotion : public MenuSceneTest {
 protected:
  // The ad service is initialised only after the main menu has loaded, so the promotions appear
  // over a running menu.
  void SetUp() override {
    MenuSceneTest::SetUp();
    store().setInt("FPCheck", 1);
    load("MainMenu");
    ads().initialize();
  }
  LocalAdService& ads() { return *currentAdService(); }
};

TEST_F(StuntPromotion, ATapOnTheStuntBannerOpensTheStuntGarage) {
  const int view = ads().createBannerView();
  ads().showBanner(view, OnSuccess);  // this placement carries the stunt promotion
  // Gives the banner a frame to appear on the service's canvas before it is tapped.
  frame();
  // The view's number is part of the object's name, so view 3 would be found as Banner3.
  tap("AdServiceCanvas/Banner" + std::to_string(view));
  ASSERT_TRUE(runUntilScene("LEVEL", 1.0f));
  EXPECT_TRUE(ads().bannerPlacement(view).has_value()) << "the banner stays up";
}

TEST_F(StuntPromotion, ATapOnTheStuntInterstitialClosesItAndOpensTheStuntGarage) {
  ads().showInterstitial(Gameplay);
  // Leaves time for an interstitial to load, so the second request has one to show.
  runSeconds(1.2f);
  ads().showInterstitial(Gameplay);
  frame();
  // The card exists only while the interstitial is up, and the tap would throw without it.
  ASSERT_TRUE(ads().interstitialShown());
  tap("AdServiceCanvas/Interstitial/Card");
  EXPECT_FALSE(ads().interstitialShown());
  ASSERT_TRUE(runUntilScene("LEVEL", 1.0f));
}

TEST_F(StuntPromotion, OtherPromotionsLeadNowhere) {
  const int view = ads().createBannerView();
  ads().showBanner(view, Default);
  frame();
  tap("AdServiceCanvas/Banner" + std::to_string(view));
  // A wrong scene change needs time to happen, so the test waits before checking that the menu is
  // still there.
  runSeconds(0.5f);
  EXPECT_EQ(sceneName(), "MainMenu");
}

}  // namespace
}  // namespace busline::test
