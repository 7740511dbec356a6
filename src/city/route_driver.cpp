#include "city/route_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math.h"

namespace busline {

namespace {

Vec2 flat(Vec3 v) { return {v.x, v.z}; }

// The closest point of segment a-b to p, as a share 0..1 along it.
float shareAlong(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  if (length2 < 1e-6f) return 0.0f;
  return std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
}

float distanceToSegment(Vec2 a, Vec2 b, Vec2 p) { return glm::length(a + (b - a) * shareAlong(a, b, p) - p); }

// Degrees the path turns at point i (between its two segments).
float turnAt(const std::vector<Vec3>& path, size_t i) {
  if (i == 0 || i + 1 >= path.size()) return 0.0f;
  const Vec2 in = flat(path[i]) - flat(path[i - 1]);
  const Vec2 out = flat(path[i + 1]) - flat(path[i]);
  if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) return 0.0f;
  return angleBetween(in, out);
}

// The radius of the circle through three points on the ground (infinite when they line up).
float radiusThrough(Vec2 a, Vec2 b, Vec2 c) {
  const float cross = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  if (cross < 1e-6f) return std::numeric_limits<float>::max();
  return glm::length(b - a) * glm::length(c - b) * glm::length(a - c) / (2.0f * cross);
}

}  // namespace


RouteDriver::RouteDriver(std::vector<Vec3> path, RouteDriverTuning tuning)
    : path_(std::move(path)), tuning_(tuning) {}

void RouteDriver::advance(Vec2 position) {
  // Move on while the bus is nearer the next segment than its own.
  while (segment_ + 2 < path_.size()) {
    const Vec2 a = flat(path_[segment_]), b = flat(path_[segment_ + 1]), c = flat(path_[segment_ + 2]);
    if (shareAlong(a, b, position) < 1.0f && distanceToSegment(a, b, position) <= distanceToSegment(b, c, position)) {
      break;
    }
    ++segment_;
  }
  const Vec2 a = flat(path_[segment_]), b = flat(path_[segment_ + 1]);
  onPath_ = a + (b - a) * shareAlong(a, b, position);
  remaining_ = glm::length(b - onPath_);
  for (size_t i = segment_ + 1; i + 1 < path_.size(); ++i) remaining_ += glm::length(flat(path_[i + 1]) - flat(path_[i]));
}

Vec2 RouteDriver::pointAhead(Vec2 /*position*/, float distance) const {
  Vec2 from = onPath_;
  for (size_t i = segment_ + 1; i < path_.size(); ++i) {
    const Vec2 to = flat(path_[i]);
    const float length = glm::length(to - from);
    if (length >= distance) return from + (to - from) * (distance / length);
    distance -= length;
    from = to;
  }
  return flat(path_.back());
}

std::vector<Vec2> RouteDriver::wayAhead(float distance) const {
  std::vector<Vec2> way{onPath_};
  if (path_.size() < 2) return way;
  Vec2 from = onPath_;
  float carried = 0.0f;  // m from `from` to the next point to put down
  for (size_t i = segment_ + 1; i < path_.size() && static_cast<float>(way.size()) <= distance; ++i) {
    const Vec2 to = flat(path_[i]);
    const float length = glm::length(to - from);
    if (length < 1e-4f) continue;
    float at = 1.0f - carried;
    for (; at <= length && static_cast<float>(way.size()) <= distance; at += 1.0f)
      way.push_back(from + (to - from) * (at / length));
    carried = length - (at - 1.0f);
    from = to;
  }
  return way;
}

// The speed a point of the path allows: a sharp corner by its angle, a curve
// drawn as many points by its radius (the lateral acceleration a bus takes).
float RouteDriver::speedAt(size_t i) const {
  const float turn = turnAt(path_, i);
  float speed = tuning_.cruiseSpeed;
  if (turn > 20.0f) {
    const float share = std::clamp((turn - 20.0f) / 70.0f, 0.0f, 1.0f);
    speed = tuning_.cruiseSpeed + (tuning_.turnSpeed - tuning_.cruiseSpeed) * share;
  }
  if (i > 0 && i + 1 < path_.size()) {
    const float radius = radiusThrough(flat(path_[i - 1]), flat(path_[i]), flat(path_[i + 1]));
    speed = std::min(speed, std::sqrt(tuning_.lateralAcceleration * radius));
  }
  return speed;
}

