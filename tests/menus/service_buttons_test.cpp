// The main menu's achievements and leaderboard buttons (Manager): the
// sign-in, the three unlocks, the real score, and the service's two screens.
#include "menu_scene_fixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "menus/manager.h"
#include "platform/achievements/achievement_service.h"
#include "platform/log.h"
#include "state/achievements.h"

namespace busline::test {
namespace {

// The set-up empties the captured log and fixes the clock, so log counts start from nothing and
// dates can be compared as exact text. The scene is not loaded here, because the player is signed
// in as the menu opens and some tests must change the database or the store before that.
class ServiceButtons : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    setupLog({});
    clearLogCapture();
    engine->clock().set(ticksFromCalendar(2026, 12, 25, 10, 0, 0));
  }
  const std::string buttons = "Canvas/MainMenuButtons";
  LocalGameService& service() { return *currentGameService(); }
  // An id that is not in the service's list also gives false, so a true result proves both that
  // the achievement exists and that it is unlocked.
  bool unlocked(std::string_view id) {
    for (const auto& a : service().achievements()) {
      if (a.definition.id == id) return a.unlocked();
    }
    return false;
  }
  // Counts the captured lines that contain the text anywhere, so prefixes in the log do not
  // matter.
  long logCount(const std::string& line) {
    const auto lines = capturedLogLines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != l.npos; });
  }
};

TEST_F(ServiceButtons, TheMenuSignsThePlayerIn) {
  load("MainMenu");
  EXPECT_TRUE(logContains("Login Success"));
  EXPECT_TRUE(service().signedIn());
}

