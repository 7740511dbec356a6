// The career's night levels are lit: their scenes say night, and street
// lights kept for the night stand along the whole route, so the road the bus
// drives is never far from a warm pool of light.
#include <set>

#include "city/route_waypoints.h"
#include "city_fixture.h"
#include "platform/render/render_components.h"
#include "platform/render/scene_environment.h"

namespace busline::test {
namespace {

const std::set<int> kNightLevels = {19, 20, 26, 28};

class LevelLook : public CityFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LevelLook, NightLevelsSayNightAndStreetLightsLineTheRoute) {
  const int number = GetParam();
  load("Level" + std::to_string(number));
  std::vector<std::string> problems;
  const bool night = render::parseSceneEnvironment(scene().environmentJson(), &problems).environment.night;
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(night, kNightLevels.contains(number));
  if (!night) return;
  std::vector<Vec3> lamps;
  for (Light* light : scene().findObjectsOfType<Light>())
    if (light->isLamp() && light->nightOnly && light->gameObject().name() == "Glow") lamps.push_back(light->gameObject().position());
  ASSERT_GT(lamps.size(), 100u) << "the city's street lights";
  const std::vector<Vec3> route = scene().findObjectOfType<RouteWaypoints>(true)->positions();
  for (const Vec3& p : route) {
    float nearest = 1e9f;
    for (const Vec3& lamp : lamps) nearest = std::min(nearest, glm::length(Vec2(lamp.x - p.x, lamp.z - p.z)));
    EXPECT_LT(nearest, 40.0f) << "a dark stretch of the route at (" << p.x << ", " << p.z << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Career, LevelLook, ::testing::Values(1, 18, 19, 20, 21, 26, 28));

}  // namespace
}  // namespace busline::test
