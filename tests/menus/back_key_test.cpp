// The back key acts on what is on top of the screen: an advertising panel
// first, then the top-most dialog or panel, nothing while a loading overlay is
// up, and otherwise the screen's own Back.
#include "menu_scene_fixture.h"

#include "platform/ads/ad_service.h"
#include "state/advertising.h"

namespace busline::test {
namespace {

// Each test loads a scene, brings something up with taps, presses the back key and then checks
// what is still shown, which scene is on and what the store holds.
class BackKey : public MenuSceneTest {
 protected:
  // Runs frames until the unscaled time has moved on by `seconds`, which may overshoot by part of
  // a frame. The frames themselves move that time, so the loop ends only because it calls frame().
  void runRealSeconds(float seconds) {
    const double end = engine->time().unscaledTime() + seconds;
    while (engine->time().unscaledTime() < end) frame();
  }
};

TEST_F(BackKey, ClosesTheTopPanelBeforeItLeavesTheScreen) {
  load("LevelSelection");
  tap("Canvas/Levels/Level1");
  pressBackKey();
  EXPECT_FALSE(shown("Canvas/ReadyPanel"));
  EXPECT_EQ(sceneName(), "LevelSelection");
  pressBackKey();
  EXPECT_TRUE(runUntilScene("ModeSelection"));
}

TEST_F(BackKey, OnTheRateDialogAnswersLaterBeforeItAsksToQuit) {
  load("MainMenu");
  tap("Canvas/MainMenuButtons/RateButton");
  ASSERT_TRUE(shown("Canvas/RateUsDialog"));
  pressBackKey();
  EXPECT_FALSE(shown("Canvas/RateUsDialog"));
  EXPECT_FALSE(shown("Canvas/ExitDialog"));
  EXPECT_TRUE(shown("Canvas/MainMenuButtons"));
  // The back key stands for "Later", so the store must not count the game as rated.
  EXPECT_EQ(store().getInt("AlreadyRated"), 0);
  pressBackKey();
  EXPECT_TRUE(shown("Canvas/ExitDialog"));
}

TEST_F(BackKey, ClosesTheSettingsPanelAndLeavesItsChoicesAsTheyAre) {
  load("MainMenu");
  tap("Canvas/MainMenuButtons/SettingsButton");
  tap("Canvas/SettingsPanel/Panel/HighChoice");
  pressBackKey();
  EXPECT_FALSE(shown("Canvas/SettingsPanel"));
  EXPECT_TRUE(shown("Canvas/MainMenuButtons"));
  EXPECT_FALSE(shown("Canvas/ExitDialog"));
  // The value picked with HighChoice survives: closing by the back key does not undo it.
  EXPECT_EQ(store().getInt("CameraView"), 2);
}

TEST_F(BackKey, DoesNothingWhileTheCareerIsLoading) {
  load("ModeSelection");
  tap("Canvas/CityCareerButton");
  ASSERT_TRUE(shown("LoadingCanvas/Loading"));
  // Had this press acted, the screen would have gone back instead of on to LevelSelection.
  pressBackKey();
  EXPECT_TRUE(runUntilScene("LevelSelection"));
}

TEST_F(BackKey, TwoPressesAfterContinueLeaveTheLevelStartAsItIs) {
  store().setInt("totalLevels", 3);
  load("LevelSelection");
  tap("Canvas/Levels/Level3");
  tap("Canvas/ReadyPanel/Panel/ContinueButton");
  // Without Continue, the same two presses close the ready panel and then leave for ModeSelection,
  // as the first test shows. Here neither may happen.
  pressBackKey();
  pressBackKey();
  EXPECT_TRUE(runUntilScene("BusSelection"));
  EXPECT_EQ(store().getInt("CurrentLevel"), 3);
}

TEST_F(BackKey, InTheGarageClosesEachDialogBeforeTheGarage) {
  store().setInt("UserCash", 100);
  store().setInt("SelectedMode", 2);
  load("BusSelection");
  tap("Canvas/RightButton");
  tap("Canvas/BuyButton");
  ASSERT_TRUE(shown("Canvas/NotEnoughCashDialog"));
  pressBackKey();
  EXPECT_FALSE(shown("Canvas/NotEnoughCashDialog"));
  EXPECT_EQ(sceneName(), "BusSelection");
  // The same button now opens the other dialog: 100 was too little for this bus, 5000 is enough.
  // The scene is not loaded again in between.
  store().setInt("UserCash", 5000);
  tap("Canvas/BuyButton");
  ASSERT_TRUE(shown("Canvas/BuyDialog"));
  pressBackKey();  // "No": nothing bought
  EXPECT_FALSE(shown("Canvas/BuyDialog"));
  EXPECT_EQ(store().getInt("Bus2Status"), 0);
  pressBackKey();
  EXPECT_TRUE(runUntilScene("LevelSelection"));
}

TEST_F(BackKey, DuringARewardedVideoClosesTheVideoAndTheGarageStays) {
  Advertising::instance().initialize();
  load("BusSelection");
  runRealSeconds(1.2f);  // the first video loads
  tap("Canvas/Cash/VideoButton");
  tap("Canvas/WatchVideo/Panel/WatchButton");
  ASSERT_TRUE(currentAdService()->videoShown());
  pressBackKey();
  EXPECT_FALSE(currentAdService()->videoShown());
  // Half a second more gives a late reward the chance to show up before the balance is checked.
  runRealSeconds(0.5f);
  EXPECT_EQ(sceneName(), "BusSelection");
  EXPECT_EQ(store().getInt("UserCash"), 0);
  // Watched to the end, the next one pays as ever.
  runRealSeconds(1.2f);
  tap("Canvas/Cash/VideoButton");
  tap("Canvas/WatchVideo/Panel/WatchButton");
  // This runs past the end of the video, so the 500 comes from this viewing alone; the one closed
  // early paid nothing.
  runRealSeconds(5.5f);
  EXPECT_EQ(store().getInt("UserCash"), 500);
}

}  // namespace
}  // namespace busline::test
