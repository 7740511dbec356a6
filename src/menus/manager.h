#pragma once
// Manager: the main menu's tie to the achievements and leaderboard service.
// It signs the player in when it starts (the answer only goes to the log:
// "Login Success" or "Login Failed"); its handlers unlock the service's first
// three achievements, post the player's score (the career's cash earned over
// all time) and open the service's achievements and leaderboard screens.
// Nothing waits for the sign-in. A posted score is followed by a notice
// (scoreNotice, its text scoreNoticeText) that tells the player what became
// of it, shown for noticeSeconds.

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class Text;
enum class ScorePost;

// The notice's words for what became of the score.
std::string scorePostNotice(ScorePost post, long long score);

class Manager : public Component {
 public:
  static void describe(ClassBuilder<Manager>& c);

  Ref<GameObject> scoreNotice;
  Ref<Text> scoreNoticeText;
  float noticeSeconds = 3.0f;

  void start() override;

  // Loads the scene "Test"; no button of the game is bound to it.
  void SwitchScene();
  void ShowAchievement();
  void unlockachievment();
  void unlockachievment1();
  void unlockachievment2();
  void ShowLeaderBoard();
  void PostScore();
  void HideScoreNotice();
};

}  // namespace busline