// The highest speed now from which the planned braking meets every point's
// limit ahead (v^2 = v_point^2 + 2 a d), looking as far as braking from cruise takes.
float RouteDriver::speedForTheWayAhead() const {
  const float horizon = tuning_.cruiseSpeed * tuning_.cruiseSpeed / (2.0f * tuning_.braking) + 10.0f;
  float distance = glm::length(flat(path_[segment_ + 1]) - onPath_);
  float best = tuning_.cruiseSpeed;
  for (size_t i = segment_ + 1; i + 1 < path_.size() && distance < horizon; ++i) {
    const float limit = speedAt(i);
    best = std::min(best, std::sqrt(limit * limit + 2.0f * tuning_.braking * distance));
    distance += glm::length(flat(path_[i + 1]) - flat(path_[i]));
  }
  return best;
}

float RouteDriver::wantedSpeed() const {
  // v² = v_end² + 2 a d: the speed from which the planned braking reaches the end.
  const float toStop = std::sqrt(tuning_.approachSpeed * tuning_.approachSpeed + 2.0f * tuning_.braking * remaining_);
  float speed = std::min({tuning_.cruiseSpeed, toStop, speedForTheWayAhead()});
  if (remaining_ < 0.6f) speed = 0.0f;
  return speed;
}

DriveDemand RouteDriver::demand(Vec3 position, Vec3 forward, float speed) {
  DriveDemand out;
  if (path_.size() < 2) return out;
  const Vec2 here = flat(position);
  advance(here);

  const float look = tuning_.lookAhead + tuning_.lookAheadPerSpeed * std::max(speed, 0.0f);
  const Vec2 target = remaining_ < look ? flat(path_.back()) : pointAhead(here, look);
  const Vec2 heading = glm::normalize(Vec2(forward.x, forward.z) + Vec2(1e-6f, 0.0f));
  const Vec2 toTarget = target - here;
  // Positive: the target lies to the right (x right when facing +z).
  const float right = heading.y * toTarget.x - heading.x * toTarget.y;
  const float ahead = glm::dot(heading, toTarget);
  const float error = glm::degrees(std::atan2(right, ahead));
  out.steer = std::clamp(error / tuning_.fullLockDegrees, -1.0f, 1.0f);
  if (remaining_ < 1.5f) out.steer *= remaining_ / 1.5f;  // no last-moment swerve at the stop

  const float wanted = wantedSpeed();
  if (wanted <= 0.0f) {
    out.race = speed > 0.15f ? -1.0f : 0.0f;
  } else {
    out.race = std::clamp((wanted - speed) * tuning_.speedGain, -1.0f, 1.0f);
  }
  return out;
}

std::vector<Vec3> routeTowards(const std::vector<Vec3>& route, Vec3 bus, Vec3 target) {
  std::vector<Vec3> path{bus};
  if (route.size() < 2) {
    path.push_back(target);
    return path;
  }
  const Vec2 here = flat(bus);
  size_t nearestSegment = 0;
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const float d = distanceToSegment(flat(route[i]), flat(route[i + 1]), here);
    if (d < best) {
      best = d;
      nearestSegment = i;
    }
  }
  size_t nearestToTarget = nearestSegment + 1;
  best = std::numeric_limits<float>::max();
  for (size_t i = nearestSegment + 1; i < route.size(); ++i) {
    const float d = glm::length(flat(route[i]) - flat(target));
    if (d < best) {
      best = d;
      nearestToTarget = i;
    }
  }
  // The point nearest the target is left out when it lies beyond the target.
  size_t last = nearestToTarget;
  if (last > nearestSegment + 1) {
    const Vec2 before = flat(route[last - 1]);
    if (glm::length(flat(target) - before) < glm::length(flat(route[last]) - before)) --last;
  }
  auto add = [&path](Vec3 point) {
    if (glm::length(flat(point) - flat(path.back())) > 0.5f) path.push_back(point);
  };
  for (size_t i = nearestSegment + 1; i <= last && i < route.size(); ++i) add(route[i]);
  add(target);
  if (path.size() < 2) path.push_back(target);
  return path;
}

}  // namespace busline
