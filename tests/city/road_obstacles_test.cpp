// The road's index by ground cell: a car that asks for what is near sees, in the order
// they were added, every obstacle a search of all of them would have found.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "city/traffic_driver.h"

namespace busline {
namespace {

TEST(RoadObstacles, ANearSearchFindsWhatTheWholeListHoldsInItsOrder) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-500.0f, 500.0f), half(0.3f, 6.5f);
  RoadObstacles road;
  std::vector<RoadObstacle> all;
  for (int i = 0; i < 300; ++i) {
    RoadObstacle o;
    // A square town with a crowded street along each axis, through negative and positive cells.
    const float along = place(random), across = place(random) * 0.02f;
    o.centre = i % 3 == 0 ? Vec3(along, 0.0f, across) : i % 3 == 1 ? Vec3(across, 0.0f, along) : Vec3(along, 0.0f, place(random));
    o.halfLength = half(random);
    all.push_back(o);
    road.add(o);
  }
  for (int query = 0; query < 200; ++query) {
    const Vec3 here = query % 4 < 2 ? Vec3(place(random), 0.0f, place(random) * 0.02f) : Vec3(place(random), 0.0f, place(random));
    const float reach = query % 2 ? 31.9f : 5.0f;
    auto within = [&](const RoadObstacle& o) {
      const Vec3 d = o.centre - here;
      const float r = reach + o.halfLength;
      return d.x * d.x + d.z * d.z < r * r;
    };
    std::vector<const RoadObstacle*> expected, found;
    for (const RoadObstacle& o : road.all())
      if (within(o)) expected.push_back(&o);
    const RoadObstacle* last = nullptr;
    road.forEachNear(here, reach, [&](const RoadObstacle& o) {
      EXPECT_LT(last, &o) << "out of the order they were added";
      last = &o;
      if (within(o)) found.push_back(&o);
    });
    EXPECT_EQ(found, expected) << "query " << query;
  }
  // Cleared and filled again, it answers for the new list.
  road.clear();
  road.add(all.front());
  int visits = 0;
  road.forEachNear(all.front().centre, 1.0f, [&](const RoadObstacle&) { ++visits; });
  EXPECT_EQ(visits, 1);
}

}  // namespace
}  // namespace busline