TEST_F(ServiceButtons, AFailedSignInOnlyLogsAndTheButtonsStillWork) {
  // A save whose achievements table is a view: it can be neither read nor set aside.
  ASSERT_EQ(sqlite3_exec(store().database(), "CREATE VIEW achievements AS SELECT 1 AS x", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The view has to be in place before this load, since the sign-in happens during it.
  load("MainMenu");
  EXPECT_TRUE(logContains("Login Failed"));
  tap(buttons + "/AchievementsButton");
  EXPECT_EQ(service().screenShown(), LocalGameService::Screen::Achievements);
  EXPECT_TRUE(logContains("Achievements"));
}

TEST_F(ServiceButtons, TheThreeUnlocksComeFromTheirButtons) {
  load("MainMenu");
  tap(buttons + "/DailyRewardButton");
  tap("Canvas/DailyRewardPanel/Panel/Day1");
  EXPECT_TRUE(unlocked(achievement::DailyDriver));
  // A tap goes to whatever lies on top, so each panel must be closed before the next menu button
  // can be reached. The calendar's reward pop-up likewise has to go before the calendar's own
  // close button.
  tap("Canvas/DailyRewardPanel/Panel/CloseButton");
  tap(buttons + "/CalendarButton");
  tap("Canvas/CalendarPanel/Panel/ClaimButton");
  EXPECT_TRUE(unlocked(achievement::CalendarKeeper));
  tap("Canvas/CalendarPanel/RewardPopup/Panel/OkButton");
  tap("Canvas/CalendarPanel/Panel/CloseButton");
  // Checked just before the rating, so that the unlock below can only come from the Like button
  // and not from the two rewards.
  EXPECT_FALSE(unlocked(achievement::FiveStars));
  tap(buttons + "/RateButton");
  tap("Canvas/RateUsDialog/Panel/LikeButton");
  EXPECT_TRUE(unlocked(achievement::FiveStars));
}

TEST_F(ServiceButtons, EachUnlockReportsAHundredEveryPress) {
  load("MainMenu");
  Manager& manager = only<Manager>();
  // Pointers to the handlers let each one be pressed twice in a row without going through the
  // reward panels and their own state.
  const struct {
    void (Manager::*press)();
    std::string_view id;
  } handlers[] = {{&Manager::unlockachievment, achievement::DailyDriver},
                  {&Manager::unlockachievment1, achievement::CalendarKeeper},
                  {&Manager::unlockachievment2, achievement::FiveStars}};
  for (const auto& h : handlers) {
    const std::string line = "achievement " + std::string(h.id) + " unlocked";
    (manager.*h.press)();
    (manager.*h.press)();
    // Exactly two lines for two presses: the second is reported again although the achievement is
    // already unlocked.
    EXPECT_EQ(logCount(line), 2) << h.id;
    EXPECT_TRUE(unlocked(h.id));
  }
}

TEST_F(ServiceButtons, PostScorePostsTheCareerEarnings) {
  // The two amounts differ, so the posted score shows which one was used: 4200 comes from the
  // earnings, while 100 would mean the cash in hand.
  store().setInt("CareerCashEarned", 4200);
  store().setInt("UserCash", 100);  // spent cash does not lower the score
  load("MainMenu");
  tap(buttons + "/PostScoreButton");
  // An assertion that stops the test, because the next line reads the first element and must not
  // do so on an empty list.
  ASSERT_EQ(service().bestScores().size(), 1u);
  EXPECT_EQ(service().bestScores()[0].score, 4200);
}

// The player is told what became of the score: posted (with it), or why not.
TEST_F(ServiceButtons, PostScoreTellsThePlayerWhatBecameOfTheScore) {
  const std::string notice = "Canvas/ScoreNotice";
  // A value above 999 also checks the grouping of digits: 12500 must read 12,500 in the message.
  store().setInt("CareerCashEarned", 12500);
  load("MainMenu");
  EXPECT_FALSE(shown(notice));
  tap(buttons + "/PostScoreButton");
  ASSERT_TRUE(shown(notice));
  EXPECT_EQ(textOf(notice + "/Message"), "Score posted: 12,500 coins earned on the road!");
  runSeconds(3.5f);
  EXPECT_FALSE(shown(notice)) << "the notice goes after a few seconds";

  // The leaderboard's table can no longer take a score.
  ASSERT_EQ(sqlite3_exec(store().database(),
                         "DROP TABLE leaderboard_scores; CREATE VIEW leaderboard_scores AS SELECT 1 AS x", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  // The player signed in when the menu opened and the score table broke only afterwards. The
  // failure is therefore in the posting, and it gets a different message from the one for a player
  // who is not signed in.
  tap(buttons + "/PostScoreButton");
  ASSERT_TRUE(shown(notice));
  EXPECT_EQ(textOf(notice + "/Message"), "The leaderboard cannot be reached right now. Try again later!");
}

TEST_F(ServiceButtons, PostScoreWithoutSignInSaysSo) {
  ASSERT_EQ(sqlite3_exec(store().database(), "CREATE VIEW achievements AS SELECT 1 AS x", nullptr, nullptr, nullptr),
            SQLITE_OK);
  load("MainMenu");
  // The failed sign-in from the load decides the message here; the leaderboard's own table is
  // untouched.
  tap(buttons + "/PostScoreButton");
  ASSERT_TRUE(shown("Canvas/ScoreNotice"));
  EXPECT_EQ(textOf("Canvas/ScoreNotice/Message"), "You are not signed in, so your score was not posted.");
}

TEST_F(ServiceButtons, TheAchievementsScreenListsEveryAchievementWithItsState) {
  load("MainMenu");
  Achievements::unlock(achievement::FirstRoute);
  // Progress of 40 leaves this one locked, so the subtitle counts only the first: 1 of 12, with
  // 40% as the state of the fifth row.
  Achievements::reportProgress(achievement::TenRoutes, 40.0);
  tap(buttons + "/AchievementsButton");
  const std::string card = "GameServiceCanvas/AchievementsScreen/Card";
  ASSERT_TRUE(shown(card));
  EXPECT_EQ(textOf(card + "/Subtitle"), "1 of 12 unlocked");
  EXPECT_EQ(textOf(card + "/Achievement4/Title"), "First route");
  EXPECT_EQ(textOf(card + "/Achievement4/State"), "Unlocked 2026-12-25");
  EXPECT_EQ(textOf(card + "/Achievement5/State"), "40%");
  EXPECT_EQ(textOf(card + "/Achievement12/Title"), "Valet parking");
  tap(card + "/Close");
  // Closing must remove the whole canvas from the scene, not merely hide it, so the path finds
  // nothing.
  EXPECT_EQ(engine->scene().findPath("GameServiceCanvas"), nullptr);
  EXPECT_EQ(service().screenShown(), LocalGameService::Screen::None);
  EXPECT_TRUE(shown(buttons));
}

TEST_F(ServiceButtons, TheLeaderboardScreenShowsTheBestScoresWithTheirDates) {
  load("MainMenu");
  tap(buttons + "/LeaderboardButton");
  const std::string card = "GameServiceCanvas/LeaderboardScreen/Card";
  // No score has been posted yet, so the screen shows its empty notice in place of rows.
  EXPECT_TRUE(shown(card + "/Empty"));
  // The screen takes all touches while open, so it is closed before the menu's post button is
  // tapped.
  tap(card + "/Close");
  store().setInt("CareerCashEarned", 12500);
  tap(buttons + "/PostScoreButton");
  tap(buttons + "/LeaderboardButton");
  EXPECT_EQ(textOf(card + "/Score1/Score"), "12,500");
  // The date is the time set on the clock in SetUp, so it is the same on every run.
  EXPECT_EQ(textOf(card + "/Score1/Date"), "2026-12-25 10:00");
  EXPECT_EQ(textOf(card + "/Score1/Rank"), "#1");
  // The screen takes the touches meant for the menu below it.
  tap(buttons + "/PlayButton");
  EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(ServiceButtons, SwitchSceneIsBoundToNoButtonAndItsSceneIsNotBuilt) {
  load("MainMenu");
  only<Manager>().SwitchScene();
  // Half a second gives a scene change time to happen if one had been requested, so staying on the
  // main menu means something.
  runSeconds(0.5f);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_TRUE(logContains("scene \"Test\" is not on the build list"));
}

// The back key closes only what is on top of the main menu, never the game.
TEST_F(ServiceButtons, TheBackKeyClosesWhatIsOnTop) {
  load("MainMenu");
  const std::string daily = "Canvas/DailyRewardPanel";
  const std::string calendar = "Canvas/CalendarPanel";
  tap(buttons + "/DailyRewardButton");
  pressBackKey();
  EXPECT_FALSE(shown(daily));
  EXPECT_TRUE(shown(buttons));
  // The same key press must not reach the menu as well, which would open the quit dialog behind
  // the closed panel.
  EXPECT_FALSE(shown("Canvas/ExitDialog"));

  tap(buttons + "/CalendarButton");
  tap(calendar + "/Panel/ClaimButton");
  pressBackKey();  // the reward pop-up first, then the calendar
  EXPECT_FALSE(shown(calendar + "/RewardPopup"));
  EXPECT_TRUE(shown(calendar));
  pressBackKey();
  EXPECT_FALSE(shown(calendar));
  EXPECT_TRUE(shown(buttons));

  for (const char* screen : {"/AchievementsButton", "/LeaderboardButton"}) {
    tap(buttons + screen);
    // Without this check the one after the back key would pass even if the button had opened no
    // screen.
    ASSERT_NE(service().screenShown(), LocalGameService::Screen::None) << screen;
    pressBackKey();
    EXPECT_EQ(service().screenShown(), LocalGameService::Screen::None) << screen;
    EXPECT_FALSE(shown("Canvas/ExitDialog")) << screen;
  }
  pressBackKey();  // nothing on top: the menu asks before quitting
  EXPECT_TRUE(shown("Canvas/ExitDialog"));
}

}  // namespace
}  // namespace busline::test
