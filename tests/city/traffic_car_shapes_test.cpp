// The traffic's cars: a seeded mix of five shapes, each with one solid box
// (the one the traffic switches on and off) and brake lights that show while
// the car slows or stands.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "city/traffic_cars.h"
#include "city_fixture.h"
#include "platform/physics/primitive_colliders.h"

namespace busline::test {
namespace {

// Each shape is known by a child object, tested in order with the first match winning. Saloon is
// the fallback, so a car with none of the four parts counts as one.
std::string shapeOf(const GameObject& car) {
  if (car.findChild("RoofSign")) return "taxi";
  if (car.findChild("LightBar")) return "police car";
  if (car.findChild("Hatch")) return "hatchback";
  if (car.findChild("Box")) return "van";
  return "saloon";
}

class TrafficCarShapes : public CityFixture {};

TEST_F(TrafficCarShapes, Level1sTrafficMixesFiveShapesTheSameWayEachTime) {
  std::vector<std::string> first;
  for (int run = 0; run < 2; ++run) {
    load("Level1");
    std::vector<std::string> shapes;
    std::map<std::string, int> count;
    for (const auto& driver : component<TrafficCars>("Traffic").drivers()) {
      const GameObject& car = driver->gameObject();
      shapes.push_back(shapeOf(car));
      ++count[shapes.back()];
      int solid = 0;
      // Triggers add nothing to the count, and only boxes on the car itself and on its Body are
      // looked at.
      for (const GameObject* o : std::initializer_list<const GameObject*>{&car, car.findChild("Body")})
        for (const BoxCollider* box : o->getComponents<BoxCollider>()) solid += box->isTrigger() ? 0 : 1;
      EXPECT_EQ(solid, 1) << car.path() << " (" << shapes.back() << "): the Body's box and no other";
      EXPECT_NE(car.findChild("Body")->getComponent<BoxCollider>(), nullptr) << car.path();
    }
    EXPECT_EQ(count.size(), 5u) << "saloon, hatchback, van, taxi and police car";
    // Integer division rounds the half down: of 21 cars a shape may have at most 9.
    for (const auto& [shape, cars] : count) EXPECT_LT(cars, static_cast<int>(shapes.size()) / 2) << shape;
    // The lists are in driver order, so the second load must match car by car, not just in totals.
    if (run == 0) first = shapes;
    else EXPECT_EQ(shapes, first) << "the seed decides the mix";
  }
}

TEST_F(TrafficCarShapes, BrakeLightsShowWhileACarSlowsOrStandsAndNotWhileItSpeedsUp) {
  load("Level1");
  runSeconds(5.0f);
  const auto& drivers = component<TrafficCars>("Traffic").drivers();
  // Paired with drivers by index, so the list must keep its order and size while the frames run.
  std::vector<float> before;
  for (const auto& driver : drivers) before.push_back(driver->speed());
  int standing = 0, speedingUp = 0;
  for (int frame = 0; frame < 300; ++frame) {
    runFrames(1);
    for (std::size_t i = 0; i < drivers.size(); ++i) {
      const GameObject& car = drivers[i]->gameObject();
      const bool lit = car.findChild("BrakeLights")->activeSelf();
      const float speed = drivers[i]->speed();
      // Standing is tested first. A car between 0.1 and 1.0, or one gaining no more than 0.001 in
      // a frame, is held to neither rule.
      if (speed < 0.1f) {
        EXPECT_TRUE(lit) << car.path() << " stands";
        ++standing;
      } else if (speed > before[i] + 1e-3f && speed > 1.0f) {
        EXPECT_FALSE(lit) << car.path() << " speeds up";
        ++speedingUp;
      }
      before[i] = speed;
    }
    if (HasFailure()) return;
  }
  // These count car-frames, not cars, and keep the test from passing when neither branch ran.
  EXPECT_GT(standing, 10);
  EXPECT_GT(speedingUp, 100);
}

}  // namespace
}  // namespace busline::test
