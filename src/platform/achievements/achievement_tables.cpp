/*
 * Keeps achievement progress and posted scores in two SQLite tables of the store's database. Each
 * public read or write first goes through open(), which creates missing tables and replaces those
 * whose columns don't match, and only then prepares its own statement, because SQLite can't
 * compile a query on a table that doesn't exist. Values are bound as parameters, never pasted into
 * the SQL text. When the database refuses, writes return false and reads return an empty list.
 */
#include "platform/achievements/achievement_tables.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include "platform/store.h"

namespace busline {

namespace {

// STRICT makes SQLite enforce the declared column types. unlocked_at has no NOT NULL because NULL
// is how a locked achievement is stored.
constexpr const char* kCreateAchievements =
    "CREATE TABLE IF NOT EXISTS achievements("
    "id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL, unlocked_at INTEGER) STRICT";
// A probe is only prepared, never stepped. Compiling it is enough to show that the table has the
// named columns, and it must name those the other queries use.
constexpr const char* kProbeAchievements = "SELECT id, percent, unlocked_at FROM achievements LIMIT 0";
constexpr const char* kCreateScores =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL, score INTEGER NOT NULL, "
    "posted_at INTEGER NOT NULL) STRICT";
constexpr const char* kProbeScores = "SELECT board, score, posted_at FROM leaderboard_scores LIMIT 0";

// Closes a prepared statement on every path out.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  // sqlite3_finalize does nothing on a null handle, so a Statement that was never prepared, or
  // failed to prepare, needs no special case.
  ~Statement() { sqlite3_finalize(handle); }
};

bool run(sqlite3* db, const std::string& sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : "unknown error";
  // SQLite allocates the message and the caller has to free it, after the copy into error above.
  // Freeing null does nothing.
  sqlite3_free(message);
  return false;
}

bool prepare(sqlite3* db, const char* sql, Statement& statement) {
  // The length of -1 makes SQLite read the text up to its terminating zero.
  return sqlite3_prepare_v2(db, sql, -1, &statement.handle, nullptr) == SQLITE_OK;
}

}  // namespace

// Creates the table if it is missing, then probes it, since CREATE TABLE IF NOT EXISTS also
// succeeds when a table of that name has quite different columns. If the probe fails, the old
// table is renamed and a new one is created under the freed name. The names are joined into SQL
// text because identifiers can't be bound, so pass only fixed names such as the ones in open().
bool AchievementTables::ensureTable(const char* table, const char* create, const char* probe) {
  sqlite3* db = store_.database();
  if (!db) return false;
  std::string error;
  if (!run(db, create, error)) {
    spdlog::warn("achievements: cannot create the {} table in {}: {}", table, store_.file().string(), error);
    return false;
  }
  Statement check;
  if (prepare(db, probe, check)) return true;
  // The table is there but not as the game writes it: keep it for the player.
  const std::string aside = std::string(table) + "_damaged_" + std::to_string(deviceLocalTicks());
  // sqlite3_errmsg describes the latest call on the connection, so it has to be read here, before
  // the rename below replaces it.
  spdlog::warn("achievements: the {} table of {} is damaged ({}); kept aside as {}, starting a fresh one", table,
               store_.file().string(), sqlite3_errmsg(db), aside);
  // The order matters: creating before the rename would find the old table still there and do
  // nothing. If the rename fails, the create is not tried.
  if (!run(db, "ALTER TABLE " + std::string(table) + " RENAME TO " + aside, error) || !run(db, create, error)) {
    spdlog::warn("achievements: cannot replace the {} table in {}: {}", table, store_.file().string(), error);
    return false;
  }
  return true;
}

bool AchievementTables::open() {
  // Both results are computed before they are combined. Writing the calls directly around && would
  // skip the scores table whenever the achievements table failed.
  const bool achievements = ensureTable("achievements", kCreateAchievements, kProbeAchievements);
  const bool scores = ensureTable("leaderboard_scores", kCreateScores, kProbeScores);
  return achievements && scores;
}

