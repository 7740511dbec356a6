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
#include "support/small_disk.h"

namespace busline {
namespace {

// Runs Store against real SQLite files, in a directory made afresh for each test. Tests usually
// write through one Store, let it close or commit, then open a second one on the same path, so the
// values checked come from the file and not from memory. Where timing matters, ManualClock stands
// in for the real clock and onDisk reads the file through a separate connection, which tells a
// value held in memory from one that was saved. The later fixture mounts a small disk over the
// same directory to make writes fail.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // STORE_TEST_LOG set to any value, even an empty one, turns debug logging on.
    setupLog({std::getenv("STORE_TEST_LOG") ? spdlog::level::debug : spdlog::level::off, std::nullopt});
    clearLogCapture();
    // The process id keeps test processes running side by side apart, and the test name does the
    // same for tests within one process. A repeated run in the same process gets the same path
    // again, so old contents are removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("busline-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    file_ = dir_ / "progress.db";
  }
  // Runs after the test body has returned, so the Stores local to it are already closed when their
  // directory goes.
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
  // UserCash was read above with a default. Reading must not create the key.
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
    // A second value for the same key, so that the reopened store shows whether the last commit
    // won: 1500, not 1400.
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
    // Nothing here calls commit. The values reach the file when the Store goes out of scope, which
    // the reopen below relies on.
    Store store(file_);
    store.setInt("min", INT32_MIN);
    store.setInt("max", INT32_MAX);
    store.setFloat("tiny", 1e-30f);
    // The length is given in bytes because a plain C string would end at the NUL, after the five
    // bytes of "with ".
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
  // The first write fixed the type as int. Refused writes return false and must leave the stored 2
  // alone, even though 1.5 could have been converted.
  EXPECT_FALSE(store.setFloat("Controls", 1.5f));
  EXPECT_FALSE(store.setString("Controls", "wheel"));
  EXPECT_EQ(store.getInt("Controls"), 2);
  EXPECT_EQ(store.getFloat("Controls", 9.0f), 9.0f) << "a read of another type gets its default";
  EXPECT_TRUE(logContains("\"Controls\" holds a int and cannot be written as a float"));
  store.commit();
  // Opened while the first store is still open, so the type has to come from the file, not from
  // that store's memory.
  Store again(file_);
  EXPECT_EQ(again.typeOf("Controls"), Store::Type::Int);
}

TEST_F(StoreTest, SaveFileIsReadableByItsOwnerOnly) {
  { Store store(file_); store.setInt("Day", 1); }
  struct stat info {};
  ASSERT_EQ(::stat(file_.c_str(), &info), 0);
  // The mask drops the file-type bits and keeps the permissions. The match is exact: a group or
  // world bit, as in the common 0644, fails it.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StoreTest, DamagedFileIsKeptAsideAndTheGameStartsFresh) {
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before Store opens it.
  std::ofstream(file_) << "this is not a database, just some text that happens to be here";
  Store store(file_);
  EXPECT_EQ(store.getInt("UserCash"), 0);
  ASSERT_FALSE(store.keptAsideFile().empty());
  EXPECT_TRUE(std::filesystem::exists(store.keptAsideFile()));
  std::ifstream kept(store.keptAsideFile());
  std::string text;
  std::getline(kept, text);
  // rfind with position 0 can only match at the start, which makes this a prefix test.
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
  // In WAL mode BEGIN EXCLUSIVE alone still lets readers in. Setting the exclusive locking mode
  // first makes this connection keep the whole database to itself.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    // The game still starts: it reads what it can and says why it cannot save.
    Store locked(file_);
    EXPECT_EQ(locked.saveProblem(), Store::SaveProblem::InUse);
    EXPECT_TRUE(locked.keptAsideFile().empty());
    EXPECT_EQ(locked.getInt("UserCash"), 700);
    // COMMIT ends the transaction, but a connection in exclusive locking mode holds on to its file
    // locks. Closing it is what frees the file.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    locked.setInt("Day", 3);
    // flush tries to save at once. A commit after a failed save may wait for the retry interval,
    // and this store runs on the real clock.
    locked.flush();
    EXPECT_EQ(locked.saveProblem(), Store::SaveProblem::None) << "saved once the lock is gone";
  }
  Store again(file_);
  EXPECT_EQ(again.getInt("Day"), 3);
  EXPECT_TRUE(again.keptAsideFile().empty());
  EXPECT_EQ(again.getInt("UserCash"), 700) << "the player's progress is where it was";
}

