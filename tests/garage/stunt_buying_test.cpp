// Buying stunt cars with "TotalEarnig": the exact balance, the refusals and
// their notice, and Play in the frame of a purchase.
#include <string>

#include "stunt_garage_fixture.h"

namespace busline::test {
namespace {

// Purchases are checked against the store: "TotalEarnig" holds the money and "Bus1" to "Bus14" the
// ownership, while the garage counts cars from index 0. Prices come from the loaded garage, so a
// test that needs a balance relative to a price opens the scene first and writes the money
// afterwards. Handlers are called directly where a tap would be blocked or would let a frame pass.
class StuntBuying : public StuntGarage {
 protected:
  // Opens the carousel with `balance` and shows car index `index`.
  void showCarWith(int index, int balance) {
    store().setInt("TotalEarnig", balance);
    openCarousel();
    browseTo(index);
  }
  // Valid only after the garage is open; an index outside the price list throws instead of reading
  // past its end.
  int priceOf(int index) { return garage().GunsPrice.at(static_cast<size_t>(index)); }
};

TEST_F(StuntBuying, TheWholeBalanceBuysACarPricedAtItAndLeavesNothing) {
  store().setInt("TotalEarnig", 0);
  openCarousel();
  const int cost = priceOf(1);
  ASSERT_GT(cost, 0);
  // Balance equal to price is the boundary: a purchase that asked for more money than the price
  // would be refused here.
  store().setInt("TotalEarnig", cost);
  tap(right);
  EXPECT_TRUE(shown(buy));
  tap(buy);
  EXPECT_EQ(store().getInt("TotalEarnig"), 0);
  // Index 1 is car 2, hence the key "Bus2".
  EXPECT_EQ(store().getInt("Bus2"), 1);
  EXPECT_FALSE(shown(noCash));
  EXPECT_EQ(textOf(money), "$ 0");
  EXPECT_FALSE(shown(buy));
  EXPECT_FALSE(shown(lock));
  EXPECT_TRUE(shown(play));
}

// One refused purchase. The balance is given relative to the price, so the rows stay right when
// prices change: -1 is one dollar short, 500 is more than enough and leaves ownership as the only
// reason to refuse.
struct RefusalCase {
  const char* why;
  int index;
  int balanceOverPrice;  // the balance minus the car's price
  bool owned;
};

class RefusedPurchase : public StuntBuying, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPurchase, ShowsTheNoticeForTwoAndAHalfSecondsAndChangesNothing) {
  const RefusalCase& c = GetParam();
  // Ownership is stored before the scene loads, under the car's number: index 4 becomes "Bus5".
  if (c.owned) store().setInt("Bus" + std::to_string(c.index + 1), 1);
  store().setInt("TotalEarnig", 100000);
  openCarousel();
  browseTo(c.index);
  const int balance = priceOf(c.index) + c.balanceOverPrice;
  // The final balance can be written only now, because the price had to be read from the open
  // garage.
  store().setInt("TotalEarnig", balance);
  garage().BuyGuns();  // the buy button is hidden for owned cars; the handler must still refuse
  frame();
  EXPECT_TRUE(shown(noCash)) << c.why;
  EXPECT_EQ(store().getInt("TotalEarnig"), balance) << c.why;
  // Car 1 reads as owned even in the row that does not mark it, since opening the garage stores
  // "Bus1" as 1.
  EXPECT_EQ(store().getInt("Bus" + std::to_string(c.index + 1)), c.owned || c.index == 0 ? 1 : 0) << c.why;
  // The two runs add up to 2.55 s and enclose the 2.5 s limit: still shown at 2.4 s, gone shortly
  // after it.
  runSeconds(2.4f);
  EXPECT_TRUE(shown(noCash)) << c.why;
  runSeconds(0.15f);
  EXPECT_FALSE(shown(noCash)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Reasons, RefusedPurchase,
                         ::testing::Values(RefusalCase{"car 1 is never sold", 0, 500, false},
                                           RefusalCase{"already owned", 4, 500, true},
                                           RefusalCase{"one dollar short", 5, -1, false},
                                           RefusalCase{"last car, one dollar short", 13, -1, false}));

TEST_F(StuntBuying, PlayInTheFrameOfAPurchaseDoesNothingAndWorksAFrameLater) {
  showCarWith(2, 100000);
  // No frame passes between these two calls. The lock state follows a purchase only at the next
  // frame update, so Play still finds the car locked.
  garage().BuyGuns();
  garage().Play();
  EXPECT_FALSE(shown(weather));
  EXPECT_FALSE(store().hasKey("Select_Car"));
  frame();
  garage().Play();
  EXPECT_TRUE(shown(weather));
  EXPECT_FALSE(shown(carousel));
  EXPECT_EQ(store().getInt("Select_Car"), 2);
}

TEST_F(StuntBuying, PlayOnALockedCarDoesNothing) {
  showCarWith(3, 0);
  // Moves on from index 3 to index 4, which is also unowned with an empty balance.
  tap(right);
  garage().Play();
  EXPECT_FALSE(shown(weather));
  EXPECT_FALSE(store().hasKey("Select_Car"));
}

TEST_F(StuntBuying, ABoughtCarStaysBoughtInTheNextVisit) {
  showCarWith(1, 5000);
  tap(buy);
  // Loading the scene again drops its state, so what is checked below has to come from the store.
  open();
  EXPECT_EQ(store().getInt("Bus2"), 1);
  EXPECT_EQ(store().getInt("TotalEarnig"), 5000 - priceOf(1));
  EXPECT_EQ(textOf(money), "$ " + std::to_string(5000 - priceOf(1)));
}

TEST_F(StuntBuying, EveryCarAfterTheFirstHasAPriceAndPricesRise) {
  open();
  ASSERT_EQ(garage().GunsPrice.size(), 14u);
  EXPECT_EQ(garage().GunsPrice[0], 0);
  // Strictly rising from 0 also proves that each later car costs something.
  for (size_t i = 1; i < 14; ++i) EXPECT_GT(garage().GunsPrice[i], garage().GunsPrice[i - 1]) << i;
}

}  // namespace
}  // namespace busline::test
