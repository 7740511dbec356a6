#pragma once
// Achievements: the calls the game makes into the achievements and
// leaderboard service (our own local one, platform/achievements), and the
// game's own reports of what the player did. None of them blocks or fails
// visibly; with no service installed they do nothing.
//
// The game's reports, one call per event, each safe to repeat:
//   Achievements::levelCompleted(store, reward)  after a city level's completion wrote
//                                                 "UserCash" and "totalLevels": adds the
//                                                 reward to "CareerCashEarned", reports the
//                                                 route achievements, posts the score
//   Achievements::busBought(store)               after a garage purchase
//   Achievements::busOwned(store)                after any other way a bus became owned
//   Achievements::stuntCourseCompleted(store)    when a stunt course's finish is reached
//   Achievements::driverFined()                  when a traffic driver has been fined
//   Achievements::busHandedToValet()             when the valet took the bus's key

#include <cstdint>
#include <functional>
#include <string_view>

namespace busline {

class Store;
struct GameServiceCatalog;

// The achievement identifiers of the service account, in the order its screen lists them.
namespace achievement {
inline constexpr std::string_view DailyDriver = "daily_driver";        // the main menu's first unlock
inline constexpr std::string_view CalendarKeeper = "calendar_keeper";  // its second
inline constexpr std::string_view FiveStars = "five_stars";            // its third
inline constexpr std::string_view FirstRoute = "first_route";
inline constexpr std::string_view TenRoutes = "ten_routes";
inline constexpr std::string_view AllRoutes = "all_routes";
inline constexpr std::string_view FirstBus = "first_bus";
inline constexpr std::string_view FullGarage = "full_garage";
inline constexpr std::string_view FirstStunt = "first_stunt";
inline constexpr std::string_view TenStunts = "ten_stunts";
inline constexpr std::string_view FinedDriver = "fined_driver";
inline constexpr std::string_view ValetParking = "valet_parking";
}  // namespace achievement

inline constexpr std::string_view kCareerLeaderboard = "career_cash";

// The service account: achievements with their titles, and the leaderboard.
GameServiceCatalog gameServiceCatalog();

// What became of a score the player posted.
enum class ScorePost { Posted, NotSignedIn, Unreachable };

class Achievements {
 public:
  // Signs the local player in; `done` receives whether it worked.
  static void signIn(std::function<void(bool)> done);
  static void reportProgress(std::string_view id, double percent);
  static void unlock(std::string_view id) { reportProgress(id, 100.0); }
  static void postScore(std::int64_t score);
  // Posts the score and tells `done` what became of it: kept by the service,
  // refused because the player is not signed in, or no service to take it.
  static void postScore(std::int64_t score, const std::function<void(ScorePost)>& done);
  static void showAchievements();
  static void showLeaderboard();

  // The leaderboard score: cash earned by completed levels over all time.
  static std::int64_t careerScore(const Store& store);

  static void levelCompleted(Store& store, int reward);
  static void busBought(Store& store);
  static void busOwned(const Store& store);
  static void stuntCourseCompleted(Store& store);
  static void driverFined();
  static void busHandedToValet();
};

}  // namespace busline
