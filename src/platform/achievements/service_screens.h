#pragma once
// The look of the game service's two screens, built as UI elements on a
// canvas above every game canvas: the achievements with their state and
// progress, and the leaderboard's best scores with their dates.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/achievements/achievement_service.h"

namespace busline {

class GameObject;
class Scene;

namespace service_ui {

// Returns the canvas holding the screen (the caller destroys it to close).
GameObject* makeAchievementsScreen(Scene& scene, const std::vector<AchievementStatus>& achievements);
GameObject* makeLeaderboardScreen(Scene& scene, const GameServiceCatalog& catalog,
                                  const std::vector<ScoreEntry>& scores);

// "12,500".
std::string groupedNumber(std::int64_t value);
// "42%" (whole percent, rounded down so 99.9 never reads 100%).
std::string percentText(double percent);

}  // namespace service_ui
}  // namespace busline
