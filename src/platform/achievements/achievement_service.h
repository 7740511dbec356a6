#pragma once
// LocalGameService: the game's own achievements and leaderboard service,
// kept on this device. A local player profile signs in at once; achievements
// take progress in percent (never going down, unlocked at 100, with the date);
// a leaderboard keeps every posted score with its date. Both live in tables
// of the save file (achievement_tables.h). Its two screens, the achievements
// with their state and progress and the leaderboard's best scores, are drawn
// over the running scene and closed by their close button.
//
// Callbacks run at once, on the main thread, with whether the call was kept.
// Nothing waits for sign-in: reports are kept whether the player signed in or
// not. Dates are the engine's clock (platform/clock.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/subsystem.h"

namespace busline {

class Store;

struct AchievementDefinition {
  std::string id;           // "first_route"
  std::string title;        // "First route"
  std::string description;  // "Finish your first city level."
};

// The service account's configuration: its achievements in the order the
// screen lists them, and its leaderboard.
struct GameServiceCatalog {
  std::vector<AchievementDefinition> achievements;
  std::string leaderboardId = "career_cash";
  std::string leaderboardTitle = "Career earnings";
  std::string playerName = "You";
};

struct AchievementStatus {
  AchievementDefinition definition;
  double percent = 0.0;
  std::optional<ClockTicks> unlockedAt;
  bool unlocked() const { return unlockedAt.has_value(); }
};

struct ScoreEntry {
  std::int64_t score = 0;
  ClockTicks postedAt = 0;
};

class LocalGameService : public Subsystem {
 public:
  using Done = std::function<void(bool)>;
  enum class Screen { None, Achievements, Leaderboard };
  static constexpr int kLeaderboardRows = 10;

  explicit LocalGameService(GameServiceCatalog catalog);
  ~LocalGameService() override;

  const char* name() const override { return "game-services"; }
  const GameServiceCatalog& catalog() const { return catalog_; }

  // Signs the local player in: fails only when the save file cannot hold the
  // service's tables.
  void signIn(const Done& done);
  bool signedIn() const { return signedIn_; }

  // Progress of a known achievement, clamped to 0..100; false for an unknown one.
  void reportProgress(const std::string& achievementId, double percent, const Done& done = {});
  // A score for a known leaderboard; false for an unknown one or a negative score.
  void reportScore(std::int64_t score, const std::string& leaderboardId, const Done& done = {});

  void showAchievements();
  void showLeaderboard();
  void closeScreen();
  Screen screenShown() const { return screen_; }

  std::vector<AchievementStatus> achievements();
  std::vector<ScoreEntry> bestScores();

  // --- Subsystem ---------------------------------------------------------------
  void sceneLoaded(Engine& engine, Scene& scene) override;

 private:
  struct ScreenRefs;
  const AchievementDefinition* find(const std::string& id) const;
  Store* store() const;
  void rebuildScreen();

  GameServiceCatalog catalog_;
  bool signedIn_ = false;
  Screen screen_ = Screen::None;
  std::unique_ptr<ScreenRefs> refs_;
};

// The service of the running engine, or nullptr when none was installed.
LocalGameService* currentGameService();

// Registers the screens' component once per process.
void registerGameServiceClasses();

}  // namespace busline
