#pragma once
// The scenario autopilot's look-out for the traffic: `drive to` stops the bus
// short of a traffic car on its way ahead, as a careful driver would, and
// drives on once the car has gone. It does not keep to the traffic lights.

#include <optional>
#include <vector>

#include "city/route_driver.h"
#include "city/traffic_driver.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

class GameObject;
class Scene;
class TrafficCars;

inline constexpr float kTrafficWatch = 30.0f;     // m of its way ahead of its nose the autopilot watches
inline constexpr float kTrafficStandOff = 3.0f;   // m it stands short of a car
inline constexpr float kTrafficBraking = 2.5f;    // m/s² it brakes at for a car ahead
inline constexpr float kTrafficSideMargin = 0.4f; // m of air it wants beside a car it passes

// Metres from the bus's nose to the first car on its way: `way` holds points
// of the bus's way ahead 1 m apart, the first at its centre. A car whose body
// lies within the bus's half width (plus a margin) of a point is on its way;
// the points from the nose on count, up to kTrafficWatch. nullopt: none.
std::optional<float> trafficGapAhead(const std::vector<Vec2>& way, float halfLength, float halfWidth,
                                     const std::vector<RoadObstacle>& cars);

class TrafficWatch {
 public:
  explicit TrafficWatch(Scene& scene);
  // The demand with its throttle cut back (or the brake on) so that the bus
  // stops short of the first car on the way `driver` drives it.
  DriveDemand keepClear(DriveDemand demand, const RouteDriver& driver, const GameObject& bus, float speed) const;

 private:
  Ref<TrafficCars> traffic_;
};

}  // namespace busline
