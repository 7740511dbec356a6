/*
 * Plays the local ad service through the game's Advertising front: interstitials, rewarded videos,
 * banners and store links. Requests go in through Advertising, time passes by running engine
 * frames, and results are read from the service, from the panels in the scene and from a reward
 * counter. Ads need initialize and then some loading time, so most tests run 1.2 seconds before
 * showing one. Panels are looked for only after a frame has run.
 */
#include <gtest/gtest.h>

#include "app/modules.h"
#include "platform/ads/ad_panel.h"
#include "platform/ads/ad_service.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "state/advertising.h"

namespace busline {
namespace {

// A headless game engine with the local ad service, one frame = 0.1 s real time.
class LocalAds : public ::testing::Test {
 protected:
  // The modules come first, since currentAdService is used without a null check in the tests.
  void SetUp() override {
    installModules(engine_, {});
    Advertising::setRewardHook([this] { ++rewards_; });
  }
  // Advertising is a single object that outlives the fixture, and the hook holds a pointer to this
  // fixture, so it has to be taken out before the fixture goes.
  void TearDown() override { Advertising::setRewardHook({}); }

  void runSeconds(float seconds) {
    // Adding a half rounds to the nearest frame, so 1.2 seconds is 12 frames even if the float
    // division comes out just under 12.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) engine_.runFrame(kFrame);
  }
  LocalAdService& ads() { return *currentAdService(); }
  GameObject* panel(std::string_view path) { return engine_.scene().findPath(path); }
  // What the panel's close button does when tapped.
  void pressClose(std::string_view panelPath) {
    GameObject* root = panel(panelPath);
    ASSERT_NE(root, nullptr);
    root->getComponent<AdPanel>()->CloseButtonClicked();
    engine_.runFrame(kFrame);
  }

  static constexpr float kFrame = 0.1f;
  Engine engine_{{BUSLINE_ASSET_DIR, nullptr, true}};
  Advertising& advertising_ = Advertising::instance();
  int rewards_ = 0;
};

// Two seconds is longer than the loading time other tests allow, so the missing ads are due to the
// missing initialize call and not to slow loading.
TEST_F(LocalAds, NothingShowsBeforeInitialisation) {
  advertising_.showInterstitial(MainMenu);
  advertising_.showRewardedVideo(Default);
  const BannerView view = advertising_.createBannerView();
  advertising_.showBanner(view, Default);
  runSeconds(2.0f);
  EXPECT_FALSE(ads().interstitialShown());
  EXPECT_FALSE(ads().videoShown());
  EXPECT_FALSE(ads().bannerPlacement(view));
  EXPECT_EQ(panel("AdServiceCanvas"), nullptr);
}

// A request made while the ad is loading is dropped and not kept for later, so the test has to ask
// again after 1.2 seconds. Closing uses up the ad, and the request straight after it finds the
// next one still loading.
TEST_F(LocalAds, InterstitialLoadsThenShowsOverTheGameAndCloses) {
  advertising_.initialize();
  advertising_.showInterstitial(MainMenu);  // still loading: nothing, the game goes on
  EXPECT_FALSE(ads().interstitialShown());
  runSeconds(1.2f);
  advertising_.showInterstitial(MainMenu);
  ASSERT_TRUE(ads().interstitialShown());
  engine_.runFrame(kFrame);
  ASSERT_NE(panel("AdServiceCanvas/Interstitial/Card/Close"), nullptr);
  EXPECT_GT(engine_.frameCount(), 0u);

  pressClose("AdServiceCanvas/Interstitial");
  EXPECT_FALSE(ads().interstitialShown());
  EXPECT_EQ(panel("AdServiceCanvas/Interstitial"), nullptr);
  advertising_.showInterstitial(MainMenu);  // the next one is loading again
  EXPECT_FALSE(ads().interstitialShown());
}

// The game's time is stopped, yet the video must still run: it is showing with no reward after 4
// seconds and is over by 5.2. The reward comes at the end, once, and the video closes by itself.
TEST_F(LocalAds, VideoWatchedToTheEndRewardsOnceEvenWhilePaused) {
  advertising_.initialize();
  runSeconds(1.2f);
  engine_.time().setTimeScale(0.0f);  // the countdown is real time
  advertising_.showRewardedVideo(Default);
  ASSERT_TRUE(ads().videoShown());
  runSeconds(4.0f);
  EXPECT_EQ(rewards_, 0);
  EXPECT_TRUE(ads().videoShown());
  runSeconds(1.2f);
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(ads().videoShown());
  engine_.time().setTimeScale(1.0f);
}

// The 2 seconds watched and the 6 after closing add up to more than the video's whole length, so a
// countdown still running after the close would have given its reward by then.
TEST_F(LocalAds, VideoClosedEarlyGrantsNothing) {
  advertising_.initialize();
  runSeconds(1.2f);
  advertising_.showRewardedVideo(Default);
  runSeconds(2.0f);
  EXPECT_GT(ads().videoSecondsLeft(), 0.0f);
  pressClose("AdServiceCanvas/RewardedVideo");
  runSeconds(6.0f);
  EXPECT_EQ(rewards_, 0);
  EXPECT_FALSE(ads().videoShown());
}

// Each view has its own number, which is also part of its panel's name, so the two banners can be
// told apart. The second request on the same view replaces placement 3 with Default.
TEST_F(LocalAds, EachBannerViewShowsOneBannerThatANewPlacementReplaces) {
  advertising_.initialize();
  const BannerView loading = advertising_.createBannerView();
  const BannerView panelAds = advertising_.createBannerView();
  ASSERT_NE(loading, panelAds);
  advertising_.showBanner(loading, 3);
  advertising_.showBanner(loading, Default);
  advertising_.showBanner(panelAds, 4);
  engine_.runFrame(kFrame);
  EXPECT_EQ(ads().bannerPlacement(loading), Default);
  EXPECT_EQ(ads().bannerPlacement(panelAds), 4);
  EXPECT_NE(panel("AdServiceCanvas/Banner" + std::to_string(loading)), nullptr);

  // Hiding one view clears its placement at once and leaves the other view's banner standing. The
  // frame lets the panel leave the scene before it is looked for.
  advertising_.hideBanner(loading);
  engine_.runFrame(kFrame);
  EXPECT_FALSE(ads().bannerPlacement(loading));
  EXPECT_EQ(panel("AdServiceCanvas/Banner" + std::to_string(loading)), nullptr);
  EXPECT_NE(panel("AdServiceCanvas/Banner" + std::to_string(panelAds)), nullptr);
}

// Neither link needs initialize. The device keeps the last address it was asked to open, so each
// call is checked before the next one overwrites it.
TEST_F(LocalAds, StoreLinksOpenTheConfiguredPages) {
  advertising_.rateUs();
  EXPECT_EQ(engine_.device().lastOpenedUrl(), "https://busline.example.org/store");
  advertising_.moreApps();
  EXPECT_EQ(engine_.device().lastOpenedUrl(), "https://busline.example.org/games");
}

}  // namespace
}  // namespace busline
