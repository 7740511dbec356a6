#pragma once
// The progress store: typed int, float and string values by key, kept in a
// SQLite file between runs.
//
// Every write is seen at once by every later read. A progress key is on disk
// by the end of the frame in which it was written (one transaction per frame,
// WAL, so a crash loses at most the frame in progress and corrupts nothing);
// a frame that changed no progress key writes nothing. Telemetry keys (the
// driven bus's speed, the joystick axes: values only the running scene reads)
// go to disk with the next progress commit or at most once a second.
//
// A key keeps the type of its first write for life: a write of another type
// is refused and logged. There is no delete and no enumeration for the game.
//
// Saving never stops the game. A file that is not a sound database (unreadable,
// flagged by SQLite's quick check, empty or cut short) is kept aside under a
// dated name and the game starts on a fresh store. A file that cannot be
// written (a full disk, a read-only file or folder, a file locked by another
// program) leaves the game playing on the values in memory: saveProblem() says
// why, and the store tries again every few seconds and at every flush (scene
// changes) until everything is saved.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace busline {

class Store {
 public:
  enum class Type { Int = 1, Float = 2, String = 3 };
  enum class SaveProblem { None, DiskFull, ReadOnly, InUse, CannotWrite };
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // How long telemetry may wait for the disk, and how often a failed save is retried.
  static constexpr std::chrono::milliseconds kTelemetryInterval{1000};
  static constexpr std::chrono::milliseconds kRetryInterval{5000};

  // Opens or creates the store file (readable by its owner only). Never throws
  // for the file's sake: see saveProblem().
  explicit Store(std::filesystem::path file, Clock clock = {});
  // An in-memory store, for tests that need no file.
  Store();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  // False (and a log line) when the key already holds another type.
  bool setInt(std::string_view key, int value);
  bool setFloat(std::string_view key, float value);
  bool setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  std::optional<Type> typeOf(std::string_view key) const;

  // A key whose writes may wait up to kTelemetryInterval for the disk.
  void markTelemetry(std::string_view key);

  // The end of a frame: writes the changed progress keys in one transaction,
  // telemetry when it is due, and retries a failed save when the retry is due.
  // Cheap when nothing changed; never throws.
  void commit();
  // Writes everything now, and retries a failed save at once (scene changes,
  // the end of the run). Never throws.
  void flush();

  // Why the latest save failed; None once everything is saved.
  SaveProblem saveProblem() const { return problem_; }
  // The key in the table of texts of the line the player is shown while saving
  // fails ("save.disk_full"), empty when it does not.
  static std::string playerMessageKey(SaveProblem problem);
  // Keys changed since the last successful save.
  size_t unsavedKeys() const { return dirty_.size(); }

  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file was moved at open, empty when none was.
  const std::filesystem::path& keptAsideFile() const { return keptAside_; }

  // The underlying database, for other tables of the save file (analytics);
  // null while the save file cannot be opened.
  sqlite3* database() const { return db_; }

 private:
  using Stored = std::variant<int, float, std::string>;

  void openAtStart();
  void createWhole();
  void open();
  void openDatabase(const std::string& name, int flags, bool uri);
  void checkIntegrity();
  void prepare();
  void load(bool keepMemory);
  bool write(std::string_view key, Stored value);
  void keepAside(const std::string& why);
  void readWhatCan();
  void closeDatabase();
  void save(std::chrono::steady_clock::time_point now);
  bool reconnect();
  bool writeDirty(std::string& error);
  void saveFailed(SaveProblem problem, const std::string& error, std::chrono::steady_clock::time_point now);

  std::filesystem::path file_;
  std::filesystem::path keptAside_;
  Clock clock_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, Stored, std::less<>> values_;
  std::map<std::string, Stored, std::less<>> dirty_;
  std::set<std::string, std::less<>> telemetry_;
  bool progressDirty_ = false;
  // The file's values were never read this run (it could not be opened at
  // start): when it can be, its values win over this run's for the keys it holds.
  bool unreadAtStart_ = false;
  SaveProblem problem_ = SaveProblem::None;
  // How long an open waits for another program's lock: long at start, short
  // during play, where a wait is a frozen frame.
  int busyWaitMs_ = 0;
  std::chrono::steady_clock::time_point lastSave_{};
  std::chrono::steady_clock::time_point retryAt_{};
};

// The folder for save data: `override` when given, else $BUSLINE_DATA_DIR,
// else $XDG_DATA_HOME/busline, else ~/.local/share/busline.
std::filesystem::path defaultDataDir(const std::optional<std::filesystem::path>& override);

}  // namespace busline
