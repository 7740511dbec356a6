#include "platform/store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <spdlog/spdlog.h>

namespace busline {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID";

// Another program's lock is waited for this long at start, and only briefly
// during play, where a wait is a frozen frame.
constexpr int kBusyWaitAtStartMs = 2000;
constexpr int kBusyWaitInPlayMs = 20;

Store::Type typeOfStored(const std::variant<int, float, std::string>& v) {
  return static_cast<Store::Type>(v.index() + 1);
}

const char* typeName(Store::Type t) {
  switch (t) {
    case Store::Type::Int: return "int";
    case Store::Type::Float: return "float";
    case Store::Type::String: return "string";
  }
  return "?";
}

// The save file cannot be opened or written; `code` is SQLite's error code.
class SaveError : public std::runtime_error {
 public:
  SaveError(int code, int systemErrno, const std::string& text)
      : std::runtime_error(text), code(code), systemErrno(systemErrno) {}
  int code;
  int systemErrno;
};

// What the file's content is to blame for, as opposed to a lock held by
// another program or a folder that cannot be written.
class DamagedSaveFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(sqlite3* db, const std::filesystem::path& file, const std::string& message) {
  const int code = sqlite3_errcode(db) & 0xff;
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedSaveFile(message);
  throw SaveError(code, sqlite3_system_errno(db), "save file " + file.string() + ": " + message);
}

void exec(sqlite3* db, const char* sql, const std::filesystem::path& file) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    fail(db, file, message);
  }
}

bool onReadOnlyFileSystem(const std::filesystem::path& file) {
  struct statvfs info {};
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  return ::statvfs(folder.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

Store::SaveProblem classify(int code, int systemErrno) {
  if (code == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT) return Store::SaveProblem::DiskFull;
  if (code == SQLITE_READONLY || systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM) {
    return Store::SaveProblem::ReadOnly;
  }
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return Store::SaveProblem::InUse;
  return Store::SaveProblem::CannotWrite;
}

// Owner-only permissions for the save file and its journal files.
void restrictToOwner(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string name = file.string() + suffix;
    ::chmod(name.c_str(), S_IRUSR | S_IWUSR);
  }
}

std::string datedSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

std::uintmax_t sizeOrZero(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

// Why an existing save file cannot be a whole database, judged by its size
// and header before SQLite opens it (SQLite takes an empty file for a new
// database and reads a cut-short one until it trips). Empty when it may be.
std::string shapeProblem(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return "";
  // Pages still in the write-ahead log are not in the file yet, and a rollback
  // journal puts the file back as it was.
  if (sizeOrZero(file.string() + "-wal") > 0 || sizeOrZero(file.string() + "-journal") > 0) return "";
  const std::uintmax_t size = sizeOrZero(file);
  if (size == 0) return "the file is empty";
  if (size < 512 || size % 512 != 0) return "the file is cut short (" + std::to_string(size) + " bytes)";
  std::array<unsigned char, 100> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return "";
  if (std::string_view(reinterpret_cast<const char*>(header.data()), 16) != std::string_view("SQLite format 3\0", 16)) {
    return "";  // not a database at all: SQLite says so itself
  }
  const std::uint32_t rawPageSize = bigEndian(&header[16], 2);
  const std::uintmax_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
  const std::uint32_t pages = bigEndian(&header[28], 4);
  // The page count in the header holds only when the two change counters agree.
  const bool countValid = bigEndian(&header[24], 4) == bigEndian(&header[92], 4);
  if (countValid && pages > 0 && size < pages * pageSize) {
    return "the file is cut short (" + std::to_string(size) + " of " + std::to_string(pages * pageSize) + " bytes)";
  }
  return "";
}

// A path as an SQLite URI file name.
std::string uriFor(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

}  // namespace

Store::Store() : file_(":memory:"), clock_(std::chrono::steady_clock::now) {
  openDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false);
  exec(db_, kSchema, file_);
  prepare();
}

Store::Store(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : Clock(std::chrono::steady_clock::now)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  openAtStart();
}

Store::~Store() {
  flush();
  if (problem_ != SaveProblem::None && !dirty_.empty()) {
    spdlog::error("save file {}: the last {} changed keys could not be written", file_.string(), dirty_.size());
  }
  closeDatabase();
}

void Store::closeDatabase() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void Store::openAtStart() {
  busyWaitMs_ = kBusyWaitAtStartMs;
  createWhole();
  if (!reconnect()) readWhatCan();
  busyWaitMs_ = kBusyWaitInPlayMs;
  if (db_) sqlite3_busy_timeout(db_, busyWaitMs_);
}

// A new save is made beside its place and moved there whole, so a save file
// is never seen empty or half made, whenever the game is stopped.
void Store::createWhole() {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec) || ec) return;
  const std::filesystem::path draft = file_.string() + ".new";
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(draft.string() + suffix, ec);
  sqlite3* db = nullptr;
  const mode_t previous = ::umask(077);
  bool made = sqlite3_open_v2(draft.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  ::umask(previous);
  made = made && sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
  // Closing the last connection checkpoints the log into the file and removes it.
  made = sqlite3_close(db) == SQLITE_OK && made && !std::filesystem::exists(draft.string() + "-wal", ec);
  if (made) std::filesystem::rename(draft, file_, ec);
  if (!made || ec) {
    // The usual open below makes the file in place, or says why it cannot.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(draft.string() + suffix, ec);
  }
}

