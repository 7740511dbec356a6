// The garage's cash sources: the rewarded video and the day rewards.
#include <string>

#include "garage/bus_selection_script_new.h"
#include "platform/store.h"
#include "state/advertising.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

void BusSelectionScriptNew::VideoButtonClicked() { click(); }

void BusSelectionScriptNew::WatchVideoClick() {
  click();
  setShown(WatchVideo, true);
}

// Closes the offer before the video is requested. No cash is added here; GiveReward() does that.
void BusSelectionScriptNew::showAdd() {
  click();
  setShown(WatchVideo, false);
  Advertising::instance().showRewardedVideo(Default);
}

void BusSelectionScriptNew::GiveReward() {
  // The new balance is stored first and then shown, so the label matches the saved value.
  const int balance = keys::UserCash.read(store()) + kVideoReward;
  keys::UserCash.write(store(), balance);
  setCashText(std::to_string(balance));
}

// Each day reward writes one key and refreshes nothing on screen.
void BusSelectionScriptNew::Day1Reward() { store().setInt(busStatusKey(2), 1); }
void BusSelectionScriptNew::Day2Reward() { keys::UserCash.write(store(), 500); }
// Sets the flag that a purchase sets, so SelectButtonClicked() accepts the bus without payment.
void BusSelectionScriptNew::Day3Reward() { store().setInt(busStatusKey(3), 1); }
void BusSelectionScriptNew::Day4Reward() { keys::UserCash.write(store(), 2000); }
void BusSelectionScriptNew::Day5Reward() { store().setInt(busStatusKey(4), 1); }
void BusSelectionScriptNew::Day6Reward() { store().setInt(busStatusKey(5), 1); }
void BusSelectionScriptNew::Day7Reward() { store().setInt(busStatusKey(6), 1); }

// Flags every bus as owned without touching the cash. The lock and price on screen stay as they
// are until another bus is shown.
void BusSelectionScriptNew::Cheat() {
  for (int bus = 1; bus <= kBusCount; ++bus) store().setInt(busStatusKey(bus), 1);
}

}  // namespace busline
