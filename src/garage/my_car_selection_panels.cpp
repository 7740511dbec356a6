// The stunt garage's buying, confirming and environment choice, and the
// handlers that move between its panels.
#include <string>

#include "garage/my_car_selection.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "state/game_settings.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"
#include "state/stunt_environments.h"

namespace busline {

namespace {

// Does nothing when the object is unset or carries no animator.
void playState(const Ref<GameObject>& object, std::string_view state) {
  GameObject* o = object.get();
  if (Animator* animator = o ? o->getComponent<Animator>() : nullptr) animator->play(state);
}

}  // namespace

// --- buying ------------------------------------------------------------------------------------

void MyCarSelection::BuyGuns() {
  // Requested before the outcome is known, so a refused purchase refreshes the display as well.
  Update_Check = true;
  const int i = activeObjectIdx;
  const int balance = keys::TotalEarnig.read(store());
  // An exact balance is enough: 5000 in hand buys a vehicle at 5000 and leaves 0. The ownership
  // test keeps a second press in the same frame, before the buy button is hidden, from charging
  // again.
  if (i >= 1 && i < kVehicleCount && balance >= priceOf(i) && !owns(i)) {
    keys::TotalEarnig.write(store(), balance - priceOf(i));
    // The key counts from 1, so buying index 4 marks vehicle 5. Payment and ownership are written
    // in the same call.
    store().setInt(stuntVehicleKey(i + 1), 1);
    isLocked_ = true;  // until the next frame's refresh shows it owned
    return;
  }
  // Vehicle 0, an owned one or too little money: the same notice.
  refuse(insuficientCash.get(), "Wait");
}

// Runs when the delay set by refuse is over, found through its name.
void MyCarSelection::Wait() { setShown(insuficientCash, false); }

// Shows a notice and schedules the method that hides it again. The method name must belong to the
// notice passed in, otherwise the notice stays up.
void MyCarSelection::refuse(GameObject* notice, std::string_view hideMethod) {
  setShown(notice, true);
  invoke(hideMethod, kNoticeSeconds);
}

// --- confirming and the environment choice --------------------------------------------------------

void MyCarSelection::Play() {
  if (isLocked_) return;
  // Confirms the choice; browsing has so far only written Bike.
  keys::Select_Car.write(store(), activeObjectIdx);
  gameLog("Gun selected :{}", keys::Bus.read(store()));
  setShown(ModePanel, true);
  setShown(PlayerSelectionpanel, false);
}

void MyCarSelection::SelectMode(int ValueMode) {
  // True for a real environment number. It guards both the lock check and the list access below,
  // so any other value is stored and closes the panel but opens no course list.
  const bool names = ValueMode >= 0 && ValueMode < kStuntEnvironmentCount;
  if (names && !isStuntEnvironmentOpen(store(), ValueMode)) {
    // A closed environment cannot be entered; the player learns how to open it.
    if (Text* hint = EnvLockText.get()) hint->text = stuntEnvironmentLockHint(store(), ValueMode);
    refuse(EnvLockNotice.get(), "HideEnvLockNotice");
    return;
  }
  // Select_level reads this to pick its button list and the key for the last choice, so it has to
  // be stored before the player can use the list opened below.
  keys::MyMode.write(store(), ValueMode);
  setShown(ModePanel, false);
  if (names && ValueMode < static_cast<int>(LevelSelectionpanel.size())) {
    setShown(LevelSelectionpanel[static_cast<size_t>(ValueMode)], true);
  }
}

void MyCarSelection::HideEnvLockNotice() { setShown(EnvLockNotice, false); }

// --- moving between panels ----------------------------------------------------------------------

void MyCarSelection::playbtn() {
  setShown(playerpanel, true);
  setShown(MenuPanel, false);
}

void MyCarSelection::Back() {
  setShown(playerpanel, false);
  setShown(MenuPanel, true);
}

void MyCarSelection::Mode_Back() {
  setShown(ModePanel, false);
  setShown(playerpanel, true);
}

// Only plays animator states; neither panel is activated or deactivated here.
void MyCarSelection::Envback() {
  playState(ModePanel, "closeanim");
  playState(playerpanel, "playerselecton");
}

void MyCarSelection::playeselctback() {
  playState(Mainpanel, "MainMenuAnim");
  playState(playerpanel, "backplayer");
  AudioSource* source = SoundSource.get();
  // The list must be checked before front(), which is undefined on an empty vector.
  if (source && !myclips.empty()) {
    source->clip = myclips.front();
    source->play();
  }
}

void MyCarSelection::Loading() {
  setShown(LoadingPanel, true);
  setShown(Shop, false);
  // From the next update on, the bar advances; Select_level clears the flag again when a course
  // cannot be loaded.
  loadcheck = true;
}

void MyCarSelection::nobuy() {
  setShown(Shop, true);
  // The object holding the templates is reached as the parent of the first one, so nothing is
  // shown when the list is empty or its first entry is unset.
  if (!GunList.empty() && GunList.front().get()) setShown(GunList.front()->parent(), true);
  setShown(GunPenal, false);
}

void MyCarSelection::rank() {
  setShown(Shop, false);
  setShown(rankpanel, true);
}

void MyCarSelection::resume() {
  setShown(Shop, true);
  setShown(rankpanel, false);
}

void MyCarSelection::gotomap() {
  gameLog("The cuurent player value:{}", keys::GunSelect.read(store()));
  engine().scenes().load("LEVEL");
}

void MyCarSelection::Bact_To_MainMenu() { engine().scenes().load("MainMenu"); }

// Only asks for confirmation: Yes quits, No brings the menu back.
void MyCarSelection::Exit() {
  setShown(Exitpanel, true);
  setShown(MenuPanel, false);
}

void MyCarSelection::Yes() { engine().device().quit(); }

void MyCarSelection::No() {
  time().setTimeScale(1.0f);
  setShown(Exitpanel, false);
  setShown(MenuPanel, true);
}

// The main menu's addresses, from the settings file.
void MyCarSelection::RateUs() { engine().device().openUrl(gameSettings().storePage); }
void MyCarSelection::MoreApps() { engine().device().openUrl(gameSettings().makerPage); }
void MyCarSelection::Privacy() { engine().device().openUrl(gameSettings().privacyPolicy); }

}  // namespace busline
