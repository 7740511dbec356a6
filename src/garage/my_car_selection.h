#pragma once
// MyCarSelection: the stunt garage, the front screen of the stunt mode. A
// small menu (play, exit with confirmation, store links) leads to a carousel
// of the fourteen stunt vehicles, shown one at a time as a turning display
// copy of its template with a stats card and a price. Locked vehicles
// are bought with the stunt money "TotalEarnig"; some open for free as the
// sunny courses are finished ("Locksunny"). Play on an owned vehicle opens the
// environment choice, and an environment opens its course list (Select_level).
//
// Vehicle index i (0 to 13) is owned when "Bus" + (i + 1) is not 0; vehicle 0
// is always owned. An environment opens by the rule of state/stunt_environments.h:
// its lock image shows while it is closed, and choosing it then only tells the
// player how to open it.
//
// The lock display (Lock, BuyButton, playButton) follows the vehicle on show
// one frame after a change: handlers request a refresh and the next frame
// update applies it, so Play in the frame of a purchase still sees the vehicle
// as locked.

#include <string>
#include <vector>

#include "platform/component.h"
#include "state/statics.h"

namespace busline {

template <class T>
class ClassBuilder;
class AudioSource;
class Button;
class Slider;
class Text;

class MyCarSelection : public Component, public MyCarSelectionStatics<MyCarSelection> {
 public:
  static void describe(ClassBuilder<MyCarSelection>& c);

  static constexpr int kVehicleCount = 14;
  static constexpr float kNoticeSeconds = 2.5f;
  static constexpr float kLoadingBarPerSecond = 0.1f;  // the cosmetic bar fills in 10 s

  Ref<Text> totalEarningTxt;   // "$ " + "TotalEarnig"
  Ref<Text> GunPrice;          // "$" + price of the vehicle on show
  Ref<GameObject> playButton;  // shown for an owned vehicle
  Ref<GameObject> Lock;        // shown for a locked vehicle
  Ref<GameObject> BuyButton;   // shown for a locked vehicle
  Ref<GameObject> LoadingPanel;
  Ref<GameObject> insuficientCash;  // shown for 2.5 s after a refused purchase
  Ref<GameObject> ModePanel;        // environment choice, with an animator
  Ref<GameObject> PlayerSelectionpanel;
  Ref<GameObject> ActiveCar;  // the display copy on show
  Ref<GameObject> Mainpanel;
  Ref<GameObject> playerpanel;  // holds the carousel
  Ref<GameObject> MenuPanel;
  Ref<GameObject> Exitpanel;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  std::vector<Ref<GameObject>> GunList;              // the vehicles' display templates, index 0 to 13
  std::vector<Ref<GameObject>> LevelSelectionpanel;  // course list of sunny, rainy, snow
  std::vector<int> GunsPrice;
  std::vector<Ref<GameObject>> Specifications;  // stats card of each vehicle
  std::vector<Ref<GameObject>> Envlock;         // lock images over the three environments
  Ref<Slider> loadingslider;                    // cosmetic loading bar, 0 to 1
  bool loadcheck = false;                       // the loading bar is running
  Ref<Text> loadingtext;                        // the bar's percentage
  Ref<GameObject> Shop;
  Ref<GameObject> GunPenal;  // vehicle detail panel
  Ref<GameObject> rankpanel;
  bool Update_Check = false;  // the next frame update refreshes the money text and the lock display
  Ref<AudioSource> SoundSource;
  std::vector<std::string> myclips;  // entry 0: the back sound
  Ref<GameObject> CarPosition;       // where display copies stand
  Ref<GameObject> partic;            // restarted on every carousel step
  Ref<AudioSource> MySource;         // click of a direct vehicle pick
  // Shown for 2.5 s when a locked environment is chosen, with `EnvLockText` saying how to open it.
  Ref<GameObject> EnvLockNotice;
  Ref<Text> EnvLockText;

  void awake() override;
  void start() override;
  void update() override;

  // --- menu and panels -------------------------------------------------------------
  void playbtn();
  void Back();
  void Mode_Back();
  void Envback();
  void playeselctback();
  void Loading();
  void nobuy();
  void rank();
  void resume();
  void gotomap();
  void Bact_To_MainMenu();
  void Exit();
  void Yes();
  void No();
  void RateUs();
  void MoreApps();
  void Privacy();
  // --- carousel --------------------------------------------------------------------
  void NextVehicle();
  void PreviousVehicle();
  void SelectGun(int id);
  // --- buying and choosing -----------------------------------------------------------
  void BuyGuns();
  void Wait();
  void Play();
  void SelectMode(int ValueMode);
  void HideEnvLockNotice();

  bool isLocked() const { return isLocked_; }
  int vehicleindex() const { return vehicleindex_; }
  // The price of vehicle index i, 0 when the list has none for it.
  int priceOf(int index) const;
  // Whether vehicle index i (0 to 13) is owned; vehicle 0 always is.
  bool owns(int index) const;

 private:
  void applyFreeUnlocks();
  void applyEnvironmentLocks();
  void evaluateLock();
  void refreshLockDisplay();
  void advanceLoadingBar();
  void stepCarousel(int step);
  void showVehicle(int index);
  void showDisplayCopy(int index);
  void showStatsCard(int index);
  void refuse(GameObject* notice, std::string_view hideMethod);

  bool isLocked_ = false;
  int vehicleindex_ = 0;  // the arrows' carousel position
};

}  // namespace busline
