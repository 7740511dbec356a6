// The stunt garage's weather choice and its locks, the side panels, the
// loading bar, the store links and the exit confirmation.
#include <string>

#include "platform/ui/slider.h"
#include "platform/ui/ui_layout.h"
#include "state/game_settings.h"
#include "stunt_garage_fixture.h"

namespace busline::test {
namespace {

// The tests around the carousel cover the weather choice, the side panels, the loading bar, the
// links and the exit question. For each they check both what opens and what gives way to it, since
// a panel here hides the screen or the shop behind it and must bring it back on closing. Sunny
// progress is the only input to the weather locks. Notices and the loading bar are followed by
// running game time past their end.
struct WeatherCase {
  int locksunny;
  bool rainyOpen;
  bool snowOpen;
};

// Each row tries all three environments in one visit, so an open one must be left again before the
// next is tapped.
class WeatherLocks : public StuntGarage, public ::testing::WithParamInterface<WeatherCase> {};

// One rule on both screens: rainy after five sunny courses, snow after ten.
TEST_P(WeatherLocks, TheLockImagesAndTheChoiceFollowSunnyProgress) {
  const WeatherCase& c = GetParam();
  store().setInt("Locksunny", c.locksunny);
  // With 8 this key would stand between the two limits; rows such as 0 or 10 fail if it still had
  // a say.
  store().setInt("SunnyLocks", 8);  // no longer decides anything
  openWeather();
  EXPECT_FALSE(shown(envLocks[0]));
  EXPECT_EQ(shown(envLocks[1]), !c.rainyOpen) << c.locksunny;
  EXPECT_EQ(shown(envLocks[2]), !c.snowOpen) << c.locksunny;
  const bool open[] = {true, c.rainyOpen, c.snowOpen};
  for (int environment = 0; environment < 3; ++environment) {
    // 7 belongs to no environment. It is written before each tap, so a refused choice is
    // recognised by the value being untouched.
    store().setInt("MyMode", 7);
    tap(environments[static_cast<size_t>(environment)]);
    EXPECT_EQ(shown(listPanels[static_cast<size_t>(environment)]), open[environment]) << environment;
    EXPECT_EQ(store().getInt("MyMode"), open[environment] ? environment : 7) << environment;
    EXPECT_EQ(shown(weather), !open[environment]) << environment;
    EXPECT_EQ(shown(lockNotice), !open[environment]) << environment;
    if (open[environment]) {
      tap(listPanels[static_cast<size_t>(environment)] + "/BackButton");
      EXPECT_TRUE(shown(weather));
    }
    // Long enough for the notice to go, so the next round starts without a leftover one.
    runSeconds(2.6f);
    EXPECT_FALSE(shown(lockNotice));
  }
}

// The pairs 4 and 5, and 9 and 10, sit directly on either side of the limits; 0 and 29 are the
// ends of the progress range.
INSTANTIATE_TEST_SUITE_P(SunnyProgress, WeatherLocks,
                         ::testing::Values(WeatherCase{0, false, false}, WeatherCase{4, false, false},
                                           WeatherCase{5, true, false}, WeatherCase{9, true, false},
                                           WeatherCase{10, true, true}, WeatherCase{29, true, true}));

TEST_F(StuntGarage, AClosedWeatherSaysHowManySunnyCoursesAreStillToGo) {
  // The text counts what is left: 5 - 3 = 2 for rainy and 10 - 3 = 7 for snow.
  store().setInt("Locksunny", 3);
  openWeather();
  tap(environments[1]);
  EXPECT_EQ(textOf(lockNotice + "/Text"), "Finish 2 more sunny courses to open the rainy tracks.");
  tap(environments[2]);
  EXPECT_EQ(textOf(lockNotice + "/Text"), "Finish 7 more sunny courses to open the snow tracks.");
}

TEST_F(StuntGarage, SelectModeThreeStoresItHidesTheChoiceAndShowsNoList) {
  openWeather();
  // No button of the weather choice gives 3, so the handler is called directly. The value is
  // stored like the others but has no list panel to open.
  garage().SelectMode(3);
  frame();
  EXPECT_EQ(store().getInt("MyMode"), 3);
  EXPECT_FALSE(shown(weather));
  for (const auto& panel : listPanels) EXPECT_FALSE(shown(panel)) << panel;
}

// The refusal is read over the empty floor, not over the card, the price, BUY or the car numbers.
TEST_F(StuntGarage, TheNotEnoughMoneyNoticeCoversNoControlOrText) {
  store().setInt("TotalEarnig", 10);
  openCarousel();
  browseTo(1);
  tap(carousel + "/Shop/BuyButton");
  ASSERT_TRUE(shown(noCash));
  // Takes the rectangles from the real layout at the current screen size, so the check follows
  // changes made in the scene data.
  const auto bounds = [this](const std::string& path) {
    return ui::placeElement(object(path), ui::currentScreen()).screenBounds();
  };
  const auto notice = bounds(noCash);
  for (const char* other : {"/Spec02", "/Shop/Price", "/Shop/BuyButton", "/Shop/Lock", "/Picker", "/LeftButton", "/RightButton"}) {
    const auto overlap = notice.intersection(bounds(carousel + other));
    // Two rectangles are apart when their intersection has no width or no height; merely touching
    // edges pass.
    EXPECT_TRUE(overlap.size().x <= 0.0f || overlap.size().y <= 0.0f) << other;
  }
}

TEST_F(StuntGarage, WeatherBackReturnsToTheCarousel) {
  openWeather();
  tap(weatherBack);
  EXPECT_FALSE(shown(weather));
  EXPECT_TRUE(shown(carousel));
  // Play must be on show again, which means the shop controls came back with the carousel.
  EXPECT_TRUE(shown(play));
}

TEST_F(StuntGarage, TheRankAndCarListPanelsOpenOverTheShopAndCloseBackToIt) {
  store().setInt("Locksunny", 6);
  store().setInt("TotalEarnig", 1200);
  openCarousel();
  tap(shop + "/RankButton");
  EXPECT_TRUE(shown(rankPanel));
  EXPECT_FALSE(shown(shop));
  EXPECT_EQ(textOf(rankPanel + "/Panel/Sunny/Value"), "6");
  EXPECT_EQ(textOf(rankPanel + "/Panel/Money/Value"), "$ 1200");
  // One panel is closed with the back key and the other with its own button; both ways have to
  // bring the shop back.
  pressBackKey();
  EXPECT_FALSE(shown(rankPanel));
  EXPECT_TRUE(shown(shop));
  tap(shop + "/CarsButton");
  EXPECT_TRUE(shown(carList));
  EXPECT_FALSE(shown(shop));
  tap(carList + "/Panel/CloseButton");
  EXPECT_FALSE(shown(carList));
  EXPECT_TRUE(shown(shop));
  EXPECT_TRUE(shown("StuntVehicles"));
}

TEST_F(StuntGarage, TheLoadingBarFillsInTenSecondsAndStopsFull) {
  open();
  // Called directly, so the bar runs alone and no scene change interrupts its ten seconds.
  garage().Loading();
  EXPECT_TRUE(shown(loading));
  EXPECT_FALSE(shown(shop));
  runSeconds(5.0f);
  const auto& bar = component<Slider>(loading + "/Slider");
  EXPECT_NEAR(bar.value(), 0.5f, 0.01f);
  // The expected text is worked out from the bar's actual value, which may lie slightly off 0.5
  // after a run of whole frames. Text and bar must agree by rounding to the nearest percent.
  EXPECT_EQ(textOf(loading + "/Percent"), std::to_string(static_cast<int>(std::lround(bar.value() * 100.0f))) + "%");
  // Eleven seconds in all, one more than the bar needs, so a value running beyond 1 would be
  // noticed.
  runSeconds(6.0f);
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  EXPECT_EQ(textOf(loading + "/Percent"), "100%");
}

TEST_F(StuntGarage, TheStoreLinksOpenTheMainMenusAddresses) {
  open();
  // The addresses are read from the game settings and not repeated here, so the test checks which
  // setting a button uses.
  const struct {
    const char* button;
    std::string address;
  } links[] = {{"RateButton", gameSettings().storePage},
               {"MoreButton", gameSettings().makerPage},
               {"PrivacyButton", gameSettings().privacyPolicy}};
  for (const auto& link : links) {
    const int before = clicks();
    tap(menu + "/" + link.button);
    EXPECT_EQ(engine->device().lastOpenedUrl(), link.address) << link.button;
    EXPECT_EQ(clicks(), before + 1) << link.button;
  }
}

TEST_F(StuntGarage, ExitAsksFirstAndNoReturnsToTheMenu) {
  open();
  tap(exitButton);
  EXPECT_TRUE(shown(exitPanel));
  EXPECT_FALSE(shown(menu));
  // Stops time to show that No also restores normal speed, besides closing the question.
  engine->time().setTimeScale(0.0f);
  tap(exitPanel + "/Panel/NoButton");
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
  EXPECT_FALSE(shown(exitPanel));
  EXPECT_TRUE(shown(menu));
  EXPECT_FALSE(engine->device().quitRequested());
  // The question is asked a second time in the same visit, so answering No must have left the exit
  // button working.
  tap(exitButton);
  tap(exitPanel + "/Panel/YesButton");
  EXPECT_TRUE(engine->device().quitRequested());
}

TEST_F(StuntGarage, CarouselBackPlaysTheBackSound) {
  openCarousel();
  const int before = clicks();
  tap(carouselBack);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(shown(menu));
}

}  // namespace
}  // namespace busline::test
