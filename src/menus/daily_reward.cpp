/*
 * Runs a row of claim buttons in which one reward opens each time the waiting period has passed
 * since the last claim. Every frame update recomputes the wait and sets the current button and the
 * text from it, while GetReward pays the coins and saves the new claim time and day. The claim
 * time is held in lastRewarded after loading, but the day is read from the store on each use, so
 * writing the Day key takes effect at once.
 */
#include "menus/daily_reward.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "menus/daily_reward_timing.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline {

void DailyReward::describe(ClassBuilder<DailyReward>& c) {
  c.field("secondsToWait", &DailyReward::secondsToWait)
      .field("rewardButton", &DailyReward::rewardButton)
      .field("displayText", &DailyReward::displayText)
      .field("RewardPrefab", &DailyReward::RewardPrefab)
      .method("GetReward", &DailyReward::GetReward)
      .method("MyFun", &DailyReward::MyFun);
}

void DailyReward::start() {
  // A first run saves "0" as the claim time and marks nothing as claimed.
  if (keys::FirstDay.read(store()) == 0) {
    keys::LastRewarded.write(store(), "0");
    keys::FirstDay.write(store(), 1);
  } else {
    MyFun();
  }
  // Must come before CanGetReward, which measures the wait from lastRewarded.
  loadLastRewarded();
  canGetReward = CanGetReward();
}

void DailyReward::loadLastRewarded() {
  const std::string saved = keys::LastRewarded.read(store());
  if (auto ticks = daily::parseTicks(saved)) {
    lastRewarded = *ticks;
    return;
  }
  spdlog::warn("daily reward: saved claim time \"{}\" is not a tick count; counting it as no claim yet", saved);
  lastRewarded = 0;
}

// Also refreshes secondsLeft, which update shows as the countdown.
bool DailyReward::CanGetReward() {
  const daily::Wait wait = daily::waitSince(lastRewarded, engine().clock().now(), secondsToWait);
  secondsLeft = wait.secondsLeft;
  return wait.open;
}

void DailyReward::update() {
  canGetReward = CanGetReward();
  // Runs before the button is looked up, so day() is already 0 again below. With seven buttons,
  // Day stays at 7 through the last wait and no button matches it. Without the dayCount() check an
  // empty row would restart on every open frame.
  if (canGetReward && dayCount() > 0 && day() >= dayCount()) startNewRow();
  Button* next = buttonAt(day());
  if (canGetReward) {
    if (displayText) displayText->showKey("menu.daily_claim");
    if (next) next->interactable = true;
    setMarker(day(), false);
  } else {
    if (next) next->interactable = false;
    if (displayText) displayText->showData(daily::panelCountdown(secondsLeft));
  }
}

void DailyReward::GetReward() {
  if (!canGetReward) return;
  MyFun();
  // Kept in a local because the button, the coins and the next day must all use the same index,
  // counted from 0.
  const int claimed = day();
  showRewardEffect(buttonAt(claimed));
  if (Button* button = buttonAt(claimed)) button->setEnabled(false);
  keys::Score_Coins.write(store(), keys::Score_Coins.read(store()) + daily::coinsForClaim(claimed));
  // The next wait runs from the moment of the claim, so claiming late also moves the next reward
  // back.
  lastRewarded = engine().clock().now();
  keys::LastRewarded.write(store(), std::to_string(lastRewarded));
  // Refuses a second call before the next update recomputes the flag.
  canGetReward = false;
  keys::Day.write(store(), claimed + 1);
}

void DailyReward::MyFun() {
  // Includes the current day: Day 2 marks buttons 0, 1 and 2. Day 7 in a row of seven is cut to 6,
  // and an empty row gives -1, so the loop does not run.
  const int last = std::min(day(), dayCount() - 1);
  for (int i = 0; i <= last; ++i) setMarker(i, true);
}

// A negative saved value counts as 0. There is no upper limit, since a value past the row tells
// update that the row is finished.
int DailyReward::day() const { return std::max(0, keys::Day.read(store())); }

Button* DailyReward::buttonAt(int index) const {
  if (index < 0 || index >= dayCount()) return nullptr;
  return rewardButton[static_cast<size_t>(index)].get();
}

void DailyReward::setMarker(int index, bool shown) {
  Button* button = buttonAt(index);
  if (!button) return;
  if (GameObject* marker = button->gameObject().child(1)) marker->setActive(shown);
}

// Every button of the row was claimed and the next reward is open: the row
// begins again, its markers cleared, its buttons back as the scene had them
// (the frame update turns on the first).
void DailyReward::startNewRow() {
  keys::Day.write(store(), 0);
  for (int i = 0; i < dayCount(); ++i) {
    setMarker(i, false);
    if (Button* button = buttonAt(i)) {
      button->setEnabled(true);
      button->interactable = false;
    }
  }
}

// The coins burst out of the day's own button: the copy takes the button's
// place (a button beside the effect; one elsewhere leaves the effect where
// the scene put it).
void DailyReward::showRewardEffect(const Button* claimed) {
  GameObject* original = RewardPrefab.get();
  if (!original) return;
  GameObject* copy = scene().instantiate(*original, original->parent());
  if (claimed && claimed->gameObject().parent() == original->parent()) {
    const Vec3 cell = claimed->gameObject().localPosition();
    // Only x and y come from the button; the copy keeps its own z and is activated after it has
    // been placed.
    copy->setLocalPosition({cell.x, cell.y, copy->localPosition().z});
  }
  copy->setActive(true);
}

}  // namespace busline