// A child writes bursts of keys, one commit a "frame", and is killed at a
// random moment. The file must open cleanly with every key of the last
// committed frame holding that frame's number: no half-written frame.
TEST_F(StoreTest, KillDuringABurstOfWritesLosesAtMostTheFrameInProgress) {
  constexpr int kKeys = 20;
  // The kill comes 1000 + round * 3000 microseconds after the child's signal, so from 1 ms in
  // round 0 to 13 ms in round 4, to hit different points of the write loop.
  for (int round = 0; round < 5; ++round) {
    std::filesystem::remove(file_);
    // A killed child never closes its database, so its WAL and shared-memory files can stay
    // behind. They must not be paired with the next round's new file.
    std::filesystem::remove(file_.string() + "-wal");
    std::filesystem::remove(file_.string() + "-shm");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot return into the test runner. Only SIGKILL
    // ends it, and then no destructor runs to tidy up the file.
    if (child == 0) {
      Store store(file_);
      for (int frame = 1;; ++frame) {
        for (int k = 0; k < kKeys; ++k) store.setInt("key" + std::to_string(k), frame);
        store.commit();
        // The byte is sent after the third commit has returned. That is why the parent may demand
        // a frame number of at least 3.
        if (frame == 3) {
          const char c = 'x';
          [[maybe_unused]] auto n = ::write(ready[1], &c, 1);
        }
      }
    }
    char c = 0;
    // Blocks until the child's byte arrives, so the kill cannot come before three frames are
    // committed.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::usleep(static_cast<useconds_t>(1000 + round * 3000));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it is gone, and its file locks with it, before the file is
    // opened again.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    Store after(file_);
    EXPECT_TRUE(after.keptAsideFile().empty()) << "round " << round;
    // key0 sets the number the other 19 keys must share. A half-written frame 8 would show as some
    // keys at 8 and others at 7.
    const int frame = after.getInt("key0");
    EXPECT_GE(frame, 3) << "committed frames survive";
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(after.getInt("key" + std::to_string(k)), frame) << "round " << round;
    sqlite3* db = after.database();
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    // SQLite answers with the single row "ok" for a sound database, and with descriptions of the
    // problems otherwise.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
  }
}

// --- telemetry ----------------------------------------------------------------------

// The value of a key as the file holds it, read by a connection of its own.
std::optional<double> onDisk(const std::filesystem::path& file, const char* key) {
  // Stays empty if the file cannot be opened, the table is absent or the key has no row, so a
  // comparison with a number then fails instead of passing by chance.
  sqlite3* db = nullptr;
  std::optional<double> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
      // SQLite converts on reading, so an int key comes back as a double too: 600 is compared as
      // 600.0.
      if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_double(select, 0);
    }
    sqlite3_finalize(select);
  }
  // SQLite usually hands out a connection even when opening fails, and it has to be closed as
  // well. The statement is finalized first, since an open one would keep the connection from
  // closing.
  sqlite3_close(db);
  return value;
}

// A clock the test moves by hand.
struct ManualClock {
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  // The returned function points back at this object, so the ManualClock must outlive each Store
  // using it. Declaring it before the Store ensures that.
  Store::Clock clock() {
    return [this] { return now; };
  }
  void advance(std::chrono::milliseconds by) { now += by; }
};

TEST_F(StoreTest, TelemetryIsSeenAtOnceButReachesTheDiskAtMostOnceASecond) {
  ManualClock time;
  Store store(file_, time.clock());
  store.markTelemetry("BusSpeed");
  store.setFloat("BusSpeed", 1.0f);
  store.commit();
  EXPECT_EQ(onDisk(file_, "BusSpeed"), 1.0) << "the first write goes out at once";
  // 59 frames of a second: every read sees the newest speed, the disk keeps the first.
  for (int frame = 1; frame < 60; ++frame) {
    // 59 steps of 16 ms make 944 ms, still under a second, so no commit in this loop is due to
    // write the speed.
    time.advance(std::chrono::milliseconds(16));
    store.setFloat("BusSpeed", 1.0f + static_cast<float>(frame));
    store.commit();
    ASSERT_FLOAT_EQ(store.getFloat("BusSpeed"), 1.0f + static_cast<float>(frame));
    ASSERT_EQ(onDisk(file_, "BusSpeed"), 1.0) << "frame " << frame;
  }
  // 944 + 100 = 1044 ms since the first write. Nothing new is set, so this commit must write the
  // value held back from frame 59: 1 + 59 = 60.
  time.advance(std::chrono::milliseconds(100));
  store.commit();
  EXPECT_EQ(onDisk(file_, "BusSpeed"), 60.0) << "a second later the newest value is written";
}

