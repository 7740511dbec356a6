#include "platform/store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <spdlog/spdlog.h>

namespace busline {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID";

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

// What the file's content is to blame for, as opposed to a lock held by
// another program or a folder that cannot be written.
class DamagedSaveFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(sqlite3* db, const std::filesystem::path& file, const std::string& message) {
  const int code = sqlite3_errcode(db) & 0xff;
  const std::string text = "save file " + file.string() + ": " + message;
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedSaveFile(text);
  throw std::runtime_error(text);
}

void exec(sqlite3* db, const char* sql, const std::filesystem::path& file) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    fail(db, file, message);
  }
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

}  // namespace

Store::Store() : file_(":memory:") {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("cannot open an in-memory store");
  exec(db_, kSchema, file_);
  prepare();
}

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  try {
    open();
    load();
  } catch (const DamagedSaveFile& e) {
    closeDatabase();
    // The file is not a readable database: keep it for the player, start afresh.
    // (A file that is only locked by another program is never moved.)
    keptAside_ = file_.string() + ".damaged-" + datedSuffix();
    std::filesystem::rename(file_, keptAside_, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
      std::filesystem::rename(file_.string() + suffix, keptAside_.string() + suffix, ec);
    }
    spdlog::error("save file {} could not be read ({}); it was kept as {} and the game starts with fresh progress",
                  file_.string(), e.what(), keptAside_.string());
    values_.clear();
    open();
    load();
  }
}

Store::~Store() {
  try {
    commit();
  } catch (const std::exception& e) {
    spdlog::error("save file {}: last changes not written: {}", file_.string(), e.what());
  }
  closeDatabase();
}

void Store::closeDatabase() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void Store::open() {
  const mode_t previous = ::umask(077);
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  ::umask(previous);
  if (rc != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open";
    throw std::runtime_error("save file " + file_.string() + ": " + message);
  }
  sqlite3_busy_timeout(db_, 2000);
  // WAL keeps every committed frame through a crash; NORMAL syncs at
  // checkpoints rather than at every frame's commit.
  exec(db_, "PRAGMA journal_mode=WAL", file_);
  exec(db_, "PRAGMA synchronous=NORMAL", file_);
  exec(db_, kSchema, file_);
  exec(db_, "PRAGMA quick_check", file_);
  restrictToOwner(file_);
  prepare();
}

void Store::prepare() {
  const char* sql =
      "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value WHERE type = excluded.type";
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK) {
    throw std::runtime_error("save file " + file_.string() + ": " + sqlite3_errmsg(db_));
  }
}

void Store::load() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &select, nullptr) != SQLITE_OK) {
    fail(db_, file_, sqlite3_errmsg(db_));
  }
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    switch (static_cast<Type>(sqlite3_column_int(select, 1))) {
      case Type::Int: values_[key] = sqlite3_column_int(select, 2); break;
      case Type::Float: values_[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
      case Type::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        const int bytes = sqlite3_column_bytes(select, 2);
        values_[key] = text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
        break;
      }
      default: spdlog::warn("save file {}: key {} has an unknown type and is ignored", file_.string(), key);
    }
  }
  if (rc != SQLITE_DONE) {
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    fail(db_, file_, message);
  }
  sqlite3_finalize(select);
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
  return true;
}

void Store::commit() {
  if (dirty_.empty() || !db_) return;
  exec(db_, "BEGIN", file_);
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
    if (rc != SQLITE_DONE) {
      const std::string message = sqlite3_errmsg(db_);
      exec(db_, "ROLLBACK", file_);
      throw std::runtime_error("save file " + file_.string() + ": " + message);
    }
  }
  exec(db_, "COMMIT", file_);
  dirty_.clear();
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
