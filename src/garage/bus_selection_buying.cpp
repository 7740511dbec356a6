// The garage's buying, choosing and leaving.
#include <string>

#include "garage/bus_selection_script_new.h"
#include "menus/scene_loading.h"
#include "platform/store.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/achievements.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

namespace {

constexpr int kCareerMode = 2;     // "SelectedMode": the city career levels
constexpr int kFreeDriveMode = 1;  // "SelectedMode": free drive in "CityStuntMode"

}  // namespace

// --- buying ------------------------------------------------------------------------

void BusSelectionScriptNew::BuyButtonClicked() {
  click();
  if (keys::UserCash.read(store()) < priceOf(currentBus_)) {
    setShown(NotEnoughCashDialog, true);
  } else {
    setShown(BuyDialog, true);
  }
  HideLockedButtons();
}

void BusSelectionScriptNew::OkButtonNotEnoughCash() {
  click();
  setShown(NotEnoughCashDialog, false);
  ShowLockedButtons();
}

void BusSelectionScriptNew::NoButtonClickedBuyDialog() {
  click();
  setShown(BuyDialog, false);
  ShowLockedButtons();
}

void BusSelectionScriptNew::YesButtonClickedBuyDialog() {
  click();
  setShown(BuyDialog, false);
  setShown(leftButton, true);
  setShown(rightButton, true);
  store().setInt(busStatusKey(currentBus_), 1);
  // The balance was checked when the dialog opened; browsing is blocked while it is open.
  const int balance = keys::UserCash.read(store()) - priceOf(currentBus_);
  keys::UserCash.write(store(), balance);
  setCashText(std::to_string(balance));
  showCardPrice(currentBus_);
  Achievements::busBought(store());
}

// --- choosing and starting the level --------------------------------------------------

void BusSelectionScriptNew::SelectButtonClicked() {
  click();
  if (currentBus_ == 1 || store().getInt(busStatusKey(currentBus_)) == 1) {
    keys::SelectedBus.write(store(), currentBus_);
    currentlevel_ = keys::CurrentLevel.read(store(), 0);
    setShown(ReadyPanel, true);
    return;
  }
  BuyButtonClicked();
}

void BusSelectionScriptNew::ReadyPanelFalse() {
  // A second press while the level is on its way would load it twice.
  if (starting_) return;
  starting_ = true;
  setShown(loading, true);
  invoke("loadGamaplay", kLevelStartDelaySeconds);
}

void BusSelectionScriptNew::loadGamaplay() {
  const int mode = keys::SelectedMode.read(store());
  if (mode == kCareerMode) {
    startRoutine(loadSceneWithSlider("Level" + std::to_string(currentlevel_), slider));
  } else if (mode == kFreeDriveMode) {
    startRoutine(loadSceneWithSlider("CityStuntMode", slider));
  }
}

// --- leaving ------------------------------------------------------------------------------

void BusSelectionScriptNew::BackButtonClicked() {
  click();
  const int mode = keys::SelectedMode.read(store());
  setShown(loading, true);
  if (mode == kCareerMode) {
    startRoutine(loadSceneWithSlider("LevelSelection", slider));
  } else if (mode == kFreeDriveMode) {
    startRoutine(loadSceneWithSlider("ModeSelection", slider));
  }
}

}  // namespace busline
