// The stunt course lists: open courses, focus, the scroll to the last
// choice, locks that take the touch, and Play storing the choice and starting
// the course 1 s later (or giving the list back when the course cannot load).
#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "state/advertising.h"
#include "stunt_garage_fixture.h"

namespace busline::test {
namespace {

// Every course list is tied to an environment number: 0 sunny, 1 rainy, 2 snow, which also picks
// the key in this table. Progress keys decide which courses are open, and the highest open one
// gets the highlight; the choice keys decide only how far a list is scrolled at first. Tests store
// both before the garage loads, go through the weather choice to a list, tap courses and press
// Play. Play stores the choice and starts the scene a second later, or the list comes back with a
// notice when the build list lacks that scene.
const char* const kChoiceKeys[] = {"Current_StuntRamp", "Current_StuntRampRainy", "Current_StuntRampSnow"};

// Asks the scene about its thirty courses per list. The queries use an object's own active flag
// and not whether it is visible, so they also work on lists whose panel is hidden.
class StuntCourses : public StuntGarage {
 protected:
  // Every environment open, then the list of `environment` on show.
  void openList(int environment) {
    // Ten opens both the rainy and the snow environment. A higher value set by the test is kept,
    // since the same key also opens sunny courses.
    store().setInt("Locksunny", std::max(store().getInt("Locksunny"), 10));
    openWeather();
    tap(environments[static_cast<size_t>(environment)]);
    ASSERT_TRUE(shown(listPanels[static_cast<size_t>(environment)]));
  }
  std::vector<int> openCourses(int environment) {
    std::vector<int> out;
    for (int i = 0; i < 30; ++i) {
      // A course counts as open when its lock object is switched off.
      if (!object(lockOf(environment, i)).activeSelf()) out.push_back(i);
    }
    return out;
  }
  std::vector<int> highlighted(int environment) {
    std::vector<int> out;
    for (int i = 0; i < 30; ++i) {
      if (object(highlight(environment, i)).activeSelf()) out.push_back(i);
    }
    return out;
  }
  // The last index is included: upTo(3) gives 0, 1, 2, 3, matching a progress value of 3 that
  // opens four courses.
  static std::vector<int> upTo(int last) {
    std::vector<int> out;
    for (int i = 0; i <= last; ++i) out.push_back(i);
    return out;
  }
};

TEST_F(StuntCourses, AnEmptyStoreOpensAndHighlightsCourseOneEverywhereAndScrollsNothing) {
  open();
  for (int environment = 0; environment < 3; ++environment) {
    EXPECT_EQ(openCourses(environment), std::vector<int>{0}) << environment;
    EXPECT_EQ(highlighted(environment), std::vector<int>{0}) << environment;
    EXPECT_FLOAT_EQ(scrollX(environment), 0.0f) << environment;
  }
  // With no sunny progress the two other environments are locked, even though each has its first
  // course open.
  EXPECT_TRUE(object(envLocks[1]).activeSelf());
  EXPECT_TRUE(object(envLocks[2]).activeSelf());
}

TEST_F(StuntCourses, EachListOpensCoursesUpToItsOwnKeyAndFocusesTheHighest) {
  // Three different values show that no list reads another one's key. The 29 is the end of the
  // range and opens all thirty courses.
  store().setInt("Locksunny", 12);
  store().setInt("Lockrainy", 3);
  store().setInt("Locksnow", 29);
  open();
  EXPECT_EQ(openCourses(0), upTo(12));
  EXPECT_EQ(openCourses(1), upTo(3));
  EXPECT_EQ(openCourses(2), upTo(29));
  EXPECT_EQ(highlighted(0), std::vector<int>{12});
  EXPECT_EQ(highlighted(1), std::vector<int>{3});
  EXPECT_EQ(highlighted(2), std::vector<int>{29});
}

struct ScrollCase {
  int lastChoice;
  float x;  // 0: not moved
};

// Stores the same last choice for all three lists, so one row covers the scroll of each of them.
class ScrollToLastChoice : public StuntCourses, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollToLastChoice, EveryListScrollsToThePageOfItsLastChoice) {
  for (int environment = 0; environment < 3; ++environment) {
    store().setInt(kChoiceKeys[environment], GetParam().lastChoice);
  }
  open();
  for (int environment = 0; environment < 3; ++environment) {
    EXPECT_FLOAT_EQ(scrollX(environment), GetParam().x) << environment;
  }
}

// Pages hold four courses: 4 and 7 give the same offset, and 15 and 16 fall on different pages.
// The last page has only 28 and 29. Index 30 is no course, so the list stays where it is.
INSTANTIATE_TEST_SUITE_P(Pages, ScrollToLastChoice,
                         ::testing::Values(ScrollCase{3, 0.0f}, ScrollCase{4, -1467.0f}, ScrollCase{7, -1467.0f},
                                           ScrollCase{8, -2947.0f}, ScrollCase{15, -4448.0f},
                                           ScrollCase{16, -5961.0f}, ScrollCase{23, -7464.0f},
                                           ScrollCase{27, -8986.0f}, ScrollCase{28, -9729.0f},
                                           ScrollCase{29, -9729.0f}, ScrollCase{30, 0.0f}));

// The layout is made for these offsets: each page shows its four courses whole.
TEST_F(StuntCourses, TheLastChosenCourseCanBeTappedOnItsPage) {
  // Each round loads the garage again through openList, because the scroll follows the stored
  // choice at loading. All courses are open, so a tap can fail only if the course is not within
  // reach on its page.
  for (int choice : {0, 7, 8, 13, 22, 29}) {
    store().setInt("Current_StuntRamp", choice);
    store().setInt("Locksunny", 29);
    openList(0);
    tap(course(0, choice));
    EXPECT_EQ(lists().Selectlevels, choice);
    EXPECT_EQ(highlighted(0), std::vector<int>{choice});
  }
}

TEST_F(StuntCourses, ALockedCourseTakesNoTap) {
  store().setInt("Locksunny", 10);
  openList(0);
  tap(course(0, 3));
  EXPECT_EQ(lists().Selectlevels, 3);
  // Progress 10 opens indices 0 to 10, so 11 is the first locked course. The earlier tap on 3
  // gives a selection that must survive.
  tap(course(0, 11));  // the lock lies over it
  EXPECT_EQ(lists().Selectlevels, 3);
  EXPECT_EQ(highlighted(0), std::vector<int>{3});
}

// The lock is a badge in the slot's corner over a veil: the locked course's
// number, in the middle of the slot, stays in sight.
TEST_F(StuntCourses, ALockedCourseStillShowsItsNumber) {
  openList(0);
  ASSERT_TRUE(shown(lockOf(0, 11)));
  const Vec2 number = component<RectTransform>(course(0, 11)).screenCenter();
  const ui::Quad badge = component<RectTransform>(lockOf(0, 11) + "/Icon").screenCorners();
  const bool covered = number.x >= badge[0].x && number.x <= badge[2].x && number.y >= badge[0].y && number.y <= badge[2].y;
  EXPECT_FALSE(covered) << "the lock badge lies over the number";
  EXPECT_LT(component<Image>(lockOf(0, 11)).color.a, 0.7f) << "the veil lets the number show through";
}

TEST_F(StuntCourses, PlayWithoutATapStoresCourseOneOfTheWeatherOnShow) {
  store().setInt("Locksunny", 12);
  // The old choice of 9 only scrolls the list. It does not count as a tap, so Play replaces it
  // with 0.
  store().setInt("Current_StuntRampRainy", 9);
  openList(1);
  tap(listPanels[1] + "/PlayButton");
  EXPECT_EQ(store().getInt("Current_StuntRampRainy"), 0);
  // The keys of the other environments must stay unwritten, not merely read as 0.
  EXPECT_FALSE(store().hasKey("Current_StuntRamp"));
  EXPECT_FALSE(store().hasKey("Current_StuntRampSnow"));
  EXPECT_TRUE(shown(loading));
}

TEST_F(StuntCourses, PlayStoresTheTappedCourseAndStartsItOneSecondLater) {
  // The scene has to be on the build list before Play, or the list would come back instead.
  addStuntPlayStandIn();
  store().setInt("Locksnow", 5);
  openList(2);
  tap(course(2, 3));
  tap(listPanels[2] + "/PlayButton");
  EXPECT_EQ(store().getInt("Current_StuntRampSnow"), 3);
  EXPECT_TRUE(shown(loading));
  pressBackKey();  // the loading overlay takes it: the list stays behind it
  EXPECT_TRUE(shown(listPanels[2]));
  EXPECT_TRUE(shown(loading));
  // Less than the full second, leaving room for the frames that the key press has already used.
  runSeconds(0.85f);
  EXPECT_EQ(sceneName(), "LEVEL");
  ASSERT_TRUE(runUntilScene("GamePlay", 1.0f));
  EXPECT_GE(engine->time().time(), 1.0);
}

TEST_F(StuntCourses, ACourseThatCannotLoadGivesTheListBackAndSaysWhy) {
  removeStuntPlay();
  // Set up before Play, so that the warning about the scene is let through and captured.
  setupLog({spdlog::level::warn, std::nullopt});
  clearLogCapture();
  openList(0);
  tap(listPanels[0] + "/PlayButton");
  // Just past the one-second delay, when the load is tried and fails.
  runSeconds(1.1f);
  EXPECT_EQ(sceneName(), "LEVEL");
  EXPECT_FALSE(shown(loading));
  // The flag must be down again, otherwise the garage would still count as loading and the steps
  // below could not go on.
  EXPECT_FALSE(garage().loadcheck);
  EXPECT_TRUE(shown(courseNotice));
  EXPECT_TRUE(logContains("\"GamePlay\" is not on the build list"));
  // The player goes on: another course, or back to the weather.
  tap(course(0, 1));
  EXPECT_EQ(lists().Selectlevels, 1);
  runSeconds(2.5f);
  EXPECT_FALSE(shown(courseNotice));
  tap(listPanels[0] + "/BackButton");
  EXPECT_TRUE(shown(weather));
  tap(weatherBack);
  EXPECT_TRUE(shown(shop));
}

// Once the loading overlay has gone, its banner stays as a strip along the
// bottom edge: every control of the list and of the panels behind it stays
// above the strip, where a finger can reach it.
TEST_F(StuntCourses, AfterACourseThatCannotLoadEveryControlIsClearOfTheBannerStrip) {
  Advertising::instance().initialize();
  removeStuntPlay();
  openList(0);
  tap(listPanels[0] + "/PlayButton");
  runSeconds(1.1f);
  ASSERT_FALSE(shown(loading));
  GameObject* strip = nullptr;
  engine->scene().forEachObject([&](GameObject& o) {
    if (o.name().rfind("Banner", 0) == 0 && o.parent() && o.parent()->name() == "AdServiceCanvas") strip = &o;
    return strip == nullptr;
  }, false);
  ASSERT_NE(strip, nullptr) << "the loading overlay's banner, small once the overlay is gone";
  const auto bounds = [](const GameObject& o) { return ui::placeElement(o, ui::currentScreen()).screenBounds(); };
  const auto stripBounds = bounds(*strip);
  const auto controlsClear = [&](const std::string& screen) {
    engine->scene().forEachObject([&](GameObject& o) {
      if (!o.getComponent<Button>() || o.path().rfind("AdServiceCanvas", 0) == 0) return true;
      const auto overlap = bounds(o).intersection(stripBounds);
      EXPECT_TRUE(overlap.size().x <= 0.0f || overlap.size().y <= 0.0f) << screen << ": " << o.path();
      return true;
    }, false);
  };
  controlsClear("the course list");
  tap(listPanels[0] + "/BackButton");
  controlsClear("the weather");
  tap(weatherBack);
  controlsClear("the cars");
  tap(carouselBack);
  controlsClear("the menu");
}

// The notice belongs to the list: it does not stay over the weather choice.
TEST_F(StuntCourses, BackFromTheListTakesTheCannotLoadNoticeAlong) {
  removeStuntPlay();
  openList(1);
  tap(listPanels[1] + "/PlayButton");
  runSeconds(1.1f);
  ASSERT_TRUE(shown(courseNotice));
  tap(listPanels[1] + "/BackButton");
  EXPECT_TRUE(shown(weather));
  EXPECT_FALSE(shown(courseNotice));
  // Played again from another weather, it says so again for as long as ever.
  tap(environments[0]);
  tap(listPanels[0] + "/PlayButton");
  runSeconds(1.1f);
  EXPECT_TRUE(shown(courseNotice));
  // The first notice, hidden early by Back, would have ended by itself within these 2.3 s. If its
  // timer were still running, it would take the second notice down too soon. The second one has
  // been up for about 0.1 s already, so it reaches roughly 2.4 s here and passes 2.5 s in the next
  // step.
  runSeconds(2.3f);
  EXPECT_TRUE(shown(courseNotice));
  runSeconds(0.3f);
  EXPECT_FALSE(shown(courseNotice));
}

TEST_F(StuntCourses, WithMyModeThreeATapHighlightsNothingAndPlayStoresNothing) {
  addStuntPlayStandIn();
  store().setInt("Locksunny", 10);
  openList(0);
  // Written after the list is open, because choosing an environment stores its own number in
  // MyMode.
  store().setInt("MyMode", 3);
  tap(course(0, 2));
  EXPECT_EQ(lists().Selectlevels, 2);
  // The tap selects course 2 but the highlight stays on 10, the highest open course, where loading
  // had put it.
  EXPECT_EQ(highlighted(0), std::vector<int>{10});
  tap(listPanels[0] + "/PlayButton");
  for (const char* key : kChoiceKeys) EXPECT_FALSE(store().hasKey(key)) << key;
  EXPECT_TRUE(runUntilScene("GamePlay", 2.0f));
}

TEST_F(StuntCourses, TheListsLocksOfTheWeatherFollowTheSameRule) {
  for (int locksunny : {4, 5, 9, 10}) {
    store().setInt("Locksunny", locksunny);
    open();
    // The values lie on both sides of each limit: 4 and 5 for rainy, 9 and 10 for snow.
    EXPECT_EQ(object(envLocks[1]).activeSelf(), locksunny < 5) << locksunny;
    EXPECT_EQ(object(envLocks[2]).activeSelf(), locksunny < 10) << locksunny;
  }
}

}  // namespace
}  // namespace busline::test
