/*
 * Shows one bus of the garage's row at a time and keeps its model, info card, lock sign, buy
 * button and price texts in step with the saved ownership. An accepted arrow click goes through
 * showBus, which swaps the visible objects, moves currentBus_ and then refreshes the lock display
 * and the card's price line. Ownership is read from the store at each refresh instead of being
 * kept here, so a change to it appears only once BusStatus and showCardPrice run again.
 */
#include "garage/bus_selection_script_new.h"

#include <string>

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

void BusSelectionScriptNew::describe(ClassBuilder<BusSelectionScriptNew>& c) {
  using G = BusSelectionScriptNew;
  c.field("cashText", &G::cashText)
      .field("BuyButton", &G::BuyButton)
      .field("Locked", &G::Locked)
      .field("busPrices", &G::busPrices)
      .field("BusPriceText", &G::BusPriceText)
      .field("BuyDialog", &G::BuyDialog)
      .field("NotEnoughCashDialog", &G::NotEnoughCashDialog)
      .field("ReadyPanel", &G::ReadyPanel)
      .field("WatchVideo", &G::WatchVideo)
      .field("leftButton", &G::leftButton)
      .field("rightButton", &G::rightButton)
      .field("Bus5", &G::Bus5).field("Bus6", &G::Bus6).field("Bus7", &G::Bus7).field("Bus8", &G::Bus8)
      .field("Bus9", &G::Bus9).field("Bus10", &G::Bus10).field("Bus11", &G::Bus11).field("Bus12", &G::Bus12)
      .field("Bus13", &G::Bus13).field("Bus14", &G::Bus14)
      .field("busInfo5", &G::busInfo5).field("busInfo6", &G::busInfo6).field("busInfo7", &G::busInfo7)
      .field("busInfo8", &G::busInfo8).field("busInfo9", &G::busInfo9).field("busInfo10", &G::busInfo10)
      .field("busInfo11", &G::busInfo11).field("busInfo12", &G::busInfo12).field("busInfo13", &G::busInfo13)
      .field("busInfo14", &G::busInfo14)
      .field("loading", &G::loading)
      .field("slider", &G::slider)
      .method("LeftButtonClicked", &G::LeftButtonClicked)
      .method("RightButtonClicked", &G::RightButtonClicked)
      .method("BuyButtonClicked", &G::BuyButtonClicked)
      .method("YesButtonClickedBuyDialog", &G::YesButtonClickedBuyDialog)
      .method("NoButtonClickedBuyDialog", &G::NoButtonClickedBuyDialog)
      .method("OkButtonNotEnoughCash", &G::OkButtonNotEnoughCash)
      .method("SelectButtonClicked", &G::SelectButtonClicked)
      .method("ReadyPanelFalse", &G::ReadyPanelFalse)
      .method("loadGamaplay", &G::loadGamaplay)
      .method("BackButtonClicked", &G::BackButtonClicked)
      .method("VideoButtonClicked", &G::VideoButtonClicked)
      .method("WatchVideoClick", &G::WatchVideoClick)
      .method("showAdd", &G::showAdd)
      .method("GiveReward", &G::GiveReward)
      .method("Day1Reward", &G::Day1Reward).method("Day2Reward", &G::Day2Reward)
      .method("Day3Reward", &G::Day3Reward).method("Day4Reward", &G::Day4Reward)
      .method("Day5Reward", &G::Day5Reward).method("Day6Reward", &G::Day6Reward)
      .method("Day7Reward", &G::Day7Reward)
      .method("Cheat", &G::Cheat)
      .method("HideAllBuses", &G::HideAllBuses)
      .method("HideAllInfo", &G::HideAllInfo)
      .method("BusStatus", &G::BusStatus)
      .method("HideLockAndResetPrice", &G::HideLockAndResetPrice)
      .method("HideLockedButtons", &G::HideLockedButtons)
      .method("ShowLockedButtons", &G::ShowLockedButtons);
}

// --- lifecycle ---------------------------------------------------------------------

void BusSelectionScriptNew::awake() {
  // Publishes this garage for the reward hook set in installGarage, which pays out through
  // instance and does nothing while that is null.
  instance = this;
  currentBus_ = 1;
}

void BusSelectionScriptNew::start() {
  time().setTimeScale(1.0f);
  // Everything is hidden first, so exactly one bus and one card end up visible whatever the scene
  // had switched on. The pair shown must match the 1 that awake put in currentBus_.
  HideAllBuses();
  HideAllInfo();
  setShown(busInfo5, true);
  setShown(Bus5, true);
  // One blank before the number here, none after a purchase or a reward.
  setCashText(" " + std::to_string(keys::UserCash.read(store())));
}

void BusSelectionScriptNew::update() {
  // Runs every frame and wins over any other hiding of the arrows.
  setShown(leftButton, currentBus_ != 1);
  // Bus 1 shows just the right arrow, bus 10 just the left, and buses 2 to 9 show both.
  setShown(rightButton, currentBus_ != kBusCount);
}

// --- browsing (no wrap-around: the arrows are hidden at the ends) ------------------------

