/*
 * Turns game events and stored progress into percentages and a score for the game service. The
 * event methods go through reportProgress or postScore, which ask for the current service on each
 * call and do without it when there is none. Running totals live in the Store rather than here, so
 * callers must write a level or a purchase to it before reporting the event. The catalog describes
 * the same achievements and leaderboard that these reports name by identifier.
 */
#include "state/achievements.h"

#include <algorithm>
#include <string>

#include "platform/achievements/achievement_service.h"
#include "state/progress_keys.h"

namespace busline {

namespace {

// These goals are also spelled out in the catalog's descriptions ("all thirty", "all ten"), so
// change the two together.
constexpr int kCityLevels = 30;
constexpr int kCityBuses = 10;
constexpr int kRegularServiceLevels = 10;
constexpr int kStuntCoursesGoal = 10;

// Percentage of a goal, held within 0 to 100: 3 of 10 gives 30, and 12 of 10 gives 100. Starting
// from 100.0 keeps the division in floating point. The goal must not be zero.
double share(int done, int goal) { return 100.0 * std::clamp(done, 0, goal) / goal; }

}  // namespace

GameServiceCatalog gameServiceCatalog() {
  GameServiceCatalog catalog;
  auto add = [&](std::string_view id, const char* title, const char* description) {
    catalog.achievements.push_back({std::string(id), title, description});
  };
  add(achievement::DailyDriver, "Daily driver", "Claim a daily reward.");
  add(achievement::CalendarKeeper, "Calendar keeper", "Claim a reward from the calendar.");
  add(achievement::FiveStars, "Five stars", "Rate Busline on the store page.");
  add(achievement::FirstRoute, "First route", "Finish your first city level.");
  add(achievement::TenRoutes, "Regular service", "Finish ten city levels.");
  add(achievement::AllRoutes, "Whole network", "Finish all thirty city levels.");
  add(achievement::FirstBus, "New wheels", "Buy your first bus in the garage.");
  add(achievement::FullGarage, "Full garage", "Own all ten buses.");
  add(achievement::FirstStunt, "Airborne", "Finish your first stunt course.");
  add(achievement::TenStunts, "Stunt regular", "Finish ten stunt courses.");
  add(achievement::FinedDriver, "Traffic warden", "Stop a traffic car and fine its driver.");
  add(achievement::ValetParking, "Valet parking", "Hand your bus to the hotel valet.");
  catalog.leaderboardId = std::string(kCareerLeaderboard);
  catalog.leaderboardTitle = "Career earnings";
  return catalog;
}

void Achievements::signIn(std::function<void(bool)> done) {
  if (auto* service = currentGameService()) {
    service->signIn(done);
  } else if (done) {
    done(false);
  }
}

void Achievements::reportProgress(std::string_view id, double percent) {
  if (auto* service = currentGameService()) service->reportProgress(std::string(id), percent);
}

void Achievements::postScore(std::int64_t score) {
  if (auto* service = currentGameService()) service->reportScore(score, std::string(kCareerLeaderboard));
}

// Calls done without testing it, so it must hold a function. With no service it is called before
// this method returns.
void Achievements::postScore(std::int64_t score, const std::function<void(ScorePost)>& done) {
  auto* service = currentGameService();
  if (!service) {
    done(ScorePost::Unreachable);
    return;
  }
  // The callback keeps its own copy of done, as the caller's reference may be gone when the answer
  // comes. It holds the service by plain pointer, so the service must still exist then.
  service->reportScore(score, std::string(kCareerLeaderboard), [service, done](bool kept) {
    if (!service->signedIn()) done(ScorePost::NotSignedIn);
    else done(kept ? ScorePost::Posted : ScorePost::Unreachable);
  });
}

void Achievements::showAchievements() {
  if (auto* service = currentGameService()) service->showAchievements();
}

void Achievements::showLeaderboard() {
  if (auto* service = currentGameService()) service->showLeaderboard();
}

std::int64_t Achievements::careerScore(const Store& store) { return keys::CareerCashEarned.read(store); }

void Achievements::levelCompleted(Store& store, int reward) {
  // A negative reward counts as zero, so a completed level never lowers the career total. The
  // write comes before postScore below, which reads the total back.
  keys::CareerCashEarned.write(store, keys::CareerCashEarned.read(store) + std::max(0, reward));
  // Levels are finished in order, so the highest open level counts them.
  const int finished = keys::totalLevels.read(store) - 1;
  // With totalLevels at 11, ten levels are finished: the first two goals report 100 percent and
  // the whole network about 33.
  reportProgress(achievement::FirstRoute, share(finished, 1));
  reportProgress(achievement::TenRoutes, share(finished, kRegularServiceLevels));
  reportProgress(achievement::AllRoutes, share(finished, kCityLevels));
  postScore(careerScore(store));
}

void Achievements::busBought(Store& store) {
  unlock(achievement::FirstBus);
  busOwned(store);
}

void Achievements::busOwned(const Store& store) {
  int owned = 0;
  // Buses are numbered from 1. Counting them afresh makes a repeated call report the same
  // percentage.
  for (int bus = 1; bus <= kCityBuses; ++bus) owned += isCityBusOwned(store, bus) ? 1 : 0;
  reportProgress(achievement::FullGarage, share(owned, kCityBuses));
}

void Achievements::stuntCourseCompleted(Store& store) {
  // Each call counts one more finish: a stored 3 becomes 4 and reports 40 percent.
  const int finished = keys::StuntCoursesCompleted.read(store) + 1;
  keys::StuntCoursesCompleted.write(store, finished);
  unlock(achievement::FirstStunt);
  reportProgress(achievement::TenStunts, share(finished, kStuntCoursesGoal));
}

void Achievements::driverFined() { unlock(achievement::FinedDriver); }

void Achievements::busHandedToValet() { unlock(achievement::ValetParking); }

}  // namespace busline
