// The local achievements and leaderboard service: sign-in, progress that
// never goes back, unlock dates, scores with their dates, what survives a
// restart, damaged tables and rows, and the game's own reports.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/modules.h"
#include "platform/achievements/achievement_service.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/achievements.h"

namespace busline {
namespace {

// Runs the game's own modules on a real save file in a temporary folder, with the clock set to a
// fixed moment so that unlock and score dates can be compared exactly.
class GameServices : public ::testing::Test {
 protected:
  void SetUp() override {
    setupLog({});
    // Captured log lines would otherwise carry over from an earlier test and satisfy logContains.
    clearLogCapture();
    // The test's name in the path gives each test its own folder, and anything left there by an
    // interrupted run is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("busline-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    launch();
  }
  void TearDown() override {
    // The engine holds a plain pointer to the store, so it has to go first. The store then closes
    // the save file before its folder is deleted.
    engine_.reset();
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  // A fresh start of the game on the same save file.
  void launch() {
    // The old engine and store are gone before the new ones open the file, so whatever the new
    // service knows was read from disk. The clock also returns to its starting moment.
    engine_.reset();
    store_.reset();
    store_ = std::make_unique<Store>(dir_ / "save.db");
    engine_ = std::make_unique<Engine>(EngineOptions{BUSLINE_ASSET_DIR, store_.get(), true});
    installModules(*engine_, {});
    engine_->clock().set(christmas_);
  }
  // A failed statement fails the test, but the ASSERT leaves only this helper, and the calling
  // test carries on.
  void sql(const char* statement) {
    ASSERT_EQ(sqlite3_exec(store_->database(), statement, nullptr, nullptr, nullptr), SQLITE_OK) << statement;
  }
  LocalGameService& service() { return *currentGameService(); }
  // Gives back a copy, a snapshot of the moment: ask again after each report. An unknown id fails
  // the test and yields an empty status.
  AchievementStatus status(std::string_view id) {
    for (auto& a : service().achievements()) {
      if (a.definition.id == id) return a;
    }
    ADD_FAILURE() << "no achievement " << id;
    return {};
  }
  // The answer is read as soon as signIn returns, which works only because the service calls back
  // before returning. A callback that came later would write to a variable that no longer exists.
  bool signIn() {
    bool answer = false;
    service().signIn([&](bool ok) { answer = ok; });
    return answer;
  }

  std::filesystem::path dir_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Engine> engine_;
  const ClockTicks christmas_ = ticksFromCalendar(2026, 12, 25, 9, 30, 0);
};

TEST_F(GameServices, TheLocalPlayerSignsInAtOnce) {
  EXPECT_TRUE(signIn());
  EXPECT_TRUE(service().signedIn());
  EXPECT_TRUE(logContains("signed in"));
}

TEST_F(GameServices, ASaveFileThatRefusesTheTablesFailsTheSignInAndReportsStillReturn) {
  // With query_only on, SQLite refuses every write on this connection, so the service cannot
  // create its tables. Turning it off again lets the next report succeed without another sign-in.
  sql("PRAGMA query_only = 1");
  EXPECT_FALSE(signIn());
  bool kept = true;
  service().reportProgress(std::string(achievement::FirstRoute), 100.0, [&](bool ok) { kept = ok; });
  EXPECT_FALSE(kept);
  sql("PRAGMA query_only = 0");
  service().reportProgress(std::string(achievement::FirstRoute), 100.0, [&](bool ok) { kept = ok; });
  EXPECT_TRUE(kept);  // nothing waits for a sign-in
}

// The steps are 30, then a lower 10 that is ignored, then 250 that is cut to 100 and unlocks. The
// clock moves on a day before the last report, so a date written anew would show up as different.
TEST_F(GameServices, ProgressRisesToAnUnlockWithItsDateAndNeverGoesBack) {
  service().reportProgress(std::string(achievement::TenRoutes), 30.0);
  EXPECT_DOUBLE_EQ(status(achievement::TenRoutes).percent, 30.0);
  EXPECT_FALSE(status(achievement::TenRoutes).unlocked());
  service().reportProgress(std::string(achievement::TenRoutes), 10.0);
  EXPECT_DOUBLE_EQ(status(achievement::TenRoutes).percent, 30.0);
  service().reportProgress(std::string(achievement::TenRoutes), 250.0);  // clamped
  EXPECT_DOUBLE_EQ(status(achievement::TenRoutes).percent, 100.0);
  EXPECT_EQ(status(achievement::TenRoutes).unlockedAt, christmas_);
  engine_->clock().advance(86400.0);
  service().reportProgress(std::string(achievement::TenRoutes), 100.0);  // again: harmless, keeps its date
  EXPECT_EQ(status(achievement::TenRoutes).unlockedAt, christmas_);
}

// Each refused call must answer false, and neither of the two refused scores may reach the board.
TEST_F(GameServices, UnknownAchievementsAndBoardsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(LocalGameService::Done)> call;
  } cases[] = {
      {"unknown achievement", [&](auto done) { service().reportProgress("no_such_thing", 100.0, done); }},
      {"unknown board", [&](auto done) { service().reportScore(10, "other_board", done); }},
      {"negative score", [&](auto done) { service().reportScore(-1, std::string(kCareerLeaderboard), done); }},
  };
  for (const Case& c : cases) {
    // Starts as true so that a callback that never comes fails the check as well.
    bool kept = true;
    c.call([&](bool ok) { kept = ok; });
    EXPECT_FALSE(kept) << c.what;
  }
  EXPECT_TRUE(service().bestScores().empty());
}

// The scores come in an hour apart: 500 at the start, 1500 after one hour, 1000 after two, and
// 1500 again after three. The list is sorted from the highest down and holds 1500 just once, still
// dated one hour after the start.
TEST_F(GameServices, TheLeaderboardKeepsTheBestScoresWithTheirFirstDates) {
  const std::string board(kCareerLeaderboard);
  for (int score : {500, 1500, 1000}) {
    service().reportScore(score, board);
    engine_->clock().advance(3600.0);
  }
  service().reportScore(1500, board);  // the same score later keeps its first date
  const auto scores = service().bestScores();
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].score, 1500);
  EXPECT_EQ(scores[0].postedAt, christmas_ + 3600 * Clock::kTicksPerSecond);
  EXPECT_EQ(scores[1].score, 1000);
  EXPECT_EQ(scores[2].score, 500);
  EXPECT_EQ(scores[2].postedAt, christmas_);
}

