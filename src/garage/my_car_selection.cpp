/*
 * Sets up the stunt garage when its scene starts, and keeps the lock display and the loading bar
 * current from frame to frame. Ownership lives in the store: awake writes the free unlocks there,
 * owns reads them back, and evaluateLock caches the answer for the vehicle on show in isLocked_,
 * which Play checks. The carousel and buying handlers do not touch the lock images themselves;
 * they set Update_Check, and the next update redraws money, lock and buttons together. Loading
 * sets loadcheck in the same way to start the bar.
 */
#include "garage/my_car_selection.h"

#include <cmath>
#include <string>

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"
#include "state/stunt_environments.h"

namespace busline {

namespace {

// "Locksunny" thresholds that give a vehicle for free, applied in this order when
// the garage is created: {sunny progress, vehicle number}. Vehicles 12 to 14 are
// only ever bought.
struct FreeUnlock {
  // Lowest "Locksunny" value at which the vehicle opens.
  int locksunny;
  // Counted from 1 as in the ownership keys, so one more than the vehicle's list index.
  int vehicle;
};
// Every threshold reached applies, not just the highest: progress 12 passes 3, 6, 8 and 11 and so
// opens vehicles 2 to 5.
constexpr FreeUnlock kFreeUnlocks[] = {{3, 2},   {6, 3},   {8, 4},   {11, 5},  {14, 6},
                                       {17, 7},  {20, 8},  {23, 9},  {26, 10}, {29, 11}};

}  // namespace

void MyCarSelection::describe(ClassBuilder<MyCarSelection>& c) {
  using M = MyCarSelection;
  // The strings are the names by which members are found: refuse hands "Wait" and
  // "HideEnvLockNotice" to invoke, so renaming a method here means changing the string there too.
  c.field("totalEarningTxt", &M::totalEarningTxt)
      .field("GunPrice", &M::GunPrice)
      .field("playButton", &M::playButton)
      .field("Lock", &M::Lock)
      .field("BuyButton", &M::BuyButton)
      .field("LoadingPanel", &M::LoadingPanel)
      .field("insuficientCash", &M::insuficientCash)
      .field("ModePanel", &M::ModePanel)
      .field("PlayerSelectionpanel", &M::PlayerSelectionpanel)
      .field("ActiveCar", &M::ActiveCar)
      .field("Mainpanel", &M::Mainpanel)
      .field("playerpanel", &M::playerpanel)
      .field("MenuPanel", &M::MenuPanel)
      .field("Exitpanel", &M::Exitpanel)
      .field("leftButton", &M::leftButton)
      .field("rightButton", &M::rightButton)
      .field("GunList", &M::GunList)
      .field("LevelSelectionpanel", &M::LevelSelectionpanel)
      .field("GunsPrice", &M::GunsPrice)
      .field("Specifications", &M::Specifications)
      .field("Envlock", &M::Envlock)
      .field("loadingslider", &M::loadingslider)
      .field("loadcheck", &M::loadcheck)
      .field("loadingtext", &M::loadingtext)
      .field("Shop", &M::Shop)
      .field("GunPenal", &M::GunPenal)
      .field("rankpanel", &M::rankpanel)
      .field("Update_Check", &M::Update_Check)
      .field("SoundSource", &M::SoundSource)
      .field("myclips", &M::myclips)
      .field("CarPosition", &M::CarPosition)
      .field("partic", &M::partic)
      .field("MySource", &M::MySource)
      .field("EnvLockNotice", &M::EnvLockNotice)
      .field("EnvLockText", &M::EnvLockText)
      .method("playbtn", &M::playbtn)
      .method("Back", &M::Back)
      .method("NextVehicle", &M::NextVehicle)
      .method("PreviousVehicle", &M::PreviousVehicle)
      .method("SelectGun", &M::SelectGun)
      .method("BuyGuns", &M::BuyGuns)
      .method("Wait", &M::Wait)
      .method("Play", &M::Play)
      .method("SelectMode", &M::SelectMode)
      .method("HideEnvLockNotice", &M::HideEnvLockNotice)
      .method("Mode_Back", &M::Mode_Back)
      .method("Envback", &M::Envback)
      .method("playeselctback", &M::playeselctback)
      .method("Loading", &M::Loading)
      .method("nobuy", &M::nobuy)
      .method("rank", &M::rank)
      .method("resume", &M::resume)
      .method("gotomap", &M::gotomap)
      .method("Bact_To_MainMenu", &M::Bact_To_MainMenu)
      .method("Exit", &M::Exit)
      .method("Yes", &M::Yes)
      .method("No", &M::No)
      .method("RateUs", &M::RateUs)
      .method("MoreApps", &M::MoreApps)
      .method("Privacy", &M::Privacy);
}

// --- lifecycle ---------------------------------------------------------------------------

void MyCarSelection::awake() {
  activeObjectIdx = 0;
  // Has to run before the lock is first evaluated in start, which reads the ownership stored here.
  applyFreeUnlocks();
  // Puts up the model only; unlike showVehicle it leaves the stats card, the price text and the
  // stored Bike value as they are.
  showDisplayCopy(0);
}

void MyCarSelection::start() {
  // Select_level reaches the garage's panels and loading bar through this reference.
  ins_Gun = this;
  Update_Check = false;
  if (Text* money = totalEarningTxt.get()) money->text = "$ " + std::to_string(keys::TotalEarnig.read(store()));
  engine().setVolume(1.0f);
  time().setTimeScale(1.0f);
  engine().device().setScreenNeverSleeps(true);
  isLocked_ = false;
  evaluateLock();
  applyEnvironmentLocks();
  setShown(MenuPanel, true);
}

void MyCarSelection::update() {
  if (Update_Check) refreshLockDisplay();
  if (loadcheck) advanceLoadingBar();
  // Cleared after the refresh, so several requests made in one frame cost a single redraw.
  Update_Check = false;
}

void MyCarSelection::applyFreeUnlocks() {
  // Stored for the sake of the key itself; owns answers true for index 0 without reading it.
  store().setInt(stuntVehicleKey(1), 1);
  const int sunny = keys::Locksunny.read(store());
  for (const FreeUnlock& unlock : kFreeUnlocks) {
    // Only ever writes 1, so running this on each visit cannot take away a vehicle that was
    // bought.
    if (sunny >= unlock.locksunny) store().setInt(stuntVehicleKey(unlock.vehicle), 1);
  }
}

// The same rule as the course lists': an open environment loses its lock image.
void MyCarSelection::applyEnvironmentLocks() {
  // Lock images are only hidden here, never shown: those of closed environments keep the state the
  // scene gave them. Envlock may hold fewer than three entries.
  for (int environment = 0; environment < kStuntEnvironmentCount; ++environment) {
    if (environment < static_cast<int>(Envlock.size()) && isStuntEnvironmentOpen(store(), environment)) {
      setShown(Envlock[static_cast<size_t>(environment)], false);
    }
  }
}

// --- the lock of the vehicle on show --------------------------------------------------------

bool MyCarSelection::owns(int index) const {
  if (index == 0) return true;
  // Keys count from 1, so index 4 reads the key of vehicle 5. Any value but 0 means owned, and an
  // index outside the list is not owned.
  return index > 0 && index < kVehicleCount && store().getInt(stuntVehicleKey(index + 1), 0) != 0;
}

void MyCarSelection::evaluateLock() {
  isLocked_ = activeObjectIdx >= 0 && activeObjectIdx < kVehicleCount && !owns(activeObjectIdx);
}

void MyCarSelection::refreshLockDisplay() {
  if (Text* money = totalEarningTxt.get()) money->text = "$ " + std::to_string(keys::TotalEarnig.read(store()));
  evaluateLock();
  setShown(Lock, isLocked_);
  setShown(BuyButton, isLocked_);
  // Play and buy are never offered together: this button takes the opposite state of the two
  // above.
  setShown(playButton, !isLocked_);
}

// --- the cosmetic loading bar ----------------------------------------------------------------

void MyCarSelection::advanceLoadingBar() {
  Slider* bar = loadingslider.get();
  if (!bar) return;
  // Grows with elapsed time, not with real loading progress: a frame of 0.02 s adds 0.002, and 5 s
  // add half the bar. The label is built from the value read back from the slider, so both agree.
  bar->setValue(bar->value() + kLoadingBarPerSecond * time().deltaTime());
  // Halves to even, as the percentage has always been rounded.
  const long percent = std::lrint(bar->value() * 100.0f);
  if (Text* label = loadingtext.get()) label->text = std::to_string(percent) + "%";
}

// The index is used unshifted: element 0 belongs to vehicle 0, which BuyGuns does not sell, and
// vehicle 5 costs element 4.
int MyCarSelection::priceOf(int index) const {
  if (index < 0 || index >= static_cast<int>(GunsPrice.size())) return 0;
  return GunsPrice[static_cast<size_t>(index)];
}

}  // namespace busline
