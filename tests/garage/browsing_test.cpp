// Browsing the ten buses: one model and one card at a time, arrows hidden at
// the ends, no wrap-around, and the lock and price of locked buses.
#include "garage_fixture.h"

#include "platform/registry.h"
#include "platform/ui/image.h"

namespace busline::test {
namespace {

TEST_F(Garage, OpensOnBusOneWithTheLeftArrowHiddenAndABlankBeforeTheCash) {
  // Stops time beforehand, so the check after open() proves that the garage sets the scale back to
  // 1.
  engine->time().setTimeScale(0.0f);
  open();
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
  EXPECT_EQ(garage().currentBus(), 1);
  EXPECT_EQ(busesShown(), std::vector<int>{1});
  EXPECT_EQ(cardsShown(), std::vector<int>{1});
  EXPECT_FALSE(shown(left));
  EXPECT_TRUE(shown(right));
  EXPECT_EQ(cashText(), " 0");
  EXPECT_FALSE(shown(lock));
  EXPECT_FALSE(shown(buy));
  EXPECT_EQ(priceText(), "");
}

TEST_F(Garage, BrowsingToBusTenAndBackShowsExactlyOneBusAtEveryStep) {
  open();
  const int before = clicks();
  for (int bus = 2; bus <= 10; ++bus) {
    tap(right);
    EXPECT_EQ(busesShown(), std::vector<int>{bus});
    EXPECT_EQ(cardsShown(), std::vector<int>{bus});
    EXPECT_TRUE(shown(left)) << bus;
    // The arrow must go at bus 10 and not a step sooner, or the last bus could not be reached.
    EXPECT_EQ(shown(right), bus != 10) << bus;
  }
  for (int bus = 9; bus >= 1; --bus) {
    tap(left);
    EXPECT_EQ(busesShown(), std::vector<int>{bus});
    EXPECT_EQ(cardsShown(), std::vector<int>{bus});
    EXPECT_EQ(shown(left), bus != 1) << bus;
    EXPECT_TRUE(shown(right)) << bus;
  }
  // Nine taps to the right and nine to the left, with one click sound counted for each.
  EXPECT_EQ(clicks(), before + 18);
}

// SELECT greys while a locked bus is on show (a press still starts the buy
// flow) and takes its colour back on an owned one.
TEST_F(Garage, SelectIsDimmedOnALockedBus) {
  open();
  runSeconds(0.1f);
  // Taken from the scene rather than written here, so the button can be recoloured without
  // touching this test.
  const Color own = component<Image>(select).color;
  tap(right);
  runSeconds(0.1f);
  ASSERT_TRUE(shown(lock));
  const Color dimmed = component<Image>(select).color;
  // The button must lose over 40% of its green but none of its alpha: it is darkened, not faded
  // out.
  EXPECT_LT(dimmed.g, own.g * 0.6f);
  EXPECT_FLOAT_EQ(dimmed.a, own.a);
  tap(left);
  runSeconds(0.1f);
  EXPECT_EQ(component<Image>(select).color, own);
}

TEST_F(Garage, TheEndsDoNotWrapAround) {
  open();
  // Calls the handler directly, because the arrow is hidden at this end and so the limit has to
  // hold without it.
  garage().LeftButtonClicked();
  EXPECT_EQ(garage().currentBus(), 1);
  browseTo(10);
  garage().RightButtonClicked();
  EXPECT_EQ(garage().currentBus(), 10);
  EXPECT_EQ(busesShown(), std::vector<int>{10});
}

struct PriceCase {
  int bus;
  std::string text;
};

class LockedBusPrice : public Garage, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(LockedBusPrice, ShowsTheLockTheBuyButtonAndThePriceInCoins) {
  open();
  browseTo(GetParam().bus);
  EXPECT_TRUE(shown(lock));
  EXPECT_TRUE(shown(buy));
  EXPECT_EQ(priceText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Prices, LockedBusPrice,
                         ::testing::Values(PriceCase{2, "1500coins"}, PriceCase{5, "6500coins"},
                                           PriceCase{10, "21000coins"}));

TEST_F(Garage, APriceOf2500ReadsWithoutABlank) {
  open();
  // Index 0 holds the price of bus 2, as bus 1 is not for sale. The change shows because the label
  // is written when the bus comes on show.
  garage().busPrices[0] = 2500;
  tap(right);
  EXPECT_EQ(priceText(), "2500coins");
}

TEST_F(Garage, AnOwnedBusShowsNoLockAndNoPrice) {
  // Set before open(), so the garage starts with the bus owned. Bus 2 still shows its lock, as
  // each bus has its own key.
  store().setInt("Bus3Status", 1);
  open();
  browseTo(2);
  EXPECT_TRUE(shown(lock));
  tap(right);
  EXPECT_FALSE(shown(lock));
  EXPECT_FALSE(shown(buy));
  EXPECT_EQ(priceText(), "");
}

TEST_F(Garage, PricesLetAPlayerBuyBusTwoAfterAboutThreeLevels) {
  const ClassInfo* controller = Registry::instance().find("GameplayScript");
  if (!controller || !engine->scenes().indexOf("Level1")) GTEST_SKIP() << "no city level to earn cash in";
  load("Level1");
  // The level's script is found by its registered name and its field read the same way, so this
  // test needs none of its headers.
  Component* level = engine->scene().findObjectOfClass(*controller, true);
  ASSERT_NE(level, nullptr);
  int levelReward = 0;
  ASSERT_TRUE(controller->findField("LevelReward")->get(*level).toInt(levelReward));
  // Guards the division below, and the reward is copied out before open() loads another scene.
  ASSERT_GT(levelReward, 0);
  open();
  // Divides rounding up, since a part of a level earns nothing: at 1500 coins, a reward of 600
  // gives 2099 / 600 = 3 levels.
  const int levels = (garage().priceOf(2) + levelReward - 1) / levelReward;
  EXPECT_GE(levels, 2);
  EXPECT_LE(levels, 4);
  for (int bus = 3; bus <= 10; ++bus) EXPECT_GT(garage().priceOf(bus), garage().priceOf(bus - 1)) << bus;
}

}  // namespace
}  // namespace busline::test
