/*
 * Passes the menu's button handlers on to the achievements service and shows what became of a
 * posted score. PostScore() reads the career score and hands the service a callback; when that
 * runs, it fills the notice from scorePostNotice(), shows it and arranges for HideScoreNotice() to
 * hide it later.
 */
#include "menus/manager.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/texts.h"
#include "platform/ui/text.h"
#include "state/achievements.h"

namespace busline {

namespace {

// 12500 as "12,500", as the leaderboard shows it.
std::string withThousands(long long value) {
  // Grouping works on the digits without the sign and from the right, so a comma put in never
  // shifts the places still to come: 1234567 becomes "1234,567", then "1,234,567".
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return (value < 0 ? "-" : "") + digits;
}

}  // namespace

std::string scorePostNotice(ScorePost post, long long score) {
  switch (post) {
    case ScorePost::Posted:
      return gameTexts().show("menu.score_posted", {{"score", withThousands(score)}});
    case ScorePost::NotSignedIn:
      return gameTexts().show("menu.score_not_signed_in");
    case ScorePost::Unreachable:
      // Leaves the switch for the last return, so a value that matches no case gets the
      // unreachable notice too.
      break;
  }
  return gameTexts().show("menu.score_unreachable");
}

void Manager::describe(ClassBuilder<Manager>& c) {
  c.field("scoreNotice", &Manager::scoreNotice)
      .field("scoreNoticeText", &Manager::scoreNoticeText)
      .field("noticeSeconds", &Manager::noticeSeconds)
      .method("SwitchScene", &Manager::SwitchScene)
      .method("ShowAchievement", &Manager::ShowAchievement)
      .method("unlockachievment", &Manager::unlockachievment)
      .method("unlockachievment1", &Manager::unlockachievment1)
      .method("unlockachievment2", &Manager::unlockachievment2)
      .method("ShowLeaderBoard", &Manager::ShowLeaderBoard)
      .method("PostScore", &Manager::PostScore)
      .method("HideScoreNotice", &Manager::HideScoreNotice);
}

void Manager::start() {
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

void Manager::PostScore() {
  const std::int64_t score = Achievements::careerScore(store());
  Achievements::postScore(score, [this, score](ScorePost post) {
    if (scoreNoticeText) scoreNoticeText->text = scorePostNotice(post, score);
    if (!scoreNotice) return;
    scoreNotice->setActive(true);
    // A notice already on show has its hiding pending; cancelling that gives the newer one its
    // full time. With 3 s set, answers at 0 s and 2 s hide the notice at 5 s, not at 3 s.
    cancelInvoke("HideScoreNotice");
    invoke("HideScoreNotice", noticeSeconds);
  });
}

void Manager::HideScoreNotice() {
  if (scoreNotice) scoreNotice->setActive(false);
}

}  // namespace busline
