/*
 * Keeps a log of named, timestamped events in the SQLite database of the given store. Appending
 * and reading both create the table first when it is absent, so neither needs the other to have
 * run. A missing database or a refused statement ends in false or an empty list, not in an
 * exception.
 */
#include "platform/ads/analytics_table.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include "platform/store.h"

namespace busline {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS analytics_events("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, logged_at_ms INTEGER NOT NULL, name TEXT NOT NULL)";

// Closes a prepared statement on every path out.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  // Finalizing a null handle does nothing, so this also holds when the prepare failed.
  ~Statement() { sqlite3_finalize(handle); }
};

bool ensureTable(sqlite3* db, const Store& store) {
  char* error = nullptr;
  if (sqlite3_exec(db, kCreateTable, nullptr, nullptr, &error) == SQLITE_OK) return true;
  spdlog::warn("analytics: cannot create the event table in {}: {}", store.file().string(),
               error ? error : "unknown error");
  // sqlite3_exec allocates the message, and the caller has to free it once it is logged.
  sqlite3_free(error);
  return false;
}

}  // namespace

bool appendAnalyticsEvent(Store& store, std::string_view name, std::int64_t unixMillis) {
  sqlite3* db = store.database();
  if (!db || !ensureTable(db, store)) return false;
  Statement insert;
  if (sqlite3_prepare_v2(db, "INSERT INTO analytics_events(logged_at_ms, name) VALUES(?1, ?2)", -1,
                         &insert.handle, nullptr) != SQLITE_OK) {
    spdlog::warn("analytics: cannot prepare an event insert in {}: {}", store.file().string(), sqlite3_errmsg(db));
    return false;
  }
  sqlite3_bind_int64(insert.handle, 1, unixMillis);
  // The length is passed because a string_view need not end in a zero byte; SQLITE_TRANSIENT makes
  // SQLite take its own copy.
  sqlite3_bind_text(insert.handle, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(insert.handle) != SQLITE_DONE) {
    spdlog::warn("analytics: event {} not saved in {}: {}", name, store.file().string(), sqlite3_errmsg(db));
    return false;
  }
  return true;
}

std::vector<LoggedEvent> readAnalyticsEvents(const Store& store) {
  std::vector<LoggedEvent> events;
  sqlite3* db = store.database();
  if (!db || !ensureTable(db, store)) return events;
  Statement select;
  // Ordering by id gives insertion order, so a device clock set back between two events does not
  // swap them.
  if (sqlite3_prepare_v2(db, "SELECT logged_at_ms, name FROM analytics_events ORDER BY id", -1, &select.handle,
                         nullptr) != SQLITE_OK) {
    return events;
  }
  while (sqlite3_step(select.handle) == SQLITE_ROW) {
    LoggedEvent event;
    event.unixMillis = sqlite3_column_int64(select.handle, 0);
    const auto* text = sqlite3_column_text(select.handle, 1);
    // The column's text is valid only until the next step, so it is copied into the event here.
    event.name = text ? reinterpret_cast<const char*>(text) : "";
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace busline
