// Buying a bus: the balance check, the two dialogs, Yes and No, select on a
// locked bus, and browsing kept still while a dialog is open.
#include "garage_fixture.h"

namespace busline::test {
namespace {

class Buying : public Garage {
 protected:
  // Opens the garage with `cash` and shows bus 2 (1500 coins).
  void openOnBusTwoWith(int cash) {
    store().setInt("UserCash", cash);
    open();
    tap(right);
  }
};

TEST_F(Buying, EqualCashOpensTheBuyDialogAndYesLeavesNothing) {
  openOnBusTwoWith(1500);
  tap(buy);
  EXPECT_TRUE(shown(buyDialog));
  EXPECT_FALSE(shown(noCashDialog));
  EXPECT_FALSE(shown(buy));
  EXPECT_FALSE(shown(lock));
  tap(buyDialog + "/Panel/YesButton");
  EXPECT_FALSE(shown(buyDialog));
  EXPECT_EQ(store().getInt("UserCash"), 0);
  EXPECT_EQ(store().getInt("Bus2Status"), 1);
  EXPECT_EQ(cashText(), "0");  // no blank after a purchase
  EXPECT_FALSE(shown(lock));
  EXPECT_FALSE(shown(buy));
  EXPECT_EQ(priceText(), "1500coins");  // kept until the next refresh
  tap(right);
  tap(left);
  EXPECT_EQ(priceText(), "");
}

// The info card beside the bus tells the same story as the lock and the buy button.
TEST_F(Buying, TheInfoCardSaysOwnedOnceTheBusIsBoughtAndInEveryLaterVisit) {
  openOnBusTwoWith(1500);
  const std::string cardPrice = "Canvas/busInfo6/Price";
  EXPECT_EQ(textOf(cardPrice), "Price: 1500 coins");
  tap(buy);
  tap(buyDialog + "/Panel/YesButton");
  EXPECT_EQ(textOf(cardPrice), "Owned");
  tap(right);
  tap(left);
  EXPECT_EQ(textOf(cardPrice), "Owned");
  EXPECT_EQ(textOf("Canvas/busInfo7/Price"), "Price: 3000 coins");
}

TEST_F(Buying, OneCoinLessOpensTheNotEnoughCashDialogInstead) {
  openOnBusTwoWith(1499);
  tap(buy);
  EXPECT_TRUE(shown(noCashDialog));
  EXPECT_FALSE(shown(buyDialog));
  tap(noCashDialog + "/Panel/OkButton");
  EXPECT_FALSE(shown(noCashDialog));
  EXPECT_TRUE(shown(buy));
  EXPECT_TRUE(shown(lock));
  EXPECT_EQ(store().getInt("UserCash"), 1499);
  EXPECT_EQ(store().getInt("Bus2Status"), 0);
}

TEST_F(Buying, NoClosesTheDialogAndBuysNothing) {
  openOnBusTwoWith(5000);
  tap(buy);
  tap(buyDialog + "/Panel/NoButton");
  EXPECT_FALSE(shown(buyDialog));
  EXPECT_TRUE(shown(buy));
  EXPECT_TRUE(shown(lock));
  EXPECT_EQ(store().getInt("UserCash"), 5000);
  EXPECT_FALSE(store().hasKey("Bus2Status"));
}

TEST_F(Buying, SelectOnALockedBusOpensTheSameDialogAsBuyWithASecondClick) {
  openOnBusTwoWith(100);
  const int before = clicks();
  tap(select);
  EXPECT_TRUE(shown(noCashDialog));
  EXPECT_EQ(clicks(), before + 2);
  EXPECT_FALSE(store().hasKey("SelectedBus"));
  EXPECT_FALSE(shown(readyPanel));
}

TEST_F(Buying, BrowsingStaysStillWhileADialogIsOpenSoYesBuysTheBusItOpenedFor) {
  openOnBusTwoWith(20000);
  tap(buy);
  frame();  // the arrows are shown again by the frame update, under the dialog
  EXPECT_TRUE(shown(right));
  tap(right);  // the dialog takes the tap
  garage().RightButtonClicked();  // and a call gets nowhere either
  garage().LeftButtonClicked();
  EXPECT_EQ(garage().currentBus(), 2);
  EXPECT_EQ(busesShown(), std::vector<int>{2});
  tap(buyDialog + "/Panel/YesButton");
  EXPECT_EQ(store().getInt("Bus2Status"), 1);
  EXPECT_FALSE(store().hasKey("Bus3Status"));
  EXPECT_EQ(store().getInt("UserCash"), 18500);
  tap(right);  // closed again: browsing works
  EXPECT_EQ(garage().currentBus(), 3);
}

TEST_F(Buying, TheNotEnoughCashDialogKeepsBrowsingStillToo) {
  openOnBusTwoWith(0);
  tap(buy);
  garage().RightButtonClicked();
  EXPECT_EQ(garage().currentBus(), 2);
  pressBackKey();  // the back key answers the dialog, not the screen
  EXPECT_FALSE(shown(noCashDialog));
  EXPECT_EQ(sceneName(), "BusSelection");
}

TEST_F(Buying, TheStuntVehicleKeysNeitherOpenNorChangeWithTheCityBuses) {
  store().setInt("Bus2", 1);  // the stunt garage's vehicle 2
  openOnBusTwoWith(1500);
  EXPECT_TRUE(shown(lock));
  EXPECT_EQ(priceText(), "1500coins");
  tap(buy);
  tap(buyDialog + "/Panel/YesButton");
  EXPECT_EQ(store().getInt("Bus2Status"), 1);
  EXPECT_EQ(store().getInt("Bus2"), 1);
  EXPECT_FALSE(store().hasKey("Bus3"));
}

TEST_F(Buying, CheatOwnsEveryBusAndDayRewardsWriteTheirKeys) {
  open();
  garage().Cheat();
  for (int bus = 1; bus <= 10; ++bus) EXPECT_EQ(store().getInt("Bus" + std::to_string(bus) + "Status"), 1) << bus;

  struct DayCase {
    void (BusSelectionScriptNew::*reward)();
    const char* key;
  };
  const DayCase buses[] = {{&BusSelectionScriptNew::Day1Reward, "Bus2Status"},
                           {&BusSelectionScriptNew::Day3Reward, "Bus3Status"},
                           {&BusSelectionScriptNew::Day5Reward, "Bus4Status"},
                           {&BusSelectionScriptNew::Day6Reward, "Bus5Status"},
                           {&BusSelectionScriptNew::Day7Reward, "Bus6Status"}};
  for (const DayCase& c : buses) {
    store().setInt(c.key, 0);
    (garage().*c.reward)();
    EXPECT_EQ(store().getInt(c.key), 1) << c.key;
  }
}

}  // namespace
}  // namespace busline::test