// Covers an unlocked achievement, a partly done one and a score, since each has to be read back
// from the save file.
TEST_F(GameServices, AchievementsAndScoresSurviveARestart) {
  service().reportProgress(std::string(achievement::FirstBus), 100.0);
  service().reportProgress(std::string(achievement::FullGarage), 20.0);
  service().reportScore(2500, std::string(kCareerLeaderboard));
  launch();
  EXPECT_TRUE(status(achievement::FirstBus).unlocked());
  EXPECT_DOUBLE_EQ(status(achievement::FullGarage).percent, 20.0);
  ASSERT_EQ(service().bestScores().size(), 1u);
  EXPECT_EQ(service().bestScores()[0].score, 2500);
}

// The table is made by hand with the wrong columns. This CREATE succeeds only because the service
// has not yet made its own table when SetUp ends, so nothing may be reported or asked of the
// service before it.
TEST_F(GameServices, ADamagedTableIsKeptAsideAndAFreshOneTakesItsPlace) {
  sql("CREATE TABLE achievements(name TEXT, amount TEXT)");
  sql("INSERT INTO achievements VALUES('first_route', 'lots')");
  launch();
  EXPECT_TRUE(signIn());
  EXPECT_TRUE(logContains("is damaged"));
  EXPECT_FALSE(status(achievement::FirstRoute).unlocked());
  service().reportProgress(std::string(achievement::FirstRoute), 100.0);
  EXPECT_TRUE(status(achievement::FirstRoute).unlocked());
  // The damaged table is renamed and not dropped, so exactly one table with the new name must be
  // found in SQLite's own list.
  sqlite3_stmt* kept = nullptr;
  sqlite3_prepare_v2(store_->database(),
                     "SELECT count(*) FROM sqlite_master WHERE name LIKE 'achievements_damaged_%'", -1, &kept, nullptr);
  ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(kept, 0), 1);
  // An open statement would keep the database connection from closing fully at the end of the
  // test.
  sqlite3_finalize(kept);
}

