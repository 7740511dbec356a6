// Every city level of the build list loads, and its route as the scene holds it
// is one a bus can drive: it starts where the buses stand, passes through every
// checkpoint and into every stop's bay, and runs through no building of the city.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "city/drive_commands.h"
#include "city/gameplay_script.h"
#include "city/route_waypoints.h"
#include "city_fixture.h"
#include "platform/physics/primitive_colliders.h"

namespace busline::test {
namespace {

constexpr float kBusHalfWidth = 1.25f;

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

float distanceToRoute(const std::vector<Vec3>& route, Vec3 p) {
  float best = 1e9f;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const Vec2 a(route[i].x, route[i].z), b(route[i + 1].x, route[i + 1].z), q(p.x, p.z);
    const Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 1e-6f ? std::clamp(glm::dot(q - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, glm::length(a + ab * t - q));
  }
  return best;
}

// Points every metre along the route.
std::vector<Vec3> samples(const std::vector<Vec3>& route) {
  std::vector<Vec3> out;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const float length = flatDistance(route[i], route[i + 1]);
    for (float s = 0.0f; s < length; s += 1.0f) out.push_back(route[i] + (route[i + 1] - route[i]) * (s / length));
  }
  return out;
}

void collectBuildings(GameObject& object, std::vector<GameObject*>& out) {
  if (object.getComponent<BoxCollider>() && !object.getComponent<BoxCollider>()->isTrigger()) out.push_back(&object);
  for (size_t i = 0; i < object.childCount(); ++i) collectBuildings(*object.child(i), out);
}

// What ends a level: the final stop, or the episode on foot that takes its place (the
// traffic fine behind the car parked in a stop's bay, the hotel's valet in its garage).
const char* const kLevelEnds[] = {"FinalStop", "FineStop", "ValetBay"};

class CareerLevel : public CityFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CareerLevel, LoadsWithARouteABusCanDrive) {
  const int number = GetParam();
  load("Level" + std::to_string(number));
  auto* waypoints = scene().findObjectOfType<RouteWaypoints>(true);
  ASSERT_NE(waypoints, nullptr);
  const std::vector<Vec3> route = waypoints->positions();
  ASSERT_GE(route.size(), 10u);
  EXPECT_LT(flatDistance(at("Cars").position(), route.front()), 0.5f);

  GameObject& objectives = at("Objectives");
  ASSERT_GE(objectives.childCount(), 2u);
  GameObject& end = *objectives.child(objectives.childCount() - 1);
  EXPECT_TRUE(std::find(std::begin(kLevelEnds), std::end(kLevelEnds), end.name()) != std::end(kLevelEnds))
      << end.name();
  EXPECT_LT(flatDistance(route.back(), end.position()), 0.5f) << "the route ends at " << end.name();
  if (end.name() == "ValetBay") {
    EXPECT_EQ(objectives.child(objectives.childCount() - 2)->name(), "HotelBay");
  }
  for (size_t i = 0; i < objectives.childCount(); ++i) {
    GameObject& target = *objectives.child(i);
    const bool isBay = target.name().find("Checkpoint") == std::string::npos;
    // A stop's bay lies on the route; a checkpoint's gate spans the bus's lane.
    EXPECT_LT(distanceToRoute(route, target.position()), isBay ? 0.5f : 4.0f) << target.name();
  }

  std::vector<GameObject*> buildings;
  collectBuildings(at("CityRoot/Blocks"), buildings);
  ASSERT_GT(buildings.size(), 100u);
  for (const Vec3& p : samples(route)) {
    for (GameObject* building : buildings) {
      ASSERT_FALSE(insideTriggerBox(*building, p, -kBusHalfWidth))
          << "the route runs through " << building->path() << " at (" << p.x << ", " << p.z << ")";
    }
  }
  auto& level = component<GameplayScript>("LevelSystems/GameManager");
  EXPECT_GT(level.LevelTime, 60.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CareerLevel, ::testing::Range(1, 31));

// Rewards rise through the career, the episode levels' too.
TEST_F(CityFixture, RewardsRiseWithTheLevel) {
  int previous = 0;
  for (int number = 1; number <= 30; ++number) {
    load("Level" + std::to_string(number));
    const int reward = component<GameplayScript>("LevelSystems/GameManager").LevelReward;
    EXPECT_GT(reward, previous) << "Level" << number;
    previous = reward;
  }
  EXPECT_EQ(previous, 7750);
}

}  // namespace
}  // namespace busline::test