TEST_F(StoreTest, AProgressKeyIsWrittenInItsFrameAndTakesTheTelemetryAlong) {
  ManualClock time;
  Store store(file_, time.clock());
  store.markTelemetry("BusSpeed");
  store.setInt("UserCash", 100);
  store.setFloat("BusSpeed", 4.0f);
  store.commit();
  time.advance(std::chrono::milliseconds(16));
  store.setFloat("BusSpeed", 5.0f);
  store.commit();
  // Only telemetry changed, and just 16 ms after the last write, so the file still has the old
  // speed.
  EXPECT_EQ(onDisk(file_, "BusSpeed"), 4.0);
  // Changed progress makes this commit write at once, and the waiting speed of 5 goes out with it
  // although its second is not over.
  store.setInt("UserCash", 600);
  store.commit();
  EXPECT_EQ(onDisk(file_, "UserCash"), 600.0) << "progress is never held back";
  EXPECT_EQ(onDisk(file_, "BusSpeed"), 5.0);
  store.setFloat("BusSpeed", 6.0f);
  store.flush();
  EXPECT_EQ(onDisk(file_, "BusSpeed"), 6.0) << "a flush (scene change) writes everything";
}

TEST_F(StoreTest, AFrameWithoutChangesWritesNothing) {
  ManualClock time;
  Store store(file_, time.clock());
  store.markTelemetry("BusSpeed");
  store.setInt("UserCash", 100);
  store.commit();
  // Measured while the store is open, because closing the last connection normally removes the
  // WAL.
  const auto walBefore = std::filesystem::file_size(file_.string() + "-wal");
  for (int frame = 0; frame < 120; ++frame) {
    time.advance(std::chrono::milliseconds(16));
    store.setInt("UserCash", 100);  // the same value again is no change
    // Runs from 0 to 14.5 in steps of 0.5 and starts over, so the speed differs from one frame to
    // the next and there is always telemetry waiting.
    store.setFloat("BusSpeed", 0.5f * static_cast<float>(frame % 30));
    store.commit();
  }
  // Two seconds of telemetry: at most two frames' worth of pages, not 120.
  const auto walAfter = std::filesystem::file_size(file_.string() + "-wal");
  // A page in the WAL takes 4096 bytes plus a 24-byte frame header, so the limit is 3 * 4120 =
  // 12360 bytes. Writing one page in each of the 120 frames would take 494400.
  EXPECT_LE(walAfter - walBefore, 3u * (4096 + 24)) << "WAL grew from " << walBefore << " to " << walAfter;
}

// --- unsound save files ---------------------------------------------------------------

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct UnsoundFile {
  const char* what;
  // Turns a sound save (of at least two pages) into the unsound one.
  std::string (*spoil)(std::string sound);
  const char* logged;
};

TEST_F(StoreTest, AnUnsoundFileIsKeptAsideAsItWasAndTheGameStartsFresh) {
  const UnsoundFile cases[] = {
      {"empty", [](std::string) { return std::string(); }, "the file is empty"},
      {"one byte", [](std::string s) { return s.substr(0, 1); }, "cut short (1 bytes)"},
      {"cut at a page", [](std::string s) { return s.substr(0, 4096); }, "cut short (4096 of"},
      {"flagged by the quick check",
       [](std::string s) {
         // The second page starts at byte 4096. The stored rows are not altered, so the damage
         // shows only when the page's structure is checked.
         s[4096 + 7] = 85;  // the kv page's count of fragmented bytes
         return s;
       },
       "quick check flags it"},
  };
  for (const UnsoundFile& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case in an empty folder, without the file an earlier case had kept aside.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    {
      Store store(file_);
      // The store must close before the file is copied below: only then are the rows in the main
      // file rather than in the WAL, which fileText does not read.
      for (int k = 0; k < 20; ++k) store.setInt("key" + std::to_string(k), k);
    }
    const std::string unsound = c.spoil(fileText(file_));
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << unsound;
    clearLogCapture();
    Store store(file_);
    ASSERT_FALSE(store.keptAsideFile().empty());
    EXPECT_EQ(fileText(store.keptAsideFile()), unsound) << "kept byte for byte";
    // Rows that could still be found in the spoiled file are not carried over; the new store
    // starts empty.
    EXPECT_FALSE(store.hasKey("key1"));
    EXPECT_TRUE(logContains(c.logged));
    EXPECT_TRUE(logContains("it was kept as " + store.keptAsideFile().string()));
    EXPECT_EQ(store.saveProblem(), Store::SaveProblem::None);
    store.setInt("UserCash", 5);
    store.flush();
    EXPECT_EQ(onDisk(file_, "UserCash"), 5.0) << "the fresh file is saved to";
  }
}

