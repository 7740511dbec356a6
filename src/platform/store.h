#pragma once
// The progress store: typed int, float and string values by key, kept in a
// SQLite file between runs.
//
// Every write is seen at once by every later read and is on disk by the end
// of the frame in which it was made (one transaction per frame, WAL, so a
// crash loses at most the frame in progress and corrupts nothing). A key
// keeps the type of its first write for life: a write of another type is
// refused and logged. There is no delete and no enumeration for the game.
// A file that is not a readable database is kept aside under a dated name
// and the game starts on a fresh store.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace busline {

class Store {
 public:
  enum class Type { Int = 1, Float = 2, String = 3 };

  // Opens or creates the store file (readable by its owner only).
  // Throws std::runtime_error naming the file when it cannot be opened at all.
  explicit Store(std::filesystem::path file);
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

  // Writes the frame's changes in one transaction. Called by the engine at the
  // end of every frame; cheap when nothing changed.
  void commit();

  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file was moved at open, empty when none was.
  const std::filesystem::path& keptAsideFile() const { return keptAside_; }

  // The underlying database, for other tables of the save file (analytics).
  sqlite3* database() const { return db_; }

 private:
  using Stored = std::variant<int, float, std::string>;

  void open();
  void prepare();
  void load();
  bool write(std::string_view key, Stored value);
  void closeDatabase();

  std::filesystem::path file_;
  std::filesystem::path keptAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, Stored, std::less<>> values_;
  std::map<std::string, Stored, std::less<>> dirty_;
};

// The folder for save data: `override` when given, else $BUSLINE_DATA_DIR,
// else $XDG_DATA_HOME/busline, else ~/.local/share/busline.
std::filesystem::path defaultDataDir(const std::optional<std::filesystem::path>& override);

}  // namespace busline
