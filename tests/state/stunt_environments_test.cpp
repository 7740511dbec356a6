// The one rule that opens the stunt environments, and what a closed one says.
#include <gtest/gtest.h>

#include "platform/store.h"
#include "platform/texts.h"
#include "state/stunt_environments.h"

namespace busline {
namespace {

struct OpenCase {
  int locksunny;
  bool sunny, rainy, snow;
};

// The cases sit on both sides of each threshold: 4 and 5 for rainy, 9 and 10 for snow. Sunny is
// open even at 0.
TEST(StuntEnvironments, SunnyProgressOpensRainyAtFiveAndSnowAtTen) {
  const OpenCase cases[] = {{0, true, false, false}, {4, true, false, false}, {5, true, true, false},
                            {9, true, true, false},  {10, true, true, true},  {29, true, true, true}};
  for (const OpenCase& c : cases) {
    // A new store for each case keeps one case's progress out of the next.
    Store store;
    store.setInt("Locksunny", c.locksunny);
    store.setInt("Lockrainy", 29);  // other keys decide nothing
    store.setInt("SunnyLocks", 29);
    EXPECT_EQ(isStuntEnvironmentOpen(store, kSunny), c.sunny) << c.locksunny;
    EXPECT_EQ(isStuntEnvironmentOpen(store, kRainy), c.rainy) << c.locksunny;
    EXPECT_EQ(isStuntEnvironmentOpen(store, kSnow), c.snow) << c.locksunny;
  }
}

TEST(StuntEnvironments, NumbersThatNameNoEnvironmentAreNeverOpen) {
  Store store;
  // Enough progress to open all three environments, so a refusal below can come only from the
  // number itself.
  store.setInt("Locksunny", 29);
  for (int environment : {-1, 3, 42}) {
    EXPECT_FALSE(isStuntEnvironmentOpen(store, environment)) << environment;
    EXPECT_EQ(stuntEnvironmentLockHint(store, environment), "") << environment;
    EXPECT_EQ(stuntEnvironmentName(environment), "") << environment;
  }
}

// The count is the threshold less the courses done: for snow with 7 done, 10 - 7 = 3. "More"
// appears once some are done, one course is singular, and an open environment gives an empty hint.
TEST(StuntEnvironments, TheHintCountsTheCoursesStillToGo) {
  const struct {
    int locksunny;
    int environment;
    const char* hint;
  } cases[] = {
      {0, kRainy, "Finish 5 sunny courses to open the rainy tracks."},
      {4, kRainy, "Finish 1 more sunny course to open the rainy tracks."},
      {5, kRainy, ""},
      {0, kSnow, "Finish 10 sunny courses to open the snow tracks."},
      {7, kSnow, "Finish 3 more sunny courses to open the snow tracks."},
      {0, kSunny, ""},
  };
  useGameTexts(TextTable::load(std::string(BUSLINE_ASSET_DIR) + "/texts.json"));
  for (const auto& c : cases) {
    Store store;
    store.setInt("Locksunny", c.locksunny);
    // EXPECT lets the loop carry on after a mismatch, so the shared texts are still forgotten at
    // the end.
    EXPECT_EQ(stuntEnvironmentLockHint(store, c.environment), c.hint) << c.locksunny << " " << c.environment;
  }
  forgetGameTexts();
}

}  // namespace
}  // namespace busline