TEST_F(StoreTest, ABadSharedMemoryFileLeavesTheGamePlayingOnWhatItRead) {
  // The WAL's shared-memory file, replaced by something SQLite cannot map.
  const std::pair<const char*, void (*)(const std::string&)> cases[] = {
      {"a folder", [](const std::string& shm) { std::filesystem::create_directory(shm); }},
      {"a pipe", [](const std::string& shm) { ::mkfifo(shm.c_str(), 0600); }},
  };
  for (const auto& [what, spoil] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    { Store store(file_); store.setInt("UserCash", 900); }
    // The store above was the last connection and closed normally, which removes this file, so the
    // name is free for the folder or pipe.
    const std::string shm = file_.string() + "-shm";
    spoil(shm);
    {
      Store store(file_);
      EXPECT_EQ(store.getInt("UserCash"), 900) << "what could be read is played on";
      store.setInt("UserCash", 1400);
      store.flush();
      EXPECT_NE(store.saveProblem(), Store::SaveProblem::None);
      EXPECT_EQ(store.getInt("UserCash"), 1400);
      EXPECT_TRUE(store.keptAsideFile().empty()) << "the save itself is sound";
      // Works for both cases, as remove also deletes an empty folder. The flush after it tries
      // again without waiting for a retry interval.
      std::filesystem::remove(shm);
      store.flush();
      EXPECT_EQ(store.saveProblem(), Store::SaveProblem::None) << "the retry gets through";
    }
    Store again(file_);
    EXPECT_EQ(again.getInt("UserCash"), 1400);
  }
}

TEST_F(StoreTest, ANewSaveIsMadeWholeBeforeItTakesItsPlace) {
  // A draft left by a start that was killed is no obstacle.
  std::ofstream(file_.string() + ".new") << "half a draft";
  Store store(file_);
  EXPECT_FALSE(std::filesystem::exists(file_.string() + ".new"));
  // Read before any key is set, so the opening of the store alone must have produced a complete
  // database.
  const std::string text = fileText(file_);
  ASSERT_GE(text.size(), 4096u) << "a whole database from the start, never an empty file";
  // These 16 bytes open an SQLite database and include the closing NUL, hence the explicit
  // lengths.
  EXPECT_EQ(text.compare(0, 16, std::string("SQLite format 3\0", 16)), 0);
  EXPECT_EQ(store.saveProblem(), Store::SaveProblem::None);
}

// --- a full or read-only disk ----------------------------------------------------------

class StoreOnSmallDisk : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The base class must have made dir_ first, as the disk of 1 MiB is mounted over it. If
    // mounting gives a reason for failure, the test body is skipped, but TearDown still runs.
    if (const std::string why = disk_.mount(dir_, 1024 * 1024); !why.empty()) GTEST_SKIP() << why;
  }
  void TearDown() override {
    // Unmounted first, because a directory cannot be removed while a disk is mounted on it.
    disk_.unmount();
    StoreTest::TearDown();
  }
  test::SmallDisk disk_;
  ManualClock time_;
};

