/*
 * Hands button presses on to the achievements service through static calls; the component keeps no
 * state, so the handlers can be called in any order.
 */
#include "menus/manager.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/registry.h"
#include "state/achievements.h"

namespace busline {

void Manager::describe(ClassBuilder<Manager>& c) {
  c.method("SwitchScene", &Manager::SwitchScene)
      .method("ShowAchievement", &Manager::ShowAchievement)
      .method("unlockachievment", &Manager::unlockachievment)
      .method("unlockachievment1", &Manager::unlockachievment1)
      .method("unlockachievment2", &Manager::unlockachievment2)
      .method("ShowLeaderBoard", &Manager::ShowLeaderBoard)
      .method("PostScore", &Manager::PostScore);
}

void Manager::start() {
  // The callback captures nothing, so it does not depend on this component still existing when the
  // answer arrives.
  Achievements::signIn([](bool success) { spdlog::info(success ? "Login Success" : "Login Failed"); });
}

void Manager::SwitchScene() { engine().scenes().loadAsync("Test"); }

void Manager::ShowAchievement() {
  spdlog::info("Achievements");
  Achievements::showAchievements();
}

void Manager::unlockachievment() { Achievements::unlock(achievement::DailyDriver); }

void Manager::unlockachievment1() { Achievements::unlock(achievement::CalendarKeeper); }

void Manager::unlockachievment2() { Achievements::unlock(achievement::FiveStars); }

void Manager::ShowLeaderBoard() { Achievements::showLeaderboard(); }

// The score is worked out from the store on each call, so a post sends the career value of that
// moment and not one remembered from start().
void Manager::PostScore() { Achievements::postScore(Achievements::careerScore(store())); }

}  // namespace busline
