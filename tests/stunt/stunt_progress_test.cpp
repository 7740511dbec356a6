/*
 * Checks the stored side of the stunt courses: paying for a finished one, reading the player's
 * choice and moving on to the next course. No engine or scene is involved; each test fills a fresh
 * Store, calls one of the progress functions and reads the keys back. Courses count from 0 to 29
 * in these tables, so 29 is the last.
 */
#include <gtest/gtest.h>

#include "platform/store.h"
#include "state/progress_keys.h"
#include "stunt/stunt_progress.h"

namespace busline::test {
namespace {

struct Completion {
  int environment;
  int openBefore;
  int course;
  int openAfter;
};

class CompletingACourse : public ::testing::TestWithParam<Completion> {};

// The reward is added to TotalEarnig, 250 + 700 = 950, and also returned. Cash and the two level
// keys start at distinct nonzero values so that a stray write to them would show.
TEST_P(CompletingACourse, PaysTheRewardAndOpensTheNextCourseOnlyFromTheOpenOne) {
  const Completion c = GetParam();
  Store store;
  const StuntEnvironment& env = stuntEnvironment(c.environment);
  env.openKey.write(store, c.openBefore);
  keys::TotalEarnig.write(store, 250);
  keys::UserCash.write(store, 900);
  keys::totalLevels.write(store, 3);
  keys::CurrentLevel.write(store, 2);

  EXPECT_EQ(payStuntCourse(store, c.environment, c.course, 700), 700);

  EXPECT_EQ(env.openKey.read(store), c.openAfter);
  EXPECT_EQ(keys::TotalEarnig.read(store), 950);
  EXPECT_EQ(keys::SunnyLocks.read(store), keys::Locksunny.read(store));
  EXPECT_EQ(keys::UserCash.read(store), 900);
  EXPECT_EQ(keys::totalLevels.read(store), 3);
  EXPECT_EQ(keys::CurrentLevel.read(store), 2);
}

// Finishing the open course moves the mark by one, 3 to 4, while replaying course 2 with 5 open
// leaves 5. At 29 the mark stays, as no course follows.
INSTANTIATE_TEST_SUITE_P(Table, CompletingACourse,
                         ::testing::Values(Completion{0, 0, 0, 1}, Completion{0, 5, 2, 5}, Completion{0, 29, 29, 29},
                                           Completion{1, 3, 3, 4}, Completion{2, 28, 28, 29}, Completion{2, 7, 6, 7}),
                         [](const auto& instance) {
                           // Test names must be unique and free of punctuation, so they are built
                           // from the row's numbers, ending for instance in Open5Course2.
                           const Completion& c = instance.param;
                           return std::string(stuntEnvironment(c.environment).name) + "Open" +
                                  std::to_string(c.openBefore) + "Course" + std::to_string(c.course);
                         });

// Nothing is written beforehand, so this also relies on unset keys reading as 0: course 0 is then
// the open one and paying it opens course 1.
TEST(StuntProgress, OtherEnvironmentsKeepTheirOpenLevels) {
  Store store;
  payStuntCourse(store, 1, 0, 100);
  EXPECT_EQ(keys::Lockrainy.read(store), 1);
  EXPECT_EQ(keys::Locksunny.read(store), 0);
  EXPECT_EQ(keys::Locksnow.read(store), 0);
  EXPECT_EQ(keys::SunnyLocks.read(store), 0);
}

struct StoredChoice {
  int myMode;
  int course;
  int selectCar;
  StuntChoice expected;
};

class ReadingTheChoice : public ::testing::TestWithParam<StoredChoice> {};

TEST_P(ReadingTheChoice, TakesOnlyValuesInRange) {
  const StoredChoice c = GetParam();
  Store store;
  keys::MyMode.write(store, c.myMode);
  stuntEnvironment(c.myMode).choiceKey.write(store, c.course);
  keys::Select_Car.write(store, c.selectCar);
  const StuntChoice choice = readStuntChoice(store);
  EXPECT_EQ(choice.environment, c.expected.environment);
  EXPECT_EQ(choice.course, c.expected.course);
  EXPECT_EQ(choice.vehicle, c.expected.vehicle);
}

// Values out of range are treated differently: course 40 is clamped to 29, but vehicle 14 falls
// back to 0 and not to 13, the highest accepted here. Negative values become 0.
INSTANTIATE_TEST_SUITE_P(Table, ReadingTheChoice,
                         ::testing::Values(StoredChoice{0, 4, 3, {0, 4, 3}}, StoredChoice{2, 29, 13, {2, 29, 13}},
                                           StoredChoice{1, 40, 14, {1, 29, 0}}, StoredChoice{7, -2, -1, {0, 0, 0}}),
                         [](const auto& instance) { return "Mode" + std::to_string(instance.index); });

// The first call moves 28 to 29 and reports true. The second has nowhere to go, so it reports
// false and leaves the key alone.
TEST(StuntProgress, NextCourseStopsAtTheLast) {
  Store store;
  keys::Current_StuntRampSnow.write(store, 28);
  EXPECT_TRUE(chooseNextStuntCourse(store, 2));
  EXPECT_EQ(keys::Current_StuntRampSnow.read(store), 29);
  EXPECT_FALSE(chooseNextStuntCourse(store, 2));
  EXPECT_EQ(keys::Current_StuntRampSnow.read(store), 29);
}

}  // namespace
}  // namespace busline::test
