// Cash from rewarded videos, through the local ad service, and the day
// rewards that replace the balance.
#include "garage_fixture.h"

#include "platform/ads/ad_service.h"
#include "state/advertising.h"

namespace busline::test {
namespace {

class CashRewards : public Garage {
 protected:
  void SetUp() override {
    Garage::SetUp();
    Advertising::instance().initialize();
  }
  LocalAdService& ads() { return *currentAdService(); }
  // Counts unscaled time, so the wait ends even while the game's time scale is 0.
  void runRealSeconds(float seconds) {
    const double end = engine->time().unscaledTime() + seconds;
    while (engine->time().unscaledTime() < end) frame();
  }
  // Offer, watch and sit through one video.
  void watchOneVideo() {
    tap("Canvas/Cash/VideoButton");
    EXPECT_TRUE(shown(videoOffer));
    tap(videoOffer + "/Panel/WatchButton");
    EXPECT_FALSE(shown(videoOffer));
    EXPECT_TRUE(ads().videoShown());
    // Long enough for the video to finish by itself, which is what earns the reward.
    runRealSeconds(5.5f);
    EXPECT_FALSE(ads().videoShown());
    runRealSeconds(1.2f);  // the next video loads
  }
};

TEST_F(CashRewards, TwoWatchedVideosPayAThousandAndTheTextLosesItsBlank) {
  store().setInt("UserCash", 250);
  open();
  // Gives the first video time to load, as watchOneVideo() does for the one after it.
  runRealSeconds(1.2f);
  watchOneVideo();
  // Each video adds 500 to the balance: 250, 750, then 1250.
  EXPECT_EQ(store().getInt("UserCash"), 750);
  EXPECT_EQ(cashText(), "750");
  watchOneVideo();
  EXPECT_EQ(store().getInt("UserCash"), 1250);
  EXPECT_EQ(cashText(), "1250");
}

TEST_F(CashRewards, AVideoClosedEarlyPaysNothing) {
  open();
  runRealSeconds(1.2f);
  tap("Canvas/Cash/VideoButton");
  tap(videoOffer + "/Panel/WatchButton");
  runRealSeconds(1.0f);
  ads().closeVideo();
  // Waits past the 5.5 s that a whole video is given, so a reward paid late would be caught too.
  runRealSeconds(6.0f);
  EXPECT_EQ(store().getInt("UserCash"), 0);
  EXPECT_EQ(cashText(), " 0");
}

TEST_F(CashRewards, TheOfferCanBeDeclined) {
  open();
  tap("Canvas/Cash/VideoButton");
  tap(videoOffer + "/Panel/NoThanksButton");
  EXPECT_FALSE(shown(videoOffer));
  EXPECT_FALSE(ads().videoShown());
}

TEST_F(CashRewards, DayTwoAndDayFourReplaceTheBalanceAndRefreshNothing) {
  store().setInt("UserCash", 10000);
  open();
  garage().Day2Reward();
  EXPECT_EQ(store().getInt("UserCash"), 500);
  // The label still shows the balance from when the garage opened, since the day reward writes
  // only to the store.
  EXPECT_EQ(cashText(), " 10000");
  garage().Day4Reward();
  // 2000 and not 2500: the day 4 reward overwrites the 500 left by day 2.
  EXPECT_EQ(store().getInt("UserCash"), 2000);
}

TEST_F(CashRewards, ARewardWithNoGarageOpenGoesNowhere) {
  load("MainMenu");
  Advertising::runRewardHook();
  // Checks for the key itself, because a balance of 0 written by mistake would look the same as
  // none.
  EXPECT_FALSE(store().hasKey("UserCash"));
}

}  // namespace
}  // namespace busline::test
