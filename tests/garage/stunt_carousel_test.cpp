// The stunt garage's menu and carousel: the free cars, the display copy, card
// and price of the car on show, the arrows' ends and the direct pick.
#include <string>

#include "platform/object.h"
#include "platform/scene.h"
#include "stunt_garage_fixture.h"

namespace busline::test {
namespace {

// These tests drive the menu and the carousel of the stunt garage and read back what is on show.
// Two positions matter: the arrows' own place, read by vehicleindex(), and activeObjectIdx, the
// car on display, which a direct pick can move alone. Both count from 0, while object names and
// ownership keys count from 1. A change of car replaces the display copy, the card and the price,
// and the lock display follows at the next frame update. A tap lets that update happen; a direct
// handler call does not.
TEST_F(StuntGarage, OpensOnTheMenuWithCarOneOnTheTurntableAndTheMoneyShown) {
  store().setInt("TotalEarnig", 2750);
  // Stopped time, as a paused scene might leave it, so the check below proves that opening the
  // garage restores normal speed.
  engine->time().setTimeScale(0.0f);
  open();
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
  EXPECT_TRUE(engine->device().screenNeverSleeps());
  EXPECT_TRUE(shown(menu));
  EXPECT_FALSE(shown(carousel));
  EXPECT_EQ(textOf(money), "$ 2750");
  EXPECT_EQ(carOnShow(), "Car01");
  // The static pointer must refer to the instance of the scene just loaded.
  EXPECT_EQ(MyCarSelection::ins_Gun.get(), &garage());
  EXPECT_EQ(store().getInt("Bus1"), 1);
  EXPECT_FALSE(garage().isLocked());
}

TEST_F(StuntGarage, TheDisplayCopyStandsOnTheTurntableAndTurns) {
  open();
  const GameObject& place = object("CarPosition");
  const GameObject* car = garage().ActiveCar.get();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->activeInHierarchy());
  // Compared with a small tolerance, because positions are floating-point results.
  EXPECT_NEAR(glm::distance(car->position(), place.position()), 0.0f, 1e-4f);
  const float before = car->eulerAngles().y;
  runSeconds(1.0f);
  // Either direction of turning passes, as long as the angle differs by more than 20 degrees after
  // one second.
  EXPECT_GT(std::abs(car->eulerAngles().y - before), 20.0f);
  EXPECT_FALSE(shown("StuntVehicles/Car01"));  // the template itself stays hidden
}

struct FreeUnlockCase {
  int locksunny;
  int lastFree;  // cars 2 to lastFree come for free; 1 for none
};

// Each row loads the garage with one progress value and checks all fourteen cars, so a car given
// too early fails as surely as one missing.
class FreeUnlocks : public StuntGarage, public ::testing::WithParamInterface<FreeUnlockCase> {};

TEST_P(FreeUnlocks, SunnyProgressGivesCarsUpToItsThreshold) {
  store().setInt("Locksunny", GetParam().locksunny);
  open();
  // Car 1 is within every row's range, because lastFree is at least 1.
  for (int car = 1; car <= 14; ++car) {
    EXPECT_EQ(store().getInt("Bus" + std::to_string(car)), car <= GetParam().lastFree ? 1 : 0)
        << "car " << car << " at Locksunny " << GetParam().locksunny;
  }
}

// The rows sit on both sides of a threshold: 2 gives nothing and 3 gives car 2; 19 stops at car 7
// and 20 adds car 8. With 99 the result is still car 11, so cars 12 to 14 are never free.
INSTANTIATE_TEST_SUITE_P(Thresholds, FreeUnlocks,
                         ::testing::Values(FreeUnlockCase{0, 1}, FreeUnlockCase{2, 1}, FreeUnlockCase{3, 2},
                                           FreeUnlockCase{19, 7}, FreeUnlockCase{20, 8}, FreeUnlockCase{29, 11},
                                           FreeUnlockCase{99, 11}));

TEST_F(StuntGarage, AFreeCarStaysOwnedWhenProgressReadsLowerLater) {
  // Locksunny is left unset and reads as 0, which alone would not give car 5. Opening may add
  // ownership but must not take it away.
  store().setInt("Bus5", 1);
  open();
  EXPECT_EQ(store().getInt("Bus5"), 1);
}

TEST_F(StuntGarage, MenuPlayOpensTheCarouselAndBackReturnsToTheMenu) {
  openCarousel();
  EXPECT_TRUE(shown(carousel));
  EXPECT_FALSE(shown(menu));
  // The card list holds indices, so 0 stands for Spec01, and comparing the whole list also rules
  // out a second card.
  EXPECT_EQ(cardsShown(), std::vector<int>{0});
  EXPECT_FALSE(interactable(left));
  EXPECT_TRUE(interactable(right));
  tap(carouselBack);
  EXPECT_FALSE(shown(carousel));
  EXPECT_TRUE(shown(menu));
}

TEST_F(StuntGarage, EachArrowStepShowsOneCarItsCardAndPrice) {
  openCarousel();
  for (int index = 1; index < 14; ++index) {
    tap(right);
    char name[16];
    // Index 1 gives "Car02", while the "Bike" key below stores the index 1 itself.
    std::snprintf(name, sizeof name, "Car%02d", index + 1);
    EXPECT_EQ(carOnShow(), name);
    EXPECT_EQ(cardsShown(), std::vector<int>{index});
    EXPECT_EQ(textOf(price), "$" + std::to_string(garage().GunsPrice.at(static_cast<size_t>(index))));
    EXPECT_EQ(store().getInt("Bike"), index);
  }
  // One display copy at a time: the old ones are gone.
  int copies = 0;
  // Display copies have no parent and keep a template's five-character name such as "Car07". The
  // length leaves out "CarPosition", and the parent test leaves out the templates under
  // StuntVehicles.
  engine->scene().forEachObject([&](GameObject& o) {
    if (o.name().size() == 5 && o.name().rfind("Car", 0) == 0 && o.parent() == nullptr) ++copies;
    return true;
  });
  EXPECT_EQ(copies, 1);
}

TEST_F(StuntGarage, TheLastCarKeepsShowingAndTheRightArrowStopsWorking) {
  openCarousel();
  browseTo(13);
  EXPECT_FALSE(interactable(right));
  EXPECT_TRUE(interactable(left));
  // Calls the handler past the disabled arrow: the handler must hold at the end by itself, without
  // running beyond index 13 or wrapping to the first car.
  garage().NextVehicle();
  frame();
  EXPECT_EQ(MyCarSelection::activeObjectIdx, 13);
  EXPECT_EQ(garage().vehicleindex(), 13);
  EXPECT_EQ(carOnShow(), "Car14");
  tap(right);  // not interactable: nothing happens
  EXPECT_EQ(carOnShow(), "Car14");
}

TEST_F(StuntGarage, TheFirstCarKeepsShowingAndTheLeftArrowStopsWorking) {
  openCarousel();
  tap(right);
  tap(left);
  EXPECT_FALSE(interactable(left));
  EXPECT_TRUE(interactable(right));
  // The same check at the other end, where a step back must neither reach -1 nor wrap to the last
  // car.
  garage().PreviousVehicle();
  frame();
  EXPECT_EQ(MyCarSelection::activeObjectIdx, 0);
  EXPECT_EQ(garage().vehicleindex(), 0);
  EXPECT_EQ(carOnShow(), "Car01");
  EXPECT_EQ(cardsShown(), std::vector<int>{0});
}

TEST_F(StuntGarage, ADirectPickLeavesTheArrowsWhereTheyWere) {
  openCarousel();
  tap(right);
  tap(right);  // the arrows are at car index 2
  // Pick10 shows index 9, but the arrows stay at index 2.
  tap(carousel + "/Picker/Pick10");
  EXPECT_EQ(MyCarSelection::activeObjectIdx, 9);
  EXPECT_EQ(carOnShow(), "Car10");
  EXPECT_EQ(cardsShown(), std::vector<int>{9});
  EXPECT_EQ(store().getInt("Bike"), 9);
  EXPECT_EQ(garage().vehicleindex(), 2);
  tap(right);  // goes on from the arrows' own place
  // The step counts from the arrows' place: 2 + 1 gives 3, Car04, and not the car after the picked
  // one.
  EXPECT_EQ(MyCarSelection::activeObjectIdx, 3);
  EXPECT_EQ(carOnShow(), "Car04");
}

TEST_F(StuntGarage, TheLockDisplayFollowsTheCarOnShowOneFrameLater) {
  store().setInt("Bus3", 1);
  openCarousel();
  EXPECT_TRUE(shown(play));
  EXPECT_FALSE(shown(buy));
  // Called directly so that no frame passes; a tap would already include the update this test
  // wants to see missing.
  garage().NextVehicle();  // car 2: locked
  EXPECT_TRUE(shown(play)) << "the display changes at the next frame update";
  frame();
  EXPECT_TRUE(shown(lock));
  EXPECT_TRUE(shown(buy));
  EXPECT_FALSE(shown(play));
  tap(right);  // car 3: owned
  EXPECT_FALSE(shown(lock));
  EXPECT_FALSE(shown(buy));
  EXPECT_TRUE(shown(play));
}

}  // namespace
}  // namespace busline::test