void BusSelectionScriptNew::RightButtonClicked() {
  click();
  // The range check is needed although update hides the arrow, because that happens a frame step
  // later: from bus 9, a second click before the next update finds currentBus_ at 10 and is
  // refused. showBus itself does not check its argument. The click sounds even when the step is
  // refused.
  if (busDialogOpen() || currentBus_ >= kBusCount) return;
  showBus(currentBus_ + 1);
}

void BusSelectionScriptNew::LeftButtonClicked() {
  click();
  if (busDialogOpen() || currentBus_ <= 1) return;
  showBus(currentBus_ - 1);
}

// Expects 1 to kBusCount, since the number indexes both arrays unchecked. Bus 3 gives index 2,
// which shows Bus7 and busInfo7.
void BusSelectionScriptNew::showBus(int busNumber) {
  const size_t index = static_cast<size_t>(busNumber - 1);
  HideAllBuses();
  setShown(*models()[index], true);
  HideAllInfo();
  setShown(*infoCards()[index], true);
  currentBus_ = busNumber;
  BusStatus(busNumber);
  showCardPrice(busNumber);
}

// A card that is unset, has no "Price" child or has no Text on it is left as it is. Bus 1 is
// tested before the store is asked, so its line never depends on saved data.
void BusSelectionScriptNew::showCardPrice(int busNumber) {
  GameObject* card = infoCards()[static_cast<size_t>(busNumber - 1)]->get();
  GameObject* line = card ? card->findChild("Price") : nullptr;
  Text* text = line ? line->getComponent<Text>() : nullptr;
  if (!text) return;
  if (busNumber == 1) text->showKey("common.always_yours");
  else if (isCityBusOwned(store(), busNumber)) text->showKey("garage.owned");
  else text->showKey("garage.price", {{"price", std::to_string(priceOf(busNumber))}});
}

// A dialog that is not assigned counts as closed, so browsing still works without it.
bool BusSelectionScriptNew::busDialogOpen() const {
  const GameObject* buy = BuyDialog.get();
  const GameObject* noCash = NotEnoughCashDialog.get();
  return (buy && buy->activeSelf()) || (noCash && noCash->activeSelf());
}

// --- status of the bus on show ----------------------------------------------------------

void BusSelectionScriptNew::BusStatus(int busNumber) {
  if (busNumber == 1 || isCityBusOwned(store(), busNumber)) {
    HideLockAndResetPrice();
    return;
  }
  setShown(Locked, true);
  setShown(BuyButton, true);
  if (Text* price = BusPriceText.get()) {
    price->showKey("garage.price_short", {{"price", std::to_string(priceOf(busNumber))}});
  }
}

// Clears the separate price label as well, otherwise the price of the locked bus shown before
// would stay beside an owned one.
void BusSelectionScriptNew::HideLockAndResetPrice() {
  setShown(Locked, false);
  setShown(BuyButton, false);
  if (Text* price = BusPriceText.get()) price->text.clear();
}

void BusSelectionScriptNew::HideLockedButtons() {
  setShown(BuyButton, false);
  setShown(Locked, false);
  setShown(leftButton, false);
  setShown(rightButton, false);
}

// Does not look at ownership or position. The next update corrects the arrows at either end, but
// the lock sign and buy button stay up until BusStatus or one of the hiding methods runs.
void BusSelectionScriptNew::ShowLockedButtons() {
  setShown(BuyButton, true);
  setShown(Locked, true);
  setShown(leftButton, true);
  setShown(rightButton, true);
}

void BusSelectionScriptNew::HideAllBuses() {
  for (const auto* model : models()) setShown(*model, false);
}

void BusSelectionScriptNew::HideAllInfo() {
  for (const auto* card : infoCards()) setShown(*card, false);
}

int BusSelectionScriptNew::priceOf(int busNumber) const {
  // Bus 2 maps to element 0 and bus 10 to element 8, so nine prices cover the row. The index stays
  // signed until it is checked, because bus 1 gives -1, which would become a huge number as
  // size_t.
  const int index = busNumber - 2;
  if (index < 0 || index >= static_cast<int>(busPrices.size())) return 0;
  return busPrices[static_cast<size_t>(index)];
}

// Element n - 1 belongs to bus n, and infoCards must keep the same order or a model would appear
// with another bus's card. The pointers refer to this component's own fields and are valid only
// while it lives. When kBusCount grows, both lists must grow too: missing entries would be null
// pointers, which the hide loops dereference.
std::array<const Ref<GameObject>*, BusSelectionScriptNew::kBusCount> BusSelectionScriptNew::models() const {
  return {&Bus5, &Bus6, &Bus7, &Bus8, &Bus9, &Bus10, &Bus11, &Bus12, &Bus13, &Bus14};
}

std::array<const Ref<GameObject>*, BusSelectionScriptNew::kBusCount> BusSelectionScriptNew::infoCards() const {
  return {&busInfo5, &busInfo6, &busInfo7, &busInfo8, &busInfo9, &busInfo10, &busInfo11, &busInfo12, &busInfo13,
          &busInfo14};
}

// Writes the text exactly as given, so the caller decides on any leading blank.
void BusSelectionScriptNew::setCashText(const std::string& text) {
  if (Text* label = cashText.get()) label->text = text;
}

void BusSelectionScriptNew::click() { playButtonClick(scene()); }

}  // namespace busline
