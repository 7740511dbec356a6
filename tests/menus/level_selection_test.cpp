// City level selection: locks by "totalLevels", the level buttons, the ready
// panel's 2 s and Back.
#include "menu_scene_fixture.h"
#include "menus/level_selection_script.h"

#include "platform/ads/analytics_table.h"
#include "platform/ui/button.h"

namespace busline::test {
namespace {

// Loads the level screen with a chosen number of open levels and follows a tap through to the
// saved CurrentLevel, the ready panel and the delayed move to the garage. Entering the screen
// already writes CurrentLevel from the open count, so tests tap a level other than the highest to
// tell the two writes apart. The helpers turn locks and logged events into plain lists that can be
// compared whole.
class LevelSelection : public MenuSceneTest {
 protected:
  // Collects in rising order, the same order as levelsFrom, so a gap or an extra lock makes the
  // lists differ.
  std::vector<int> lockedLevels() {
    std::vector<int> out;
    for (int level = 1; level <= 30; ++level) {
      if (shown("Canvas/Locks/Lock" + std::to_string(level))) out.push_back(level);
    }
    return out;
  }
  // Reads the events back from the store and keeps just their names, in the order the reader
  // returns them.
  std::vector<std::string> events() {
    std::vector<std::string> names;
    for (const auto& e : readAnalyticsEvents(store())) names.push_back(e.name);
    return names;
  }
  // Builds the expected locks up to level 30; a first level of 31 gives an empty list.
  static std::vector<int> levelsFrom(int first) {
    std::vector<int> out;
    for (int level = first; level <= 30; ++level) out.push_back(level);
    return out;
  }
};

// With 12 levels open, entry stores 12 as the current level and the locks begin at 13.
struct LockCase {
  int totalLevels;         // 0: not stored
  int currentLevelOnEntry;
  int firstLocked;         // 31: none
};

// Adds the parameter to the shared fixture, so each case runs as its own test with a fresh setup.
class LevelLocks : public LevelSelection, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelLocks, CoverEveryLevelAboveTheUnlockedOnes) {
  const LockCase c = GetParam();
  // For 0 the key is left out altogether, which tests the default; stored zeros and negatives have
  // their own test.
  if (c.totalLevels > 0) store().setInt("totalLevels", c.totalLevels);
  // A value that no case expects, so the check fails if entry does not overwrite it.
  store().setInt("CurrentLevel", 9);
  load("LevelSelection");
  EXPECT_EQ(store().getInt("CurrentLevel"), c.currentLevelOnEntry);
  EXPECT_EQ(lockedLevels(), levelsFrom(c.firstLocked));
}

INSTANTIATE_TEST_SUITE_P(TotalLevels, LevelLocks,
                         ::testing::Values(LockCase{0, 1, 2}, LockCase{1, 1, 2}, LockCase{12, 12, 13},
                                           LockCase{31, 31, 31}));

// A save that says fewer than one level is open must not lock the whole career.
TEST_F(LevelSelection, AStoredCountBelowOneStillOpensLevelOne) {
  for (int stored : {0, -3}) {
    store().setInt("totalLevels", stored);
    load("LevelSelection");
    EXPECT_EQ(lockedLevels(), levelsFrom(2)) << stored;
    tap("Canvas/Levels/Level1");
    EXPECT_TRUE(shown("Canvas/ReadyPanel")) << stored;
    EXPECT_EQ(store().getInt("CurrentLevel"), 1) << stored;
  }
}

TEST_F(LevelSelection, TheLockOfALockedLevelTakesTheTap) {
  load("LevelSelection");
  // Level 2 is locked in a new store. CurrentLevel remains the 1 written on entry, which shows
  // that the level's handler did not run.
  tap("Canvas/Levels/Level2");
  EXPECT_FALSE(shown("Canvas/ReadyPanel"));
  EXPECT_EQ(store().getInt("CurrentLevel"), 1);
}

TEST_F(LevelSelection, ALevelButtonStoresItsLevelShowsTheReadyPanelAndLogsTheHighestOpenLevel) {
  store().setInt("totalLevels", 12);
  load("LevelSelection");
  const int before = clicks();
  tap("Canvas/Levels/Level3");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(store().getInt("CurrentLevel"), 3);
  EXPECT_TRUE(shown("Canvas/ReadyPanel"));
  EXPECT_EQ(textOf("Canvas/ReadyPanel/Panel/Number"), "LEVEL 3");
  // The event carries the 12 open levels, not the 3 that was tapped.
  EXPECT_EQ(events(), std::vector<std::string>{"LevelButtonClicked12"});
}

TEST_F(LevelSelection, BeforeTotalLevelsIsStoredTheEventNamesThePressedLevel) {
  load("LevelSelection");
  component<Button>("Canvas/Levels/Level5").click();  // under its lock: the handler does not check
  EXPECT_EQ(store().getInt("CurrentLevel"), 5);
  EXPECT_EQ(events(), std::vector<std::string>{"LevelButtonClicked5"});
}

TEST_F(LevelSelection, ContinueShowsTheOverlayAndOpensTheGarageTwoSecondsLater) {
  store().setInt("totalLevels", 6);
  load("LevelSelection");
  tap("Canvas/Levels/Level5");
  const int before = clicks();
  tap("Canvas/ReadyPanel/Panel/ContinueButton");
  EXPECT_EQ(clicks(), before);  // continue plays no click
  EXPECT_TRUE(shown("LoadingCanvas/Loading"));
  // 1.9 s and then 0.2 s more enclose the two-second delay; up to then not even a pending scene
  // change may exist.
  runSeconds(1.9f);
  EXPECT_EQ(sceneName(), "LevelSelection");
  EXPECT_FALSE(engine->scenes().hasPendingChange());
  runSeconds(0.2f);
  EXPECT_TRUE(runUntilScene("BusSelection"));
  // Entry stored 6, so a 5 here comes from the tapped button and has survived the move.
  EXPECT_EQ(store().getInt("CurrentLevel"), 5);
}

TEST_F(LevelSelection, ContinuePressedTwiceStillSchedulesOneGarageLoad) {
  load("LevelSelection");
  tap("Canvas/Levels/Level1");
  // Other calls may already be waiting, so the test looks at the increase and not at the total.
  const size_t before = engine->scheduler().pendingCalls();
  tap("Canvas/ReadyPanel/Panel/ContinueButton");
  runSeconds(0.5f);
  // The second press calls the handler directly, because the loading overlay is up by now.
  component<LevelSelectionScript>("LevelSelection").ReadyPanelFalse();
  EXPECT_EQ(engine->scheduler().pendingCalls(), before + 1);
  // Half a second of the delay is gone, so 2.5 s leave room for the remaining 1.5 s and the scene
  // change.
  EXPECT_TRUE(runUntilScene("BusSelection", 2.5f));
}

TEST_F(LevelSelection, TheReadyPanelClosesToChooseAgain) {
  // Four open levels make both 2 and 4 tappable; the second choice must replace the first.
  store().setInt("totalLevels", 4);
  load("LevelSelection");
  tap("Canvas/Levels/Level2");
  pressBackKey();  // closes the panel before it leaves the screen
  EXPECT_FALSE(shown("Canvas/ReadyPanel"));
  EXPECT_EQ(sceneName(), "LevelSelection");
  tap("Canvas/Levels/Level4");
  EXPECT_EQ(store().getInt("CurrentLevel"), 4);
}

TEST_F(LevelSelection, BackOpensTheModeSelection) {
  load("LevelSelection");
  const int before = clicks();
  tap("Canvas/BackButton");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(shown("LoadingCanvas/Loading"));
  EXPECT_TRUE(runUntilScene("ModeSelection"));
}

}  // namespace
}  // namespace busline::test
