#pragma once
// RouteDriver: the autopilot of scenario scripts. It follows a path of
// points on the ground (x, z) with a look-ahead point, keeps a cruising
// speed that drops before sharp corners, curves and the end, and stops with the
// bus's centre at the path's last point. It only computes demands; the caller
// hands them to the bus's vehicle input, as the on-screen controls would.

#include <vector>

#include "platform/math.h"

namespace busline {

struct DriveDemand {
  float steer = 0.0f;  // -1 full left .. 1 full right
  float race = 0.0f;   // -1 brake or reverse .. 1 full throttle
};

struct RouteDriverTuning {
  float cruiseSpeed = 11.0f;     // m/s on the straight
  float turnSpeed = 4.5f;        // m/s through a right-angle corner
  float approachSpeed = 1.6f;    // m/s in the last metres before the stop
  float braking = 1.6f;          // m/s² planned deceleration towards the end and corners
  float lateralAcceleration = 0.8f;  // m/s² taken in a curve: about 3.6 m/s on a 16 m junction arc
  float lookAhead = 7.0f;        // m ahead of the bus at rest
  float lookAheadPerSpeed = 0.5f;  // extra m per m/s
  float fullLockDegrees = 20.0f;   // heading error that asks for full lock
  float speedGain = 0.6f;          // race demand per m/s of speed error
};

class RouteDriver {
 public:
  RouteDriver(std::vector<Vec3> path, RouteDriverTuning tuning = {});

  // The demand for a bus at `position` facing `forward` (world, unit) at
  // `speed` m/s along its forward axis.
  DriveDemand demand(Vec3 position, Vec3 forward, float speed);

  // Metres left along the path from the bus's place on it.
  float remaining() const { return remaining_; }
  const std::vector<Vec3>& path() const { return path_; }
  // Points of the path 1 m apart from the bus's place on it, up to `distance`
  // or the path's end.
  std::vector<Vec2> wayAhead(float distance) const;

 private:
  void advance(Vec2 position);
  Vec2 pointAhead(Vec2 position, float distance) const;
  float wantedSpeed() const;
  float speedAt(size_t i) const;
  float speedForTheWayAhead() const;

  std::vector<Vec3> path_;
  RouteDriverTuning tuning_;
  size_t segment_ = 0;  // the bus is on the segment path_[segment_] -> path_[segment_ + 1]
  float remaining_ = 0.0f;
  Vec2 onPath_{0.0f};
};

// The part of a route from the bus to the target: the route's points from
// the one after the bus's nearest segment up to the point nearest `target`
// (later in the route), then the target itself.
std::vector<Vec3> routeTowards(const std::vector<Vec3>& route, Vec3 bus, Vec3 target);

}  // namespace busline
