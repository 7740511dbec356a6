#pragma once
// Manager: the main menu's tie to the achievements and leaderboard service.
// It signs the player in when it starts (the answer only goes to the log:
// "Login Success" or "Login Failed"); its handlers unlock the service's first
// three achievements, post the player's score (the career's cash earned over
// all time) and open the service's achievements and leaderboard screens.
// Nothing waits for the sign-in.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class Manager : public Component {
 public:
  static void describe(ClassBuilder<Manager>& c);

  void start() override;

  // Loads the scene "Test"; no button of the game is bound to it.
  void SwitchScene();
  void ShowAchievement();
  void unlockachievment();
  void unlockachievment1();
  void unlockachievment2();
  void ShowLeaderBoard();
  void PostScore();
};

}  // namespace busline