// Opens the file for writing, keeping a damaged one aside first. On failure
// the problem is noted and the store is left without a database.
bool Store::reconnect() {
  closeDatabase();
  try {
    try {
      if (const std::string shape = shapeProblem(file_); !shape.empty()) throw DamagedSaveFile(shape);
      open();
      load(/*keepMemory=*/true);
    } catch (const DamagedSaveFile& e) {
      closeDatabase();
      keepAside(e.what());
      if (keptAside_.empty()) {
        throw SaveError(SQLITE_CANTOPEN, 0, "save file " + file_.string() + ": the damaged file could not be kept aside");
      }
      open();
      // The fresh file holds nothing yet: every value of the run goes into it.
      for (const auto& [key, value] : values_) dirty_.insert_or_assign(key, value);
      progressDirty_ = progressDirty_ || !dirty_.empty();
    }
  } catch (const SaveError& e) {
    closeDatabase();
    SaveProblem problem = classify(e.code, e.systemErrno);
    if (problem == SaveProblem::CannotWrite && onReadOnlyFileSystem(file_)) problem = SaveProblem::ReadOnly;
    saveFailed(problem, e.what(), clock_());
    return false;
  }
  unreadAtStart_ = false;
  return true;
}

void Store::openDatabase(const std::string& name, int flags, bool uri) {
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags | (uri ? SQLITE_OPEN_URI : 0), nullptr);
  if (rc != SQLITE_OK) {
    // SQLite hands back a connection even when opening fails; it must be closed all the same.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open";
    const int systemErrno = db_ ? sqlite3_system_errno(db_) : 0;
    closeDatabase();
    throw SaveError(rc & 0xff, systemErrno, "save file " + file_.string() + ": " + message);
  }
}

void Store::open() {
  const mode_t previous = ::umask(077);
  try {
    openDatabase(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false);
  } catch (...) {
    ::umask(previous);
    throw;
  }
  ::umask(previous);
  sqlite3_busy_timeout(db_, busyWaitMs_);
  // SQLite quietly opens a file it may not write for reading only.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    checkIntegrity();  // a damaged file is kept aside, or the log says why it cannot be
    throw SaveError(SQLITE_READONLY, 0, "save file " + file_.string() + ": the file cannot be written");
  }
  // WAL keeps every committed frame through a crash; NORMAL syncs at
  // checkpoints rather than at every frame's commit.
  exec(db_, "PRAGMA journal_mode=WAL", file_);
  exec(db_, "PRAGMA synchronous=NORMAL", file_);
  exec(db_, kSchema, file_);
  checkIntegrity();
  restrictToOwner(file_);
  prepare();
}

