#pragma once
// The log: spdlog to the terminal and to a file beside the save data. The
// game's debug lines go here too. Every line of the run is also kept in
// memory so scenario scripts can look for them.
//
// The file is appended to across runs; past kLogFileBytes it becomes the one
// old file (busline.1.log) and a new one starts. Like the save it is readable
// by its owner only. A file that cannot be opened or written never stops the
// game: the log goes on to the terminal, which is told once why.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

namespace busline {

inline constexpr size_t kLogFileBytes = 1024 * 1024;
inline constexpr size_t kOldLogFiles = 1;

struct LogOptions {
  spdlog::level::level_enum terminalLevel = spdlog::level::info;
  std::optional<std::filesystem::path> file;  // none: terminal only
};

// Sets the default logger up; safe to call again (tests, a second run).
void setupLog(const LogOptions& options);

// The lines logged since setup (or since clearLogCapture), oldest first, at
// every level. Bounded to the most recent lines.
std::vector<std::string> capturedLogLines();
bool logContains(std::string_view substring);
void clearLogCapture();

// "trace", "debug", "info", "warn", "error", "off"; nullopt for anything else.
std::optional<spdlog::level::level_enum> parseLogLevel(std::string_view name);

// The game's own debug lines ("Colliding", "parking boy is here").
template <class... Args>
void gameLog(spdlog::format_string_t<Args...> format, Args&&... args) {
  spdlog::debug(format, std::forward<Args>(args)...);
}

}  // namespace busline
