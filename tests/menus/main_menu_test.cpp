// The main menu: its first-run branch and counters, the quit and rate
// dialogs, the back key, the address buttons and the picture cycle.
#include "menu_scene_fixture.h"

#include <array>
#include <stdexcept>

#include "menus/frame_rate_counter.h"
#include "menus/main_menu_script_new.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_settings.h"

namespace busline::test {
namespace {

// Each test loads the scene itself instead of leaving it to SetUp, because several must first fill
// the store or change the time scale, and the menu acts on those values as it opens.
class MainMenu : public MenuSceneTest {
 protected:
  const std::string buttons = "Canvas/MainMenuButtons";
  const std::string exitDialog = "Canvas/ExitDialog";
  const std::string rateDialog = "Canvas/RateUsDialog";
};

TEST_F(MainMenu, FirstOpeningHidesTheFrameRateCheckAfterThirteenSeconds) {
  // The store holds no FPCheck yet, so this load takes the first-run branch. The mark is already
  // written when load returns, long before the check is hidden.
  load("MainMenu");
  EXPECT_EQ(store().getInt("FPCheck"), 1);
  EXPECT_EQ(store().getInt("ShowRateDialog"), 2);  // read with 1, stored plus 1
  EXPECT_TRUE(shown("Canvas/FpsChecker"));
  // The two runs bracket the thirteen seconds: still shown at 12.9 s, hidden by 13.1 s.
  runSeconds(12.9f);
  EXPECT_TRUE(shown("Canvas/FpsChecker"));
  runSeconds(0.2f);
  EXPECT_FALSE(shown("Canvas/FpsChecker"));
}

// The check measures for the game; players see its figure only with --show-fps.
TEST_F(MainMenu, TheFrameRateCheckMeasuresUnseenUnlessAskedToShow) {
  // The flag is static and is set before each load. The second pass is no longer a first run,
  // since the store keeps FPCheck between loads, so this also shows that the counter measures on
  // later openings.
  for (bool show : {false, true}) {
    FrameRateCounter::shown = show;
    load("MainMenu");
    runSeconds(1.2f);
    auto& counter = component<FrameRateCounter>("Canvas/FpsChecker");
    EXPECT_GT(counter.framesPerSecond(), 0) << show;
    EXPECT_EQ(component<Text>("Canvas/FpsChecker/Text").text.empty(), !show) << show;
    EXPECT_EQ(component<Image>("Canvas/FpsChecker").enabled(), show) << show;
  }
  // A static outlives the engine and the fixture, so it is put back for the tests that run after
  // this one in the same process.
  FrameRateCounter::shown = false;
}

// The first run's thirteen seconds of measuring pick the graphics quality the
// player starts with, from frames of a known length.
TEST_F(MainMenu, TheFirstRunPicksTheGraphicsQualityFromTheMeasuredFrameRate) {
  struct Case {
    float framesPerSecond;
    int expected;
  };
  // The cases bracket the two boundaries: the quality changes from 0 to 1 somewhere between 25 and
  // 32 frames a second, and from 1 to 2 somewhere between 50 and 60.
  for (const Case c : {Case{12.0f, 0}, Case{25.0f, 0}, Case{32.0f, 1}, Case{50.0f, 1}, Case{60.0f, 2}, Case{120.0f, 2}}) {
    // Tearing down before setting up keeps the calls paired: the framework has already run SetUp
    // for the first case and will run TearDown after the last.
    TearDown();  // a fresh first run each time
    SetUp();
    load("MainMenu");
    // The fallback of -1 tells "nothing stored" apart from a stored 0, which is a real quality.
    EXPECT_EQ(store().getInt("GraphicsQuality", -1), -1) << c.framesPerSecond;
    // Handing runFrame a fixed length makes the measured rate depend on the case and not on the
    // machine. At 12 frames a second a frame lasts about 0.083 s, so 13.5 s take about 162 frames;
    // at 120 they take about 1620.
    const float frameSeconds = 1.0f / c.framesPerSecond;
    const double end = engine->time().time() + 13.5;
    while (engine->time().time() < end) engine->runFrame(frameSeconds);
    EXPECT_FALSE(shown("Canvas/FpsChecker"));
    EXPECT_EQ(store().getInt("GraphicsQuality", -1), c.expected) << c.framesPerSecond;
  }
}

// Before any quality is stored (the first run's frame-rate check is still
// measuring), the settings tick the quality the game draws with.
TEST_F(MainMenu, TheSettingsTickTheQualityInForceBeforeOneIsStored) {
  load("MainMenu");
  ASSERT_EQ(store().getInt("GraphicsQuality", -1), -1);
  tap(buttons + "/SettingsButton");
  frame();
  const std::string panel = "Canvas/SettingsPanel/Panel/";
  const std::array<std::string, 3> ticks = {panel + "LowChoice/Tick", panel + "MediumChoice/Tick",
                                            panel + "HighQualityChoice/Tick"};
  // The expected tick is read from the engine, not written here as a number, so the test holds
  // whichever quality the game starts with.
  const int inForce = engine->hooks().graphicsQuality();
  // Comparing all three ticks also proves that the other two are off, not just that the right one
  // is on.
  for (int quality = 0; quality < 3; ++quality)
    EXPECT_EQ(shown(ticks[static_cast<size_t>(quality)]), quality == inForce) << "quality " << quality;
  tap(panel + "HighQualityChoice");
  frame();
  for (int quality = 0; quality < 3; ++quality)
    EXPECT_EQ(shown(ticks[static_cast<size_t>(quality)]), quality == 2) << "chosen high; quality " << quality;
}

TEST_F(MainMenu, TheMeasuredFrameRateLeavesAChosenQualityAndLaterRunsAlone) {
  // The 0 differs from the 2 that a first run at 60 frames a second stores, so a measurement that
  // overwrote the choice would show.
  store().setInt("GraphicsQuality", 0);  // chosen in the settings before the check ended
  load("MainMenu");
  runSeconds(14.0f);
  EXPECT_EQ(store().getInt("GraphicsQuality"), 0);

  // The second half needs an empty store, as the 0 kept from the first half would hide whether
  // anything was measured.
  TearDown();
  SetUp();
  store().setInt("FPCheck", 1);  // not the first run: nothing is measured for the settings
  load("MainMenu");
  runSeconds(14.0f);
  EXPECT_EQ(store().getInt("GraphicsQuality", -1), -1);
}

TEST_F(MainMenu, LaterOpeningsLeaveTheFrameRateCheckAndCountTheVisits) {
  store().setInt("FPCheck", 1);
  store().setInt("ShowRateDialog", 7);
  load("MainMenu");
  EXPECT_EQ(store().getInt("ShowRateDialog"), 8);
  // Fourteen seconds pass the point where a first run hides the check, so a check still shown
  // means no hide was scheduled.
  runSeconds(14.0f);
  EXPECT_TRUE(shown("Canvas/FpsChecker"));
  load("MainMenu");
  EXPECT_EQ(store().getInt("ShowRateDialog"), 9);
}

TEST_F(MainMenu, OpensOnItsButtonsWithTheDialogsClosedAndTimeRunning) {
  // A scale of 0 stops game time, as after leaving a paused scene. The menu must restore it, or
  // anything that waits in game time would never finish.
  engine->time().setTimeScale(0.0f);
  load("MainMenu");
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
  EXPECT_TRUE(shown(buttons));
  EXPECT_FALSE(shown(exitDialog));
  EXPECT_FALSE(shown(rateDialog));
}

TEST_F(MainMenu, TheBackKeyOpensTheQuitDialogAndClicksEachTime) {
  load("MainMenu");
  // The click count is a running total, so the tests compare it with a value taken just before the
  // press.
  const int before = clicks();
  pressBackKey();
  EXPECT_TRUE(shown(exitDialog));
  EXPECT_FALSE(shown(buttons));
  EXPECT_EQ(clicks(), before + 1);
  pressBackKey();  // already open: opens again, clicks again
  EXPECT_TRUE(shown(exitDialog));
  EXPECT_EQ(clicks(), before + 2);
}

TEST_F(MainMenu, QuitAsksFirstNoReturnsAndYesEndsTheGame) {
  load("MainMenu");
  const int before = clicks();
  tap(buttons + "/QuitButton");
  EXPECT_TRUE(shown(exitDialog));
  EXPECT_EQ(clicks(), before + 2);  // the quit button's click and the dialog's
  tap(exitDialog + "/Panel/NoButton");
  EXPECT_FALSE(shown(exitDialog));
  EXPECT_TRUE(shown(buttons));
  // Checked before Yes is tapped, so the request seen at the end can only come from that button.
  EXPECT_FALSE(engine->device().quitRequested());
  tap(buttons + "/QuitButton");
  tap(exitDialog + "/Panel/YesButton");
  EXPECT_TRUE(engine->device().quitRequested());
}

TEST_F(MainMenu, PlayOpensTheModeSelection) {
  load("MainMenu");
  tap(buttons + "/PlayButton");
  // The new scene is already running when tap returns, so no wait is needed here, unlike the mode
  // selection's buttons, which load behind a slider.
  EXPECT_EQ(sceneName(), "ModeSelection");
}

TEST_F(MainMenu, TheRateDialogOpensFromTheSceneAndLaterClosesIt) {
  load("MainMenu");
  tap(buttons + "/RateButton");
  EXPECT_TRUE(shown(rateDialog));
  EXPECT_FALSE(shown(buttons));
  tap(rateDialog + "/Panel/LaterButton");
  EXPECT_FALSE(shown(rateDialog));
  EXPECT_TRUE(shown(buttons));
  // Later must not count as a rating, so the key still reads 0 where Like would have made it 1.
  EXPECT_EQ(store().getInt("AlreadyRated"), 0);
}

TEST_F(MainMenu, LikeRecordsTheRatingAndOpensTheStorePage) {
  load("MainMenu");
  tap(buttons + "/RateButton");
  tap(rateDialog + "/Panel/LikeButton");
  EXPECT_EQ(store().getInt("AlreadyRated"), 1);
  EXPECT_EQ(engine->device().lastOpenedUrl(), gameSettings().storePage);
}

TEST_F(MainMenu, LikeRecordsTheRatingAndClicksEvenWhenTheStorePageCannotBeOpened) {
  load("MainMenu");
  engine->device().setUrlOpener([](const std::string&) { throw std::runtime_error("no browser on this device"); });
  const int before = clicks();
  // The handler is called directly so that its exception reaches this check. Since the exception
  // ends the handler, the rating and the click can only be found afterwards if both came before
  // the page was opened.
  EXPECT_THROW(only<MainMenuScriptNew>().LikeButtonClicked(), std::runtime_error);
  frame();
  EXPECT_EQ(store().getInt("AlreadyRated"), 1);
  EXPECT_EQ(clicks(), before + 1);  // the click comes before the page
}

TEST_F(MainMenu, AddressButtonsOpenTheirPagesWithAClick) {
  struct Case {
    const char* button;
    std::string address;
  };
  const std::array<Case, 3> cases{{{"MoreGamesButton", gameSettings().makerPage},
                                   {"NewGameButton", gameSettings().makerPage},
                                   {"PrivacyButton", gameSettings().privacyPolicy}}};
  load("MainMenu");
  for (const Case& c : cases) {
    // Two of the buttons lead to the same page. Without another address in between, the second
    // would pass on what the first left behind, even if it did nothing.
    engine->device().openUrl("https://reset.example.org/");
    const int before = clicks();
    tap(buttons + "/" + c.button);
    EXPECT_EQ(engine->device().lastOpenedUrl(), c.address) << c.button;
    EXPECT_EQ(clicks(), before + 1) << c.button;
  }
}

TEST_F(MainMenu, TheQuitDialogsStoreLinksGoThroughTheAdServiceAndKeepTheirClick) {
  load("MainMenu");
  pressBackKey();
  // Counted after the back key, because opening the dialog makes a click of its own.
  const int before = clicks();
  tap(exitDialog + "/Panel/RateButton");
  EXPECT_EQ(engine->device().lastOpenedUrl(), gameSettings().storePage);
  tap(exitDialog + "/Panel/MoreButton");
  EXPECT_EQ(engine->device().lastOpenedUrl(), gameSettings().makerPage);
  EXPECT_EQ(clicks(), before + 2);  // the scene's own listeners stay
  EXPECT_TRUE(shown(exitDialog));
}

class PictureCycle : public MenuSceneTest {
 protected:
  // The numbers of the pictures shown now.
  std::vector<int> showing() {
    // Every visible picture is collected, so comparing with a one-element list fails both when the
    // wrong picture shows and when two show at once.
    std::vector<int> out;
    for (int n = 1; n <= 4; ++n) {
      if (shown("Canvas/Backdrop/img" + std::to_string(n))) out.push_back(n);
    }
    return out;
  }
};

TEST_F(PictureCycle, FourPicturesTakeTurnsForSixSecondsEachFromTheFirst) {
  load("MainMenu");
  const std::array<int, 6> expected{1, 2, 3, 4, 1, 2};
  // This offset keeps the checks away from the moment of change. Each turn adds 5.8 + 0.2 = 6 s,
  // so the pictures are read about 0.1 s and 5.9 s into every turn; turn 4 starts near 24 s and is
  // back at picture 1.
  runSeconds(0.1f);
  for (size_t turn = 0; turn < expected.size(); ++turn) {
    EXPECT_EQ(showing(), std::vector<int>{expected[turn]}) << "turn " << turn;
    runSeconds(5.8f);
    EXPECT_EQ(showing(), std::vector<int>{expected[turn]}) << "late in turn " << turn;
    runSeconds(0.2f);
  }
}

}  // namespace
}  // namespace busline::test
