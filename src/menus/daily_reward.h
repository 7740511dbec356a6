#pragma once
// DailyReward: the daily reward panel, a row of day buttons. One reward can
// be claimed once `secondsToWait` has passed since the last claim; until then
// the text counts down and the next day's button does not react. Claims pay
// coins into "Score_Coins" (500 on the first day, 1000 on the third, 12000 on
// the fifth) and advance "Day", the index of the next day's button.
//
// Scene fields: secondsToWait (10 unless set), rewardButton (the day buttons
// in day order; each button's child 1 is its claimed marker), displayText,
// RewardPrefab (an object copied beside itself and shown on every claim, in
// the place of the claimed day's button).
//
// Beyond the row's last button the row starts again from its first button,
// markers cleared, once the next reward is open: a new week.

#include <vector>

#include "platform/clock.h"
#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Button;
class Text;

class DailyReward : public Component {
 public:
  static void describe(ClassBuilder<DailyReward>& c);

  static constexpr int kDefaultSecondsToWait = 10;

  int secondsToWait = kDefaultSecondsToWait;
  std::vector<Ref<Button>> rewardButton;
  Ref<Text> displayText;
  Ref<GameObject> RewardPrefab;

  bool canGetReward = false;
  ClockTicks lastRewarded = 0;
  double secondsLeft = 0.0;  // negative once the wait is over

  void start() override;
  void update() override;

  // Whether the wait is over; refreshes secondsLeft.
  bool CanGetReward();
  // The day buttons' claim. Does nothing while no reward is open.
  void GetReward();
  // Shows the claimed markers of the days claimed so far and the next day's.
  void MyFun();

 private:
  int day() const;
  int dayCount() const { return static_cast<int>(rewardButton.size()); }
  Button* buttonAt(int index) const;
  void setMarker(int index, bool shown);
  void loadLastRewarded();
  void startNewRow();
  void showRewardEffect(const Button* claimed);
};

}  // namespace busline