std::vector<AchievementRow> AchievementTables::achievements() {
  std::vector<AchievementRow> rows;
  Statement select;
  if (!open() || !prepare(store_.database(), "SELECT id, percent, unlocked_at FROM achievements ORDER BY id",
                          select)) {
    return rows;
  }
  while (sqlite3_step(select.handle) == SQLITE_ROW) {
    // The stored types are read before the values because SQLite's column getters convert
    // silently: text in the percent column would simply come out as a number. An INTEGER percent
    // is accepted, since it converts without loss of meaning.
    const int percentType = sqlite3_column_type(select.handle, 1);
    const int unlockedType = sqlite3_column_type(select.handle, 2);
    const auto* id = sqlite3_column_text(select.handle, 0);
    if (!id || (percentType != SQLITE_FLOAT && percentType != SQLITE_INTEGER) ||
        (unlockedType != SQLITE_NULL && unlockedType != SQLITE_INTEGER)) {
      spdlog::warn("achievements: a damaged row of {} is left out", store_.file().string());
      continue;
    }
    AchievementRow row;
    // The text belongs to SQLite and is valid only until the next step, so it is copied into the
    // row here.
    row.id = reinterpret_cast<const char*>(id);
    row.percent = sqlite3_column_double(select.handle, 1);
    if (unlockedType == SQLITE_INTEGER) row.unlockedAt = static_cast<ClockTicks>(sqlite3_column_int64(select.handle, 2));
    rows.push_back(std::move(row));
  }
  return rows;
}

// One upsert both adds and updates. In the update part, plain column names mean the saved row and
// excluded means the new values. With 60 saved, a report of 40 leaves 60. A report of 100 at time
// T1 stores T1, and another 100 at T2 keeps T1, because coalesce takes the first value that isn't
// NULL. Below 100 the CASE gives NULL, so a lower report can't clear a saved time.
bool AchievementTables::saveProgress(const std::string& id, double percent, ClockTicks now) {
  Statement upsert;
  sqlite3* db = store_.database();
  if (!open() || !prepare(db,
                          "INSERT INTO achievements(id, percent, unlocked_at) VALUES(?1, ?2, "
                          "CASE WHEN ?2 >= 100.0 THEN ?3 END) "
                          "ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent), "
                          "unlocked_at = coalesce(unlocked_at, excluded.unlocked_at)",
                          upsert)) {
    return false;
  }
  sqlite3_bind_text(upsert.handle, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  sqlite3_bind_double(upsert.handle, 2, percent);
  sqlite3_bind_int64(upsert.handle, 3, static_cast<sqlite3_int64>(now));
  if (sqlite3_step(upsert.handle) == SQLITE_DONE) return true;
  spdlog::warn("achievements: progress of {} not saved in {}: {}", id, store_.file().string(), sqlite3_errmsg(db));
  return false;
}

// Adds a row on each call, even for a score already posted. Repeats are folded together when
// bestScores reads them.
bool AchievementTables::addScore(const std::string& board, std::int64_t score, ClockTicks now) {
  Statement insert;
  sqlite3* db = store_.database();
  if (!open() ||
      !prepare(db, "INSERT INTO leaderboard_scores(board, score, posted_at) VALUES(?1, ?2, ?3)", insert)) {
    return false;
  }
  sqlite3_bind_text(insert.handle, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(insert.handle, 2, score);
  sqlite3_bind_int64(insert.handle, 3, static_cast<sqlite3_int64>(now));
  if (sqlite3_step(insert.handle) == SQLITE_DONE) return true;
  spdlog::warn("leaderboard: score {} not saved in {}: {}", score, store_.file().string(), sqlite3_errmsg(db));
  return false;
}

// Grouping by score makes each distinct score one line with its earliest time. Posts of 500 at T1,
// 300 at T2 and 500 at T3 give 500 with T1, then 300 with T2. The limit applies after grouping, so
// repeats don't use up places.
std::vector<ScoreRow> AchievementTables::bestScores(const std::string& board, int count) {
  std::vector<ScoreRow> rows;
  Statement select;
  if (!open() || !prepare(store_.database(),
                          "SELECT score, min(posted_at) FROM leaderboard_scores WHERE board = ?1 "
                          "GROUP BY score ORDER BY score DESC LIMIT ?2",
                          select)) {
    return rows;
  }
  sqlite3_bind_text(select.handle, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(select.handle, 2, count);
  while (sqlite3_step(select.handle) == SQLITE_ROW) {
    rows.push_back({sqlite3_column_int64(select.handle, 0),
                    static_cast<ClockTicks>(sqlite3_column_int64(select.handle, 1))});
  }
  return rows;
}

}  // namespace busline
