#pragma once
// The analytics events of the save database: one row per event, with the
// wall-clock time it was logged. Events go to the save file the progress
// store uses (its own table), so they survive like progress does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace busline {

class Store;

struct LoggedEvent {
  std::int64_t unixMillis = 0;  // wall clock, milliseconds since 1970-01-01 UTC
  std::string name;             // "LevelComplete5"
};

// Appends one event; false (and a log line naming the save file) when the
// database refuses it. Creates the table on first use.
bool appendAnalyticsEvent(Store& store, std::string_view name, std::int64_t unixMillis);

// Every event of the save file, oldest first.
std::vector<LoggedEvent> readAnalyticsEvents(const Store& store);

}  // namespace busline
