/*
 * Limits a drive demand so that a bus halts behind traffic cars on its way. keepClear() gathers
 * the footprints of nearby cars, and trafficGapAhead() finds the first point of the way that one
 * of them blocks. The gap then sets the highest speed from which the bus can still stop, and
 * demand.race is lowered to suit.
 */
#include "city/traffic_watch.h"

#include <algorithm>
#include <cmath>

#include "city/traffic_cars.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline {

namespace {

// Distance to the nearest point of the car's centre line, clamped to its two ends; the caller adds
// the half width.
float groundDistanceToBody(Vec2 p, const RoadObstacle& car) {
  Vec2 along(car.forward.x, car.forward.z);
  const float length = glm::length(along);
  along = length > 1e-4f ? along / length : Vec2(0.0f, 1.0f);
  const Vec2 d = p - Vec2(car.centre.x, car.centre.z);
  const float t = std::clamp(glm::dot(d, along), -car.halfLength, car.halfLength);
  return glm::length(d - along * t);
}

}  // namespace

std::optional<float> trafficGapAhead(const std::vector<Vec2>& way, float halfLength, float halfWidth,
                                     const std::vector<RoadObstacle>& cars) {
  // Points are 1 m apart, so an index is metres from the bus's centre. With halfLength 5.5 the
  // scan covers 6 to 36, and a hit at 10 leaves 4.5 m.
  const size_t first = static_cast<size_t>(std::ceil(halfLength));
  const size_t last = std::min(way.size(), first + static_cast<size_t>(kTrafficWatch) + 1);
  for (size_t i = first; i < last; ++i) {
    for (const RoadObstacle& car : cars) {
      if (groundDistanceToBody(way[i], car) <= car.halfWidth + halfWidth + kTrafficSideMargin)
        return std::max(static_cast<float>(i) - halfLength, 0.0f);
    }
  }
  return std::nullopt;
}

TrafficWatch::TrafficWatch(Scene& scene) : traffic_(scene.findObjectOfType<TrafficCars>()) {}

DriveDemand TrafficWatch::keepClear(DriveDemand demand, const RouteDriver& driver, const GameObject& bus,
                                    float speed) const {
  if (!traffic_) return demand;
  std::vector<RoadObstacle> cars;
  const Vec3 here = bus.position();
  for (const Ref<TrafficDriver>& car : traffic_->drivers()) {
    if (!car || !car->gameObject().activeInHierarchy() || !car->placed() || car->parked()) continue;
    const Vec3 d = car->gameObject().position() - here;
    // Squared distances avoid a root; the extra 20 m allows for bodies reaching beyond their
    // centres.
    if (d.x * d.x + d.z * d.z > (kTrafficWatch + 20.0f) * (kTrafficWatch + 20.0f)) continue;
    cars.push_back(car->footprint());
  }
  if (cars.empty()) return demand;
  const RoadObstacle body = roadFootprint(bus);
  const auto gap = trafficGapAhead(driver.wayAhead(body.halfLength + kTrafficWatch + 1.0f), body.halfLength,
                                   body.halfWidth, cars);
  if (!gap) return demand;
  const float room = *gap - kTrafficStandOff;
  if (room < 0.5f) {
    demand.race = speed > 0.15f ? -1.0f : 0.0f;  // stand
    return demand;
  }
  // Speed from braking distance: a 23 m gap leaves 20 m of room, so sqrt(2 * 2.5 * 20) allows 10
  // m/s. The min below keeps a demand that is already lower.
  const float allowed = std::sqrt(2.0f * kTrafficBraking * room);
  demand.race = std::min(demand.race, std::clamp((allowed - speed) * RouteDriverTuning{}.speedGain, -1.0f, 1.0f));
  return demand;
}

}  // namespace busline
