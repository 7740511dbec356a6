#pragma once
// The achievements and leaderboard tables of the save database: one row per
// achievement with its progress and the time it was unlocked, and one row per
// posted score with its time. They live in the save file the progress store
// uses, so they survive like progress does.
//
// A table that cannot be read as the game wrote it (a damaged save) is kept
// aside under a dated name, with a log line naming the save file, and a fresh
// one takes its place, as the store does with a damaged file. Rows with
// values of the wrong kind are left out with a log line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace busline {

class Store;

struct AchievementRow {
  std::string id;
  double percent = 0.0;                 // 0 to 100
  std::optional<ClockTicks> unlockedAt; // set once it reached 100
};

struct ScoreRow {
  std::int64_t score = 0;
  ClockTicks postedAt = 0;
};

class AchievementTables {
 public:
  explicit AchievementTables(Store& store) : store_(store) {}

  // Creates the tables, setting damaged ones aside; false when the database
  // refuses (read-only, full), with a log line.
  bool open();

  std::vector<AchievementRow> achievements();
  // Keeps the higher of the saved and the reported progress; the unlock time
  // is the first time it reached 100. False when the database refuses.
  bool saveProgress(const std::string& id, double percent, ClockTicks now);

  bool addScore(const std::string& board, std::int64_t score, ClockTicks now);
  // The best `count` distinct scores of the board, highest first, each with
  // the time it was first posted.
  std::vector<ScoreRow> bestScores(const std::string& board, int count);

 private:
  bool ensureTable(const char* table, const char* create, const char* probe);

  Store& store_;
};

}  // namespace busline
