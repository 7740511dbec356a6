#pragma once
// BusSelectionScriptNew: the bus garage ("BusSelection"). The player browses
// ten buses one at a time (model and info card), buys locked ones with cash
// ("UserCash"), earns cash with a rewarded video, selects an owned bus and
// starts the chosen level. Bus 1 is always owned; bus n (2 to 10) is owned
// once "Bus" + n + "Status" holds 1 and costs busPrices[n - 2].
//
// While the buy or the not-enough-cash dialog is open the browse arrows do
// nothing, so Yes always buys the bus the dialog was opened for.

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "state/statics.h"

namespace busline {

template <class T>
class ClassBuilder;
class Slider;
class Text;

class BusSelectionScriptNew : public Component, public BusSelectionScriptNewStatics<BusSelectionScriptNew> {
 public:
  static void describe(ClassBuilder<BusSelectionScriptNew>& c);

  static constexpr int kBusCount = 10;
  static constexpr int kVideoReward = 500;
  static constexpr float kLevelStartDelaySeconds = 2.0f;

  Ref<Text> cashText;
  Ref<GameObject> BuyButton;
  Ref<GameObject> Locked;
  std::vector<int> busPrices;  // bus n costs element n - 2
  Ref<Text> BusPriceText;
  Ref<GameObject> BuyDialog;
  Ref<GameObject> NotEnoughCashDialog;
  Ref<GameObject> ReadyPanel;
  Ref<GameObject> WatchVideo;
  Ref<GameObject> leftButton;
  Ref<GameObject> rightButton;
  // Showcase models of buses 1 to 10.
  Ref<GameObject> Bus5, Bus6, Bus7, Bus8, Bus9, Bus10, Bus11, Bus12, Bus13, Bus14;
  // Info cards of buses 1 to 10.
  Ref<GameObject> busInfo5, busInfo6, busInfo7, busInfo8, busInfo9, busInfo10, busInfo11, busInfo12, busInfo13,
      busInfo14;
  Ref<GameObject> loading;
  Ref<Slider> slider;

  void awake() override;
  void start() override;
  void update() override;

  // --- browsing ----------------------------------------------------------------
  void LeftButtonClicked();
  void RightButtonClicked();
  // --- buying ------------------------------------------------------------------
  void BuyButtonClicked();
  void YesButtonClickedBuyDialog();
  void NoButtonClickedBuyDialog();
  void OkButtonNotEnoughCash();
  // --- choosing and leaving ------------------------------------------------------
  void SelectButtonClicked();
  void ReadyPanelFalse();
  void loadGamaplay();
  void BackButtonClicked();
  // --- cash and rewards ------------------------------------------------------------
  void VideoButtonClicked();
  void WatchVideoClick();
  void showAdd();
  void GiveReward();
  void Day1Reward();
  void Day2Reward();
  void Day3Reward();
  void Day4Reward();
  void Day5Reward();
  void Day6Reward();
  void Day7Reward();
  void Cheat();

  // --- helpers the handlers share ------------------------------------------------------
  void HideAllBuses();
  void HideAllInfo();
  void BusStatus(int busNumber);
  void HideLockAndResetPrice();
  void HideLockedButtons();
  void ShowLockedButtons();

  int currentBus() const { return currentBus_; }
  int currentlevel() const { return currentlevel_; }
  // The price of bus n (2 to 10), 0 for bus 1 or a bus without a price.
  int priceOf(int busNumber) const;

 private:
  std::array<const Ref<GameObject>*, kBusCount> models() const;
  std::array<const Ref<GameObject>*, kBusCount> infoCards() const;
  void showBus(int busNumber);
  // The price line of the bus's info card: its price while it is for sale.
  void showCardPrice(int busNumber);
  bool busDialogOpen() const;
  void setCashText(const std::string& text);
  void click();

  int currentBus_ = 1;
  int currentlevel_ = 0;
  bool starting_ = false;  // continue pressed: the level is on its way
};

}  // namespace busline
