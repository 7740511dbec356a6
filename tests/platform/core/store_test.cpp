// The progress store: defaults, one type per key, persistence, crash safety
// and what happens to a damaged save file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/log.h"
#include "platform/store.h"

namespace busline {
namespace {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setupLog({spdlog::level::off, std::nullopt});
    clearLogCapture();
    dir_ = std::filesystem::temp_directory_path() /
           ("busline-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    file_ = dir_ / "progress.db";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  std::filesystem::path file_;
};

TEST_F(StoreTest, EmptyStoreGivesEveryReaderItsDefault) {
  Store store(file_);
  EXPECT_EQ(store.getInt("totalLevels", 1), 1);
  EXPECT_EQ(store.getInt("UserCash"), 0);
  EXPECT_EQ(store.getFloat("BusSpeed"), 0.0f);
  EXPECT_EQ(store.getString("LastRewarded"), "");
  EXPECT_EQ(store.getString("LastRewarded", "0"), "0");
  EXPECT_FALSE(store.hasKey("UserCash"));
}

TEST_F(StoreTest, WritesAreSeenAtOnceAndKeptAcrossReopen) {
  {
    Store store(file_);
    store.setInt("UserCash", 1400);
    store.setFloat("BusSpeed", -2.5f);
    store.setString("LastRewarded", "638000000000000000");
    EXPECT_EQ(store.getInt("UserCash"), 1400) << "before any commit";
    store.commit();
    store.setInt("UserCash", 1500);
    store.commit();
  }
  Store again(file_);
  EXPECT_EQ(again.getInt("UserCash"), 1500);
  EXPECT_FLOAT_EQ(again.getFloat("BusSpeed"), -2.5f);
  EXPECT_EQ(again.getString("LastRewarded"), "638000000000000000");
}

TEST_F(StoreTest, ValuesKeepTheirFullRange) {
  {
    Store store(file_);
    store.setInt("min", INT32_MIN);
    store.setInt("max", INT32_MAX);
    store.setFloat("tiny", 1e-30f);
    store.setString("text", std::string("with \0 nul and ünïcode", 23));
  }
  Store again(file_);
  EXPECT_EQ(again.getInt("min"), INT32_MIN);
  EXPECT_EQ(again.getInt("max"), INT32_MAX);
  EXPECT_FLOAT_EQ(again.getFloat("tiny"), 1e-30f);
  EXPECT_EQ(again.getString("text").size(), 23u);
}

TEST_F(StoreTest, AKeyKeepsItsTypeForLife) {
  Store store(file_);
  EXPECT_TRUE(store.setInt("Controls", 2));
  EXPECT_FALSE(store.setFloat("Controls", 1.5f));
  EXPECT_FALSE(store.setString("Controls", "wheel"));
  EXPECT_EQ(store.getInt("Controls"), 2);
  EXPECT_EQ(store.getFloat("Controls", 9.0f), 9.0f) << "a read of another type gets its default";
  EXPECT_TRUE(logContains("\"Controls\" holds a int and cannot be written as a float"));
  store.commit();
  Store again(file_);
  EXPECT_EQ(again.typeOf("Controls"), Store::Type::Int);
}

TEST_F(StoreTest, SaveFileIsReadableByItsOwnerOnly) {
  { Store store(file_); store.setInt("Day", 1); }
  struct stat info {};
  ASSERT_EQ(::stat(file_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StoreTest, DamagedFileIsKeptAsideAndTheGameStartsFresh) {
  std::ofstream(file_) << "this is not a database, just some text that happens to be here";
  Store store(file_);
  EXPECT_EQ(store.getInt("UserCash"), 0);
  ASSERT_FALSE(store.keptAsideFile().empty());
  EXPECT_TRUE(std::filesystem::exists(store.keptAsideFile()));
  std::ifstream kept(store.keptAsideFile());
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text.rfind("this is not a database", 0), 0u) << "the player's file is kept as it was";
  EXPECT_TRUE(logContains("could not be read"));
  store.setInt("UserCash", 5);
  store.commit();
  Store again(file_);
  EXPECT_EQ(again.getInt("UserCash"), 5);
}

TEST_F(StoreTest, FileLockedByAnotherProgramIsReportedAndNeverMoved) {
  { Store store(file_); store.setInt("UserCash", 700); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_THROW(Store locked(file_), std::runtime_error);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Store again(file_);
  EXPECT_TRUE(again.keptAsideFile().empty());
  EXPECT_EQ(again.getInt("UserCash"), 700) << "the player's progress is where it was";
}

// A child writes bursts of keys, one commit a "frame", and is killed at a
// random moment. The file must open cleanly with every key of the last
// committed frame holding that frame's number: no half-written frame.
TEST_F(StoreTest, KillDuringABurstOfWritesLosesAtMostTheFrameInProgress) {
  constexpr int kKeys = 20;
  for (int round = 0; round < 5; ++round) {
    std::filesystem::remove(file_);
    std::filesystem::remove(file_.string() + "-wal");
    std::filesystem::remove(file_.string() + "-shm");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Store store(file_);
      for (int frame = 1;; ++frame) {
        for (int k = 0; k < kKeys; ++k) store.setInt("key" + std::to_string(k), frame);
        store.commit();
        if (frame == 3) {
          const char c = 'x';
          [[maybe_unused]] auto n = ::write(ready[1], &c, 1);
        }
      }
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::usleep(static_cast<useconds_t>(1000 + round * 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    Store after(file_);
    EXPECT_TRUE(after.keptAsideFile().empty()) << "round " << round;
    const int frame = after.getInt("key0");
    EXPECT_GE(frame, 3) << "committed frames survive";
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(after.getInt("key" + std::to_string(k)), frame) << "round " << round;
    sqlite3* db = after.database();
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
  }
}

TEST(DataDir, FlagThenEnvironmentThenXdgThenHome) {
  ::setenv("BUSLINE_DATA_DIR", "/tmp/from-env", 1);
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(defaultDataDir(std::filesystem::path("/tmp/flag")), "/tmp/flag");
  EXPECT_EQ(defaultDataDir(std::nullopt), "/tmp/from-env");
  ::unsetenv("BUSLINE_DATA_DIR");
  EXPECT_EQ(defaultDataDir(std::nullopt), "/tmp/xdg/busline");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(defaultDataDir(std::nullopt), "/home/player/.local/share/busline");
}

}  // namespace
}  // namespace busline
