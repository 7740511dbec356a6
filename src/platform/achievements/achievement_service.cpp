/*
 * Answers achievement and leaderboard calls by checking them against the catalogue, storing them
 * through AchievementTables, and redrawing the open screen when its data changed. No progress or
 * scores are held in memory: each report and each list goes to the running engine's store, and
 * without an engine reports are refused and lists show nothing saved. screen_ says which screen
 * should be up, and refs_ holds the canvas drawn for it. Opening, closing and reporting set or
 * check screen_ and then call rebuildScreen, which makes the scene match.
 */
#include "platform/achievements/achievement_service.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <spdlog/spdlog.h>

#include "platform/achievements/achievement_tables.h"
#include "platform/achievements/service_screen.h"
#include "platform/achievements/service_screens.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/registry.h"
#include "platform/store.h"

namespace busline {

namespace {

ClockTicks clockNow() { return Engine::hasCurrent() ? Engine::current().clock().now() : deviceLocalTicks(); }

// Done may be an empty std::function, and calling one throws, so it is tested first.
void answer(const LocalGameService::Done& done, bool kept) {
  if (done) done(kept);
}

}  // namespace

// The screen's objects in the running scene; they go with it on a scene change.
struct LocalGameService::ScreenRefs {
  Ref<GameObject> canvas;
};

LocalGameService::LocalGameService(GameServiceCatalog catalog)
    : catalog_(std::move(catalog)), refs_(std::make_unique<ScreenRefs>()) {}

// Defined here rather than in the header because the unique_ptr member needs the complete
// ScreenRefs type to delete it.
LocalGameService::~LocalGameService() = default;

Store* LocalGameService::store() const { return Engine::hasCurrent() ? &Engine::current().store() : nullptr; }

const AchievementDefinition* LocalGameService::find(const std::string& id) const {
  for (const auto& definition : catalog_.achievements) {
    if (definition.id == id) return &definition;
  }
  return nullptr;
}

void LocalGameService::signIn(const Done& done) {
  Store* save = store();
  signedIn_ = save && AchievementTables(*save).open();
  if (signedIn_) spdlog::info("game services: {} signed in on this device", catalog_.playerName);
  answer(done, signedIn_);
}

void LocalGameService::reportProgress(const std::string& achievementId, double percent, const Done& done) {
  Store* save = store();
  if (!find(achievementId)) {
    spdlog::warn("game services: no achievement \"{}\" in the catalogue", achievementId);
    answer(done, false);
    return;
  }
  // NaN is handled apart because std::clamp would hand it back unchanged, and SQLite binds NaN as
  // NULL, which the NOT NULL percent column refuses. So NaN counts as 0, -5 as 0 and 140 as 100.
  const double clamped = std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0);
  const bool kept = save && AchievementTables(*save).saveProgress(achievementId, clamped, clockNow());
  if (kept && clamped >= 100.0) spdlog::info("game services: achievement {} unlocked", achievementId);
  // The callback runs before the redraw, so the check below sees a screen the callback has just
  // opened or closed.
  answer(done, kept);
  if (kept && screen_ == Screen::Achievements) rebuildScreen();
}

void LocalGameService::reportScore(std::int64_t score, const std::string& leaderboardId, const Done& done) {
  Store* save = store();
  // A score of 0 is accepted. The board must match the catalogue's single leaderboard id exactly.
  if (leaderboardId != catalog_.leaderboardId || score < 0) {
    spdlog::warn("game services: score {} for leaderboard \"{}\" refused", score, leaderboardId);
    answer(done, false);
    return;
  }
  const bool kept = save && AchievementTables(*save).addScore(leaderboardId, score, clockNow());
  answer(done, kept);
  if (kept && screen_ == Screen::Leaderboard) rebuildScreen();
}

// Joins the catalogue with the saved rows by id and keeps the catalogue's order. A definition
// without a row comes out at 0 percent and locked, and a saved row whose id has left the catalogue
// is not listed.
std::vector<AchievementStatus> LocalGameService::achievements() {
  std::map<std::string, AchievementRow> saved;
  if (Store* save = store()) {
    for (auto& row : AchievementTables(*save).achievements()) saved[row.id] = std::move(row);
  }
  std::vector<AchievementStatus> list;
  for (const auto& definition : catalog_.achievements) {
    AchievementStatus status;
    status.definition = definition;
    if (auto it = saved.find(definition.id); it != saved.end()) {
      // reportProgress clamps before saving, but the row comes from a file, so the range is
      // enforced again on reading.
      status.percent = std::clamp(it->second.percent, 0.0, 100.0);
      status.unlockedAt = it->second.unlockedAt;
    }
    list.push_back(std::move(status));
  }
  return list;
}

std::vector<ScoreEntry> LocalGameService::bestScores() {
  std::vector<ScoreEntry> list;
  Store* save = store();
  if (!save) return list;
  for (const auto& row : AchievementTables(*save).bestScores(catalog_.leaderboardId, kLeaderboardRows)) {
    list.push_back({row.score, row.postedAt});
  }
  return list;
}

void LocalGameService::showAchievements() {
  screen_ = Screen::Achievements;
  rebuildScreen();
}

void LocalGameService::showLeaderboard() {
  screen_ = Screen::Leaderboard;
  rebuildScreen();
}

void LocalGameService::closeScreen() {
  screen_ = Screen::None;
  rebuildScreen();
}

void LocalGameService::sceneLoaded(Engine& /*engine*/, Scene& /*scene*/) {
  // A screen belongs to the scene it was opened over.
  *refs_ = ScreenRefs{};
  // Only the references are dropped, with no destroy call, since the old scene took the objects
  // with it. Resetting screen_ as well keeps a later report from redrawing the screen over the new
  // scene.
  screen_ = Screen::None;
}

// Removes the current canvas, if there is one, and builds the one screen_ asks for from freshly
// read data. With Screen::None nothing is built, which is how closeScreen takes a screen down.
void LocalGameService::rebuildScreen() {
  if (!Engine::hasCurrent()) return;
  Engine& engine = Engine::current();
  if (refs_->canvas) engine.destroy(refs_->canvas.get());
  *refs_ = ScreenRefs{};
  Scene& scene = engine.scene();
  if (screen_ == Screen::Achievements) refs_->canvas = service_ui::makeAchievementsScreen(scene, achievements());
  if (screen_ == Screen::Leaderboard) {
    refs_->canvas = service_ui::makeLeaderboardScreen(scene, catalog_, bestScores());
  }
}

LocalGameService* currentGameService() {
  if (!Engine::hasCurrent()) return nullptr;
  return Engine::current().subsystem<LocalGameService>();
}

void registerGameServiceClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Registry::instance().add<ServiceScreen>("ServiceScreen");
}

}  // namespace busline
