// Every career level's minimap and guide arrows, as the scene holds them: the
// map's camera frames the whole route, the route's marks are drawn by the map
// alone, and the chevrons on the road lead from each target to the next with
// no gap a driver could lose the way in.

#include <algorithm>
#include <string>
#include <vector>

#include "city/route_guide.h"
#include "city/route_waypoints.h"
#include "city_fixture.h"
#include "platform/render/render_components.h"
#include "platform/render/scene_environment.h"

namespace busline::test {
namespace {

constexpr int kMapLayer = 8;
constexpr float kChevronSpacing = 7.0f;  // metres between chevrons along the way
const Vec2 kScreen{1280.0f, 720.0f};

// The levels played in the small city have their own guides and no career map.
bool inTheCareerCity(int number) { return number != 3 && number != 4; }

// A route as distances along it: where a point lies, searching on from `from`
// metres for the first stretch that comes within `near` of it and taking the
// nearest place there (a route may pass the same street twice).
class RouteLine {
 public:
  explicit RouteLine(std::vector<Vec3> points) : points_(std::move(points)) {
    along_.push_back(0.0f);
    for (size_t i = 0; i + 1 < points_.size(); ++i) along_.push_back(along_.back() + flat(points_[i + 1] - points_[i]));
  }

  // -1 when no stretch from `from` on comes within `near`.
  float locate(Vec3 p, float from, float near) const {
    float best = -1.0f, bestDistance = 1e9f;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
      if (along_[i + 1] < from) continue;
      const Vec2 a(points_[i].x, points_[i].z), ab = Vec2(points_[i + 1].x, points_[i + 1].z) - a;
      const float length2 = glm::dot(ab, ab);
      const float t = length2 > 1e-6f ? std::clamp(glm::dot(Vec2(p.x, p.z) - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
      const float distance = glm::length(a + ab * t - Vec2(p.x, p.z));
      if (distance < bestDistance && distance < near) {
        bestDistance = distance;
        best = along_[i] + std::sqrt(length2) * t;
      } else if (best >= 0.0f && distance > bestDistance + 5.0f) {
        break;  // the nearest pass found; a later pass is another visit
      }
    }
    return best;
  }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  static float flat(Vec3 d) { return glm::length(Vec2(d.x, d.z)); }
  std::vector<Vec3> points_;
  std::vector<float> along_;
};

class CareerMap : public CityFixture, public ::testing::WithParamInterface<int> {
 protected:
  RouteLine route() { return RouteLine(scene().findObjectOfType<RouteWaypoints>(true)->positions()); }
};

TEST_P(CareerMap, TheMapFramesTheWholeRouteAndItsMarksShowOnTheMapAlone) {
  load("Level" + std::to_string(GetParam()));
  const Camera& map = component<Camera>("MinimapCamera");
  const Camera& driving = component<Camera>("MainCamera");
  ASSERT_TRUE(map.orthographic);
  EXPECT_EQ(map.cullingMask, 1 << kMapLayer) << "the map draws its own marks, not the city";
  EXPECT_EQ(driving.cullingMask & (1 << kMapLayer), 0) << "the driving view never shows the map's marks";

  const Vec2 low = map.viewportPosition * kScreen, high = (map.viewportPosition + map.viewportSize) * kScreen;
  const RouteLine line = route();
  for (const Vec3& p : line.points()) {
    const Vec3 onScreen = map.worldToScreenPoint(p, kScreen);
    ASSERT_TRUE(onScreen.x > low.x + 4 && onScreen.x < high.x - 4 && onScreen.y > low.y + 4 && onScreen.y < high.y - 4)
        << "the route at (" << p.x << ", " << p.z << ") lies outside the map, at (" << onScreen.x << ", "
        << onScreen.y << ")";
  }
  // The route, its legs and rings, the stops' marks and the bus's arrow are all on the map's layer.
  int marks = 0;
  std::vector<const GameObject*> stack = {&at("RouteMap"), &at("BusMarker")};
  for (const Ref<GameObject>& path : component<RouteGuide>("GuidePaths").guides) {
    stack.push_back(path->findChild("MapLeg"));
    stack.push_back(path->findChild("MapRing"));
  }
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    ASSERT_NE(o, nullptr);
    if (const auto* mesh = o->getComponent<MeshRenderer>()) {
      EXPECT_EQ(mesh->layer, kMapLayer) << o->path();
      ++marks;
    }
    for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
  }
  EXPECT_GT(marks, 10);
}

TEST_P(CareerMap, ChevronsLeadFromEachTargetToTheNextWithoutGaps) {
  load("Level" + std::to_string(GetParam()));
  const RouteLine line = route();
  const auto& guide = component<RouteGuide>("GuidePaths");
  ASSERT_EQ(guide.targets.size(), guide.guides.size());
  ASSERT_GE(guide.targets.size(), 2u);
  float previous = 0.0f;  // where the way to this target begins: the start, then each target
  for (size_t k = 0; k < guide.targets.size(); ++k) {
    const GameObject& target = *guide.targets[k];
    const float end = line.locate(target.position(), previous, 4.0f);
    ASSERT_GT(end, previous) << target.name() << " lies on the route, after the target before it";
    std::vector<float> chevrons;
    const GameObject& path = *guide.guides[k];
    for (size_t i = 0; i < path.childCount(); ++i) {
      const GameObject& chevron = *path.child(i);
      if (chevron.name().rfind("Chevron", 0) != 0) continue;
      const float at = line.locate(chevron.position(), chevrons.empty() ? previous : chevrons.back(), 0.3f);
      ASSERT_GE(at, 0.0f) << path.name() << "/" << chevron.name() << " is not on the route";
      chevrons.push_back(at);
    }
    ASSERT_FALSE(chevrons.empty()) << path.name();
    const float slack = 0.5f;
    EXPECT_LE(chevrons.front() - previous, kChevronSpacing + slack) << path.name() << ": a gap after the target before";
    for (size_t i = 1; i < chevrons.size(); ++i) {
      EXPECT_GT(chevrons[i], chevrons[i - 1]) << path.name() << ": chevron " << i << " out of order";
      EXPECT_LE(chevrons[i] - chevrons[i - 1], kChevronSpacing + slack) << path.name() << ": a gap at chevron " << i;
    }
    EXPECT_LE(end - chevrons.back(), kChevronSpacing + slack) << path.name() << ": a gap before " << target.name();
    EXPECT_LE(chevrons.back(), end + slack) << path.name() << " runs on past " << target.name();
    previous = end;
  }
}

// Before the drive only the first leg shows: its chevrons, its leg and ring on the map.
TEST_P(CareerMap, AtTheStartOnlyTheFirstTargetsWayShows) {
  load("Level" + std::to_string(GetParam()));
  const auto& guide = component<RouteGuide>("GuidePaths");
  ASSERT_EQ(guide.nextTarget(), 0u);
  for (size_t k = 0; k < guide.guides.size(); ++k)
    EXPECT_EQ(guide.guides[k]->activeInHierarchy(), k == 0) << guide.guides[k]->name();
  EXPECT_TRUE(guide.guides[0]->findChild("MapRing")->activeInHierarchy());
}

// The career's nights and rain: the night levels are dark and light their lamps, the rain levels
// have rain round the driving camera, wet ground and nearer fog; the other levels are fine days.
TEST_F(CityFixture, NightAndRainFallOnTheirLevels) {
  const std::vector<int> nights = {19, 20, 26, 28}, rains = {21, 23, 27, 29};
  for (int number = 1; number <= 30; ++number) {
    if (!inTheCareerCity(number)) continue;
    SCOPED_TRACE("Level" + std::to_string(number));
    load("Level" + std::to_string(number));
    std::vector<std::string> problems;
    const render::Environment look = render::parseSceneEnvironment(scene().environmentJson(), &problems).environment;
    EXPECT_TRUE(problems.empty());
    const bool night = std::count(nights.begin(), nights.end(), number) > 0;
    const bool rain = std::count(rains.begin(), rains.end(), number) > 0;
    EXPECT_EQ(look.night, night);
    if (night) {
      EXPECT_LT(look.skyColour.r + look.skyColour.g + look.skyColour.b, 0.3f) << "a dark sky";
    }
    EXPECT_EQ(look.wetness > 0.5f, rain);
    const GameObject* shower = at("MainCamera").findChild("Rain");
    ASSERT_EQ(shower != nullptr, rain);
    if (rain) {
      EXPECT_EQ(shower->getComponent<ParticleEmitter>()->preset, "rain");
      EXPECT_LT(look.fogEnd, 200.0f) << "rain closes in the view";
    }
  }
}

std::vector<int> careerCityLevels() {
  std::vector<int> out;
  for (int n = 1; n <= 30; ++n)
    if (inTheCareerCity(n)) out.push_back(n);
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CareerMap, ::testing::ValuesIn(careerCityLevels()),
                         [](const ::testing::TestParamInfo<int>& level) { return "Level" + std::to_string(level.param); });

}  // namespace
}  // namespace busline::test