TEST_F(StoreOnSmallDisk, AFullDiskKeepsTheValuesInMemoryAndSavesThemOnceThereIsRoom) {
  Store store(file_, time_.clock());
  store.setInt("UserCash", 100);
  store.commit();
  disk_.fill();
  clearLogCapture();
  for (int frame = 0; frame < 50; ++frame) {
    // Frame 0 sets 100 again, which is no change; frame 49 leaves 149. With each frame's new
    // 2000-byte note, about 100 KB has to wait in memory.
    store.setInt("UserCash", 100 + frame);
    store.setString("note" + std::to_string(frame), std::string(2000, 'n'));
    store.commit();
    time_.advance(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(store.saveProblem(), Store::SaveProblem::DiskFull);
  EXPECT_EQ(Store::playerMessageKey(store.saveProblem()), "save.disk_full");
  EXPECT_EQ(store.getInt("UserCash"), 149);
  EXPECT_TRUE(logContains("progress cannot be saved for now"));
  disk_.freeSpace();
  store.commit();
  EXPECT_EQ(store.saveProblem(), Store::SaveProblem::DiskFull) << "the next try waits for its time";
  // A whole interval is enough wherever in the loop the last failed try fell.
  time_.advance(Store::kRetryInterval);
  store.commit();
  EXPECT_EQ(store.saveProblem(), Store::SaveProblem::None);
  EXPECT_EQ(store.unsavedKeys(), 0u);
  EXPECT_TRUE(logContains("progress is saved again"));
  Store again(file_.string() + "", time_.clock());
  EXPECT_EQ(again.getInt("UserCash"), 149);
  EXPECT_EQ(again.getString("note49").size(), 2000u);
}

TEST_F(StoreOnSmallDisk, AReadOnlySaveIsPlayedFromAndSavedOnceItCanBe) {
  { Store store(file_); store.setInt("UserCash", 700); store.setInt("totalLevels", 4); }
  // The store above is closed by now, so its values are in the file and it has nothing open for
  // writing when the disk turns read-only.
  ASSERT_TRUE(disk_.setReadOnly(true));
  {
    Store store(file_, time_.clock());
    EXPECT_EQ(store.saveProblem(), Store::SaveProblem::ReadOnly);
    EXPECT_EQ(store.getInt("UserCash"), 700);
    EXPECT_EQ(store.getInt("totalLevels"), 4);
    EXPECT_TRUE(store.keptAsideFile().empty());
    store.setInt("UserCash", 1200);
    store.commit();
    // Makes a retry due while the disk still refuses writes. It must fail without losing the 1200,
    // which the later retry then saves.
    time_.advance(Store::kRetryInterval);
    store.commit();
    EXPECT_EQ(store.saveProblem(), Store::SaveProblem::ReadOnly) << "still read-only";
    ASSERT_TRUE(disk_.setReadOnly(false));
    time_.advance(Store::kRetryInterval);
    store.commit();
    EXPECT_EQ(store.saveProblem(), Store::SaveProblem::None);
  }
  Store again(file_);
  EXPECT_EQ(again.getInt("UserCash"), 1200);
  EXPECT_EQ(again.getInt("totalLevels"), 4) << "the keys the run did not change are kept";
}

TEST_F(StoreOnSmallDisk, ADamagedFileThatCannotBeKeptAsideIsLeftAsItIsAndTheLogSaysSo) {
  {
    Store store(file_);
    for (int k = 0; k < 20; ++k) store.setInt("key" + std::to_string(k), k);
  }
  std::string text = fileText(file_);
  text[4096 + 7] = 85;
  // The damage is written before the disk turns read-only, and text keeps the exact bytes for the
  // comparison at the end.
  std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;
  ASSERT_TRUE(disk_.setReadOnly(true));
  clearLogCapture();
  Store store(file_);
  EXPECT_TRUE(store.keptAsideFile().empty());
  EXPECT_TRUE(logContains("could not be kept aside"));
  // The message of a successful move must not appear when the move failed.
  EXPECT_FALSE(logContains("it was kept as"));
  EXPECT_NE(store.saveProblem(), Store::SaveProblem::None);
  EXPECT_EQ(fileText(file_), text) << "the damaged file is not touched";
}

TEST(DataDir, FlagThenEnvironmentThenXdgThenHome) {
  ::setenv("BUSLINE_DATA_DIR", "/tmp/from-env", 1);
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  // Both variables are set at this point, so the flag has to win over them. Each later check
  // removes the winner before it to reach the next choice.
  EXPECT_EQ(defaultDataDir(std::filesystem::path("/tmp/flag")), "/tmp/flag");
  EXPECT_EQ(defaultDataDir(std::nullopt), "/tmp/from-env");
  ::unsetenv("BUSLINE_DATA_DIR");
  // Directories from the flag or BUSLINE_DATA_DIR are used as they are, while the shared XDG
  // directory gets a busline folder of its own.
  EXPECT_EQ(defaultDataDir(std::nullopt), "/tmp/xdg/busline");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(defaultDataDir(std::nullopt), "/home/player/.local/share/busline");
}

}  // namespace
}  // namespace busline
