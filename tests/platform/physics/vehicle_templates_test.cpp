// Every vehicle template loads into a working vehicle, and every city bus
// meets the driving goals: 0-50 km/h in 8 to 12 s, a speed limit of 70 to
// 100 km/h, stopped from 50 km/h within 25 m, upright in a full-lock turn at
// 40 km/h, and no creep at rest. A bus's steering is calm at town speed while
// its tightest corner at a crawl stays as the routes were laid out for.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "vehicle_modules.h"
#include "vehicle_trials.h"

namespace busline::trials {
namespace {

std::string templateName(const char* kind, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "vehicles/%s%02d", kind, number);
  return name;
}

TrialOptions quickTrials() {
  TrialOptions options;
  options.topSpeed = false;  // the speed limit is checked instead of a two-minute run
  options.install = installVehicleModules;
  return options;
}

class CityBus : public ::testing::TestWithParam<int> {};

TEST_P(CityBus, MeetsTheDrivingGoals) {
  const VehicleFigures f = runTrials(BUSLINE_ASSET_DIR, templateName("bus", GetParam()), quickTrials());
  EXPECT_GE(f.wheels, 4);
  EXPECT_GE(f.timeTo50, 8.0f);
  EXPECT_LE(f.timeTo50, 12.0f);
  EXPECT_GE(f.speedLimit, 70.0f);
  EXPECT_LE(f.speedLimit, 100.0f);
  EXPECT_GT(f.stopFrom50, 5.0f);
  EXPECT_LE(f.stopFrom50, 25.0f);
  EXPECT_TRUE(f.lockUpright) << "leaned " << f.lockRoll << " degrees";
  EXPECT_NEAR(f.lockSpeed, 40.0f, 3.0f) << "the turn was held at 40 km/h";
  EXPECT_LT(f.creep, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Buses, CityBus, ::testing::Range(1, 11));

// Radius (m) of each bus's full-lock turn at 8 km/h when the routes were laid out.
constexpr float kCrawlRadiusOfTheRoutes[] = {7.68f, 8.75f, 9.67f, 10.53f, 11.21f, 11.92f, 12.65f, 13.41f, 14.42f, 15.23f};

TEST(CityBuses, SteerCalmlyAtTownSpeedAndKeepTheirTightestCorner) {
  for (int i = 1; i <= 10; ++i) {
    const VehicleFigures f = runTrials(BUSLINE_ASSET_DIR, templateName("bus", i), quickTrials());
    EXPECT_GT(f.crawlRadius, 3.0f) << i;
    EXPECT_LE(f.crawlRadius, kCrawlRadiusOfTheRoutes[i - 1] + 0.15f) << "bus " << i << " turns wider at a crawl";
    // A quarter turn of the wheel at 30 km/h for 1.5 s: less than half a lane.
    EXPECT_LT(f.townSideStep, 1.5f) << i;
    EXPECT_GT(f.townSideStep, 0.3f) << i << " still turns";
  }
}

TEST(CityBuses, BusOneIsTheSmallestAndSlowest) {
  const VehicleFigures first = runTrials(BUSLINE_ASSET_DIR, templateName("bus", 1), quickTrials());
  for (int i = 2; i <= 10; ++i) {
    const VehicleFigures other = runTrials(BUSLINE_ASSET_DIR, templateName("bus", i), quickTrials());
    EXPECT_LT(first.mass, other.mass) << i;
    EXPECT_LT(first.speedLimit, other.speedLimit) << i;
  }
}

class StuntVehicle : public ::testing::TestWithParam<int> {};

TEST_P(StuntVehicle, IsLighterAndQuickerThanAnyBusAndStaysUpright) {
  const VehicleFigures f = runTrials(BUSLINE_ASSET_DIR, templateName("stunt", GetParam()), quickTrials());
  EXPECT_GE(f.wheels, 4);
  EXPECT_LT(f.mass, 6000.0f);
  EXPECT_LT(f.timeTo50, 8.0f);
  EXPECT_GT(f.speedLimit, 100.0f);
  EXPECT_TRUE(f.lockUpright) << "leaned " << f.lockRoll << " degrees";
  EXPECT_LT(f.creep, 0.01f);
  // Stunt cars keep their quick steering.
  EXPECT_GT(f.townSideStep, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Stunts, StuntVehicle, ::testing::Range(1, 15));

}  // namespace
}  // namespace busline::trials
