// Choosing a bus and leaving: the ready panel, the level start 2 s after
// continue, and Back by the stored mode.
#include <filesystem>

#include "garage_fixture.h"

namespace busline::test {
namespace {

// Drives the garage from picking a bus to the scene that follows, checking the stored keys, the
// ready panel and the loading overlay on the way. Where a test depends on stored values, it writes
// them before the garage loads, then taps select and continue, or goes back. Tests that end in a
// level or free drive first put that scene in the build list with addStandIn, so there is an entry
// to load by name. BackFromTheGarage reuses the fixture to run one test body over several stored
// modes.
class Leaving : public Garage {
 protected:
  // The build list with a stand-in for a level scene it may not hold yet.
  void addStandIn(const std::string& name) {
    // The list is a copy, so the added entry counts only once setBuildList hands it back. A name
    // already listed returns early and keeps its real scene.
    auto list = engine->scenes().buildList();
    if (engine->scenes().indexOf(name)) return;
    list.push_back({name, std::filesystem::path(GARAGE_TEST_DATA) / "level_stand_in.json"});
    engine->scenes().setBuildList(list);
  }
};

TEST_F(Leaving, SelectOnBusOneStoresItAndShowsTheReadyPanel) {
  store().setInt("CurrentLevel", 4);
  open();
  const int before = clicks();
  tap(select);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(store().getInt("SelectedBus"), 1);
  EXPECT_FALSE(store().hasKey("Bus1Status"));
  EXPECT_EQ(garage().currentlevel(), 4);
  EXPECT_TRUE(shown(readyPanel));
  EXPECT_EQ(textOf(readyPanel + "/Panel/Number"), "LEVEL 4");
}

TEST_F(Leaving, BusOneIsOwnedWhateverItsStatusKeyHolds) {
  store().setInt("Bus1Status", 0);
  open();
  // Going to bus 2 and back makes the garage work out bus 1's status again, this time with the
  // stored 0 in place.
  tap(right);
  tap(left);  // the status refresh of bus 1
  EXPECT_FALSE(shown(lock));
  EXPECT_FALSE(shown(buy));
  EXPECT_EQ(priceText(), "");
  tap(select);
  EXPECT_FALSE(shown(buyDialog));
  EXPECT_FALSE(shown(noCashDialog));
  EXPECT_TRUE(shown(readyPanel));
  EXPECT_EQ(store().getInt("SelectedBus"), 1);
  EXPECT_EQ(store().getInt("Bus1Status"), 0);
}

TEST_F(Leaving, TheLevelPickedInTheLevelChoiceIsTheLevelTheGarageStarts) {
  addStandIn("Level5");
  store().setInt("totalLevels", 6);
  store().setInt("SelectedMode", 2);
  load("LevelSelection");
  tap("Canvas/Levels/Level5");
  tap("Canvas/ReadyPanel/Panel/ContinueButton");
  // The level number has to survive this change of scene: the test never writes CurrentLevel
  // itself, yet the garage must report 5.
  ASSERT_TRUE(runUntilScene("BusSelection", 4.0f));
  frame();
  tap(select);
  EXPECT_EQ(garage().currentlevel(), 5);
  tap(readyPanel + "/Panel/ContinueButton");
  runSeconds(2.1f);
  EXPECT_TRUE(runUntilScene("Level5", 5.0f));  // the city loads over a few dozen frames
}

TEST_F(Leaving, ContinuePressedTwiceStillSchedulesOneLevelLoad) {
  open();
  tap(select);
  // Counted with the panel already open, so calls pending for other reasons cancel out and only
  // what continue adds is measured.
  const size_t before = engine->scheduler().pendingCalls();
  tap(readyPanel + "/Panel/ContinueButton");
  // The second press calls the handler directly, so it arrives even if the button can no longer be
  // tapped.
  garage().ReadyPanelFalse();
  EXPECT_EQ(engine->scheduler().pendingCalls(), before + 1);
}

TEST_F(Leaving, AnOwnedBusIsSelectedByItsNumber) {
  store().setInt("Bus3Status", 1);
  open();
  garage().RightButtonClicked();
  garage().RightButtonClicked();
  tap(select);
  EXPECT_EQ(store().getInt("SelectedBus"), 3);
}

TEST_F(Leaving, ContinueStartsLevelTwelveTwoSecondsLaterInTheCareer) {
  addStandIn("Level12");
  store().setInt("SelectedMode", 2);
  store().setInt("CurrentLevel", 12);
  open();
  tap(select);
  const int before = clicks();
  tap(readyPanel + "/Panel/ContinueButton");
  EXPECT_EQ(clicks(), before);
  EXPECT_TRUE(shown(loading));
  // 1.9 s and then 0.2 s more straddle the two-second mark: nothing may be pending at 1.9, and the
  // load must have begun by 2.1.
  runSeconds(1.9f);
  EXPECT_FALSE(engine->scenes().hasPendingChange());
  runSeconds(0.2f);
  EXPECT_TRUE(runUntilScene("Level12", 5.0f));  // the city loads over a few dozen frames
}

TEST_F(Leaving, TheTwoSecondsBeforeTheLevelAreGameTime) {
  addStandIn("Level3");
  store().setInt("SelectedMode", 2);
  store().setInt("CurrentLevel", 3);
  open();
  tap(select);
  // At half speed a delay counted in real time would run out after 1 s of game time, so the check
  // at 1.9 s would already find a scene change pending.
  engine->time().setTimeScale(0.5f);
  tap(readyPanel + "/Panel/ContinueButton");
  runSeconds(1.9f);  // about 3.8 s of real time
  EXPECT_FALSE(engine->scenes().hasPendingChange());
  runSeconds(0.2f);
  EXPECT_TRUE(runUntilScene("Level3", 5.0f));  // the city loads over a few dozen frames
  engine->time().setTimeScale(1.0f);
}

TEST_F(Leaving, ContinueInFreeDriveStartsTheFreeDriveSceneAndOtherwiseNothing) {
  addStandIn("CityStuntMode");
  store().setInt("SelectedMode", 1);
  open();
  tap(select);
  tap(readyPanel + "/Panel/ContinueButton");
  runSeconds(2.1f);
  EXPECT_TRUE(runUntilScene("CityStuntMode", 1.0f));

  // With mode 0 the overlay still comes up but no scene follows; 3 s is well past the two-second
  // delay, so a late load would show.
  store().setInt("SelectedMode", 0);
  open();
  tap(select);
  tap(readyPanel + "/Panel/ContinueButton");
  runSeconds(3.0f);
  EXPECT_EQ(sceneName(), "BusSelection");
  EXPECT_TRUE(shown(loading));
}

TEST_F(Leaving, TheReadyPanelClosesToPickAnotherBus) {
  open();
  tap(select);
  tap(readyPanel + "/Panel/CloseButton");
  EXPECT_FALSE(shown(readyPanel));
  tap(right);
  EXPECT_EQ(garage().currentBus(), 2);
}

struct BackCase {
  int mode;
  const char* scene;  // nullptr: stays, overlay up
};

// Leaving already brings the test base class, so only the parameter interface is added.
class BackFromTheGarage : public Leaving, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackFromTheGarage, FollowsTheStoredMode) {
  store().setInt("SelectedMode", GetParam().mode);
  open();
  tap("Canvas/BackButton");
  EXPECT_TRUE(shown(loading));
  if (GetParam().scene) {
    EXPECT_TRUE(runUntilScene(GetParam().scene));
  } else {
    // A second of frames gives a wrongly requested scene change time to happen before the scene
    // name is checked.
    runSeconds(1.0f);
    EXPECT_EQ(sceneName(), "BusSelection");
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, BackFromTheGarage,
                         ::testing::Values(BackCase{2, "LevelSelection"}, BackCase{1, "ModeSelection"},
                                           BackCase{0, nullptr}));

TEST_F(Leaving, TheBackKeyLeavesLikeTheBackButton) {
  store().setInt("SelectedMode", 2);
  open();
  pressBackKey();
  EXPECT_TRUE(runUntilScene("LevelSelection"));
}

}  // namespace
}  // namespace busline::test
