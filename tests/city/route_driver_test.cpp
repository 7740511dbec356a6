/*
 * Checks the route following on plain coordinates, without a scene. One function cuts a route down
 * to the stretch between the bus and its target; the driver then turns position, heading and speed
 * into a steering and a race demand. Positive steering is to the right, and a negative race demand
 * brakes.
 */
#include <gtest/gtest.h>

#include "city/route_driver.h"

namespace busline {
namespace {

// At z = 12 the bus is already past the route's first point, so that point is dropped and the next
// one is z = 20.
TEST(RouteTowards, RunsFromTheBusAlongTheRouteToTheTarget) {
  const std::vector<Vec3> route{{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {20, 0, 40}, {40, 0, 40}};
  const auto path = routeTowards(route, {0.5f, 0, 12}, {30, 0, 40});
  ASSERT_EQ(path.size(), 5u);
  EXPECT_EQ(path[1], Vec3(0, 0, 20));
  EXPECT_EQ(path[2], Vec3(0, 0, 40));
  EXPECT_EQ(path[3], Vec3(20, 0, 40));
  EXPECT_EQ(path[4], Vec3(30, 0, 40));  // the target, short of the route's next point at 40
}

TEST(RouteTowards, ATargetOnARoutePointIsReachedOnce) {
  const std::vector<Vec3> route{{0, 0, 0}, {0, 0, 20}, {4, 0, 40}, {0, 0, 60}};
  // A size of 3 rules out the target appearing twice, and also the route point at z = 60 behind
  // it.
  const auto path = routeTowards(route, {0, 0, 1}, {4, 0, 40});
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path.back(), Vec3(4, 0, 40));
}

TEST(RouteDriver, SteersTowardsAPointOnItsRightAndSlowsForTheEnd) {
  // Two units before the corner the heading is still +z while the route goes on towards +x, which
  // is to the right.
  RouteDriver driver({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
  const DriveDemand turning = driver.demand({0, 0, 8}, {0, 0, 1}, 4.0f);
  EXPECT_GT(turning.steer, 0.2f);
  RouteDriver straight({{0, 0, 0}, {0, 0, 200}});
  EXPECT_NEAR(straight.demand({0, 0, 1}, {0, 0, 1}, 0.0f).steer, 0.0f, 1e-3f);
  EXPECT_GT(straight.demand({0, 0, 1}, {0, 0, 1}, 0.0f).race, 0.9f);
  // Close to the end at speed: brake.
  EXPECT_LT(straight.demand({0, 0, 197}, {0, 0, 1}, 8.0f).race, 0.0f);
  // What remains follows from the last demand: 200 - 197 leaves about 3.
  EXPECT_LT(straight.remaining(), 3.5f);
}

TEST(RouteDriver, StopsAtTheEnd) {
  RouteDriver driver({{0, 0, 0}, {0, 0, 50}});
  // Being 0.2 short counts as arrived: full braking while the bus still rolls, nothing once it
  // stands.
  const DriveDemand rolling = driver.demand({0, 0, 49.8f}, {0, 0, 1}, 0.5f);
  EXPECT_EQ(rolling.race, -1.0f);
  const DriveDemand stood = driver.demand({0, 0, 49.8f}, {0, 0, 1}, 0.0f);
  EXPECT_EQ(stood.race, 0.0f);
}

}  // namespace
}  // namespace busline