// SQLite's quick check: a file it flags is treated as a damaged one.
void Store::checkIntegrity() {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    fail(db_, file_, sqlite3_errmsg(db_));
  }
  std::string verdict;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (verdict.empty() && text) verdict = text;
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_DONE) fail(db_, file_, sqlite3_errmsg(db_));
  if (verdict != "ok") throw DamagedSaveFile("SQLite's quick check flags it: " + verdict);
}

void Store::prepare() {
  const char* sql =
      "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value WHERE type = excluded.type";
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK) {
    fail(db_, file_, sqlite3_errmsg(db_));
  }
}

// Reads the file's keys. With keepMemory, a key this run already holds keeps
// its value, unless the file was never read before (see unreadAtStart_).
void Store::load(bool keepMemory) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &select, nullptr) != SQLITE_OK) {
    fail(db_, file_, sqlite3_errmsg(db_));
  }
  const bool fileWins = !keepMemory || unreadAtStart_;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (!keyText) continue;
    const std::string key(keyText);
    Stored value;
    switch (static_cast<Type>(sqlite3_column_int(select, 1))) {
      case Type::Int: value = sqlite3_column_int(select, 2); break;
      case Type::Float: value = static_cast<float>(sqlite3_column_double(select, 2)); break;
      case Type::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        const int bytes = sqlite3_column_bytes(select, 2);
        value = text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
        break;
      }
      default:
        spdlog::warn("save file {}: key {} has an unknown type and is ignored", file_.string(), key);
        continue;
    }
    if (fileWins) {
      values_[key] = std::move(value);
      dirty_.erase(key);
    } else {
      values_.try_emplace(key, std::move(value));
    }
  }
  if (rc != SQLITE_DONE) {
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    fail(db_, file_, message);
  }
  sqlite3_finalize(select);
}

// Moves a damaged file (and its journal files) aside for the player; on
// failure keptAside_ stays empty and the log says so.
void Store::keepAside(const std::string& why) {
  const std::filesystem::path target = file_.string() + ".damaged-" + datedSuffix();
  std::error_code ec;
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    spdlog::error("save file {} could not be read ({}) and could not be kept aside as {} ({}); "
                  "it is left as it is and the game goes on without saving",
                  file_.string(), why, target.string(), ec.message());
    keptAside_.clear();
    return;
  }
  keptAside_ = target;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path journal = file_.string() + suffix;
    if (!std::filesystem::exists(journal, ec)) continue;
    std::filesystem::rename(journal, target.string() + suffix, ec);
    if (ec) spdlog::warn("save file {}: {} could not be moved beside it ({})", file_.string(), journal.string(), ec.message());
  }
  spdlog::error("save file {} could not be read ({}); it was kept as {} and the game starts with fresh progress",
                file_.string(), why, keptAside_.string());
}

// The file cannot be opened for writing: play goes on from what can be read.
void Store::readWhatCan() {
  bool damageLogged = false;
  for (const bool immutable : {false, true}) {
    try {
      if (immutable) {
        // A read-only folder leaves no room for the WAL's shared-memory file.
        openDatabase(uriFor(file_) + "?immutable=1", SQLITE_OPEN_READONLY, true);
      } else {
        openDatabase(file_.string(), SQLITE_OPEN_READONLY, false);
      }
      try {
        checkIntegrity();
      } catch (const DamagedSaveFile& e) {
        if (!damageLogged) {
          spdlog::error("save file {} could not be read ({}) and could not be kept aside, since it cannot be "
                        "written; it is left as it is and what can be read of it is played on",
                        file_.string(), e.what());
        }
        damageLogged = true;
      }
      load(/*keepMemory=*/false);
      closeDatabase();
      spdlog::warn("save file {}: progress was read ({} keys) but cannot be saved for now", file_.string(),
                   values_.size());
      return;
    } catch (const std::exception& e) {
      closeDatabase();
      spdlog::debug("save file {}: cannot be read this way either: {}", file_.string(), e.what());
    }
  }
  std::error_code ec;
  unreadAtStart_ = std::filesystem::exists(file_, ec);
  if (unreadAtStart_) spdlog::error("save file {}: cannot be read now; the game starts from the defaults", file_.string());
}