// Here the columns are right and only one row is bad: percent has no declared type, so SQLite
// stores the text as it is. That achievement falls back to 0 percent while the other row in the
// same table is still read.
TEST_F(GameServices, ADamagedRowIsLeftOutAndTheRestRead) {
  sql("CREATE TABLE achievements(id TEXT PRIMARY KEY, percent, unlocked_at)");
  sql("INSERT INTO achievements VALUES('first_route', 'lots', NULL), ('first_bus', 100.0, 5)");
  launch();
  EXPECT_FALSE(status(achievement::FirstRoute).unlocked());
  EXPECT_DOUBLE_EQ(status(achievement::FirstRoute).percent, 0.0);
  EXPECT_TRUE(status(achievement::FirstBus).unlocked());
  EXPECT_TRUE(logContains("damaged row"));
}

// With totalLevels at 2 one route is done, which is 10 percent of ten routes, and at 3 it is 20
// percent. The replay leaves totalLevels at 3, so the percentage stays while the career score
// still grows: 500 + 600 + 600 = 1700.
TEST_F(GameServices, ACompletedLevelAddsToTheScoreReportsTheRoutesAndPostsTheScore) {
  struct Step {
    int totalLevelsAfter;
    int reward;
    std::int64_t score;
    double tenRoutes;
  } steps[] = {{2, 500, 500, 10.0}, {3, 600, 1100, 20.0}, {3, 600, 1700, 20.0}};  // the last one a replay
  for (const Step& s : steps) {
    // The level count has to be stored before the call, because the reports are worked out from
    // the store as it then stands.
    store_->setInt("totalLevels", s.totalLevelsAfter);
    Achievements::levelCompleted(*store_, s.reward);
    EXPECT_EQ(store_->getInt("CareerCashEarned"), s.score);
    EXPECT_EQ(service().bestScores().front().score, s.score);
    EXPECT_DOUBLE_EQ(status(achievement::TenRoutes).percent, s.tenRoutes);
  }
  EXPECT_TRUE(status(achievement::FirstRoute).unlocked());
  // By the same count, 31 stands for thirty routes done, which is enough to unlock the achievement
  // for all of them.
  store_->setInt("totalLevels", 31);
  Achievements::levelCompleted(*store_, 500);
  EXPECT_TRUE(status(achievement::AllRoutes).unlocked());
}

// Bus 1 counts as owned without being stored, so buying one bus already gives two of ten. Three
// stunt courses give three of ten, while the first one alone unlocks FirstStunt.
TEST_F(GameServices, TheOtherEpisodesEachHaveTheirReport) {
  store_->setInt("Bus2Status", 1);
  Achievements::busBought(*store_);
  EXPECT_TRUE(status(achievement::FirstBus).unlocked());
  EXPECT_DOUBLE_EQ(status(achievement::FullGarage).percent, 20.0);  // buses 1 and 2 of 10
  for (int i = 0; i < 3; ++i) Achievements::stuntCourseCompleted(*store_);
  EXPECT_TRUE(status(achievement::FirstStunt).unlocked());
  EXPECT_DOUBLE_EQ(status(achievement::TenStunts).percent, 30.0);
  Achievements::driverFined();
  Achievements::busHandedToValet();
  EXPECT_TRUE(status(achievement::FinedDriver).unlocked());
  EXPECT_TRUE(status(achievement::ValetParking).unlocked());
}

}  // namespace
}  // namespace busline
