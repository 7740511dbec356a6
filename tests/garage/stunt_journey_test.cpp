// The whole way from the main menu to a stunt course: the stunts button, a
// car bought with the stunt money in the store, Play, the sunny weather and
// its first course, and the stunt play scene started with that car.
#include "stunt_garage_fixture.h"

namespace busline::test {
namespace {

TEST_F(StuntGarage, FromTheMainMenuToTheFirstSunnyCourseWithABoughtCar) {
  addStuntPlayStandIn();
  store().setInt("FPCheck", 1);
  load("MainMenu");
  tap("Canvas/MainMenuButtons/StuntsButton");
  ASSERT_TRUE(runUntilScene("LEVEL", 1.0f));
  frame();
  const int price = garage().GunsPrice.at(1);
  store().setInt("TotalEarnig", price);
  tap(menuPlay);
  tap(right);
  tap(buy);
  EXPECT_EQ(store().getInt("TotalEarnig"), 0);
  EXPECT_EQ(store().getInt("Bus2"), 1);
  tap(play);
  EXPECT_EQ(store().getInt("Select_Car"), 1);
  tap(environments[0]);
  tap(course(0, 0));
  tap(listPanels[0] + "/PlayButton");
  EXPECT_EQ(store().getInt("MyMode"), 0);
  EXPECT_EQ(store().getInt("Current_StuntRamp"), 0);
  EXPECT_TRUE(shown(loading));
  ASSERT_TRUE(runUntilScene("GamePlay", 2.0f));
  EXPECT_EQ(store().getInt("Select_Car"), 1) << "the stunt play scene drives car 2";
}

TEST_F(StuntGarage, TheBackKeyWalksBackToTheMainMenuAlsoWithAPanelUp) {
  store().setInt("Locksunny", 10);
  openWeather();
  tap(environments[2]);
  ASSERT_TRUE(shown(listPanels[2]));
  pressBackKey();
  EXPECT_TRUE(shown(weather));
  EXPECT_FALSE(shown(listPanels[2]));
  pressBackKey();
  EXPECT_TRUE(shown(carousel));
  tap(shop + "/CarsButton");
  pressBackKey();  // the open panel first
  EXPECT_FALSE(shown(carList));
  EXPECT_TRUE(shown(carousel));
  pressBackKey();
  EXPECT_TRUE(shown(menu));
  tap(exitButton);
  pressBackKey();  // the exit question's No
  EXPECT_FALSE(shown(exitPanel));
  EXPECT_TRUE(shown(menu));
  EXPECT_FALSE(engine->device().quitRequested());
  pressBackKey();
  EXPECT_TRUE(runUntilScene("MainMenu", 1.0f));
}

}  // namespace
}  // namespace busline::test