int Store::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

bool Store::setInt(std::string_view key, int value) { return write(key, value); }
bool Store::setFloat(std::string_view key, float value) { return write(key, value); }
bool Store::setString(std::string_view key, std::string_view value) { return write(key, std::string(value)); }

bool Store::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<Store::Type> Store::typeOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return typeOfStored(it->second);
}

void Store::markTelemetry(std::string_view key) { telemetry_.emplace(key); }

bool Store::write(std::string_view key, Stored value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second.index() != value.index()) {
      spdlog::error("store: key \"{}\" holds a {} and cannot be written as a {}; the write is refused",
                    std::string(key), typeName(typeOfStored(it->second)), typeName(typeOfStored(value)));
      return false;
    }
    if (it->second == value) return true;  // unchanged: nothing to write
    it->second = value;
  } else {
    it = values_.emplace(std::string(key), value).first;
  }
  dirty_[it->first] = std::move(value);
  if (telemetry_.find(key) == telemetry_.end()) progressDirty_ = true;
  return true;
}

void Store::commit() {
  if (problem_ == SaveProblem::None && dirty_.empty()) return;
  const auto now = clock_();
  if (problem_ != SaveProblem::None) {
    if (now >= retryAt_) save(now);
    return;
  }
  if (!progressDirty_ && now - lastSave_ < kTelemetryInterval) return;
  save(now);
}

void Store::flush() {
  if (problem_ == SaveProblem::None && dirty_.empty()) return;
  save(clock_());
}

void Store::save(std::chrono::steady_clock::time_point now) {
  if (!db_ && !reconnect()) return;
  std::string error;
  if (!writeDirty(error)) {
    const SaveProblem problem = classify(sqlite3_errcode(db_) & 0xff, sqlite3_system_errno(db_));
    // SQLite may leave a connection that hit a full disk failing for good:
    // the retry opens the file afresh.
    closeDatabase();
    saveFailed(problem, error, now);
    return;
  }
  lastSave_ = now;
  if (problem_ != SaveProblem::None) {
    spdlog::info("save file {}: progress is saved again", file_.string());
    problem_ = SaveProblem::None;
  }
}

// The changed keys in one transaction; on failure nothing is written and the
// keys stay changed.
bool Store::writeDirty(std::string& error) {
  auto failed = [&]() {
    error = "save file " + file_.string() + ": " + sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (dirty_.empty()) return true;
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
  for (const auto& [key, value] : dirty_) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(typeOfStored(value)));
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 3, *i);
    else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 3, *f);
    else {
      const auto& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) return failed();
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
  dirty_.clear();
  progressDirty_ = false;
  return true;
}

void Store::saveFailed(SaveProblem problem, const std::string& error, std::chrono::steady_clock::time_point now) {
  retryAt_ = now + kRetryInterval;
  if (problem == problem_) {
    spdlog::debug("{}; tried again, {} changed keys wait", error, dirty_.size());
    return;
  }
  problem_ = problem;
  spdlog::error("{}; progress cannot be saved for now ({} changed keys wait in memory); the game goes on and "
                "tries again every {} s and at every scene change",
                error, dirty_.size(), kRetryInterval.count() / 1000);
}

std::string Store::playerMessageKey(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::None: return "";
    case SaveProblem::DiskFull: return "save.disk_full";
    case SaveProblem::ReadOnly: return "save.read_only";
    case SaveProblem::InUse: return "save.in_use";
    case SaveProblem::CannotWrite: return "save.cannot_write";
  }
  return "";
}

std::filesystem::path defaultDataDir(const std::optional<std::filesystem::path>& override) {
  if (override && !override->empty()) return *override;
  if (const char* dir = std::getenv("BUSLINE_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "busline";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "busline";
  }
  return std::filesystem::current_path() / "busline-data";
}

}  // namespace busline
