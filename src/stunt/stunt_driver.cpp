/*
 * Computes steering, throttle and boost demands from a polyline with a wanted speed at each point.
 * demand() finds the nearest place on the line, steers at a point further along it and compares
 * the speed with wantedSpeed(). The work is done in the ground plane, so height plays no part. No
 * progress is remembered between calls, which is why a vehicle moved elsewhere simply continues
 * from the nearest segment.
 */
#include "stunt/stunt_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace busline {

namespace {

Vec2 flat(Vec3 v) { return {v.x, v.z}; }

}  // namespace

StuntDriver::StuntDriver(std::vector<Vec3> line, std::vector<float> speeds, StuntDriverTuning tuning)
    : speeds_(std::move(speeds)), tuning_(tuning) {
  for (const Vec3& p : line) line_.push_back(flat(p));
  // Gives each point a speed: missing ones become 10 m/s and surplus ones are dropped, so speeds_
  // can be indexed like line_.
  speeds_.resize(line_.size(), 10.0f);
  for (size_t i = 0; i + 1 < line_.size(); ++i) lengths_.push_back(glm::length(line_[i + 1] - line_[i]));
}

StuntDriver::Place StuntDriver::nearest(Vec2 position) const {
  Place best;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < lengths_.size(); ++i) {
    const Vec2 a = line_[i], ab = line_[i + 1] - a;
    const float length = lengths_[i];
    // Projects the position onto the segment, in metres from its start, held within its ends. A
    // segment of almost no length counts as its start point, which avoids dividing by zero.
    const float along = length > 1e-4f ? std::clamp(glm::dot(position - a, ab) / length, 0.0f, length) : 0.0f;
    const Vec2 point = length > 1e-4f ? a + ab * (along / length) : a;
    const float distance = glm::length(position - point);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = {i, along};
    }
  }
  return best;
}

Vec2 StuntDriver::pointAhead(Place place, float distance) const {
  size_t i = place.segment;
  float along = place.along + distance;
  // With 10 m segments, 6 m ahead of 8 m along the first is 14 m, which becomes 4 m along the
  // second.
  while (i < lengths_.size() && along > lengths_[i]) {
    along -= lengths_[i];
    ++i;
  }
  if (i >= lengths_.size()) {
    // Past the end: straight on along the last segment.
    const Vec2 last = line_.back(), before = line_[line_.size() - 2];
    const Vec2 direction = glm::length(last - before) > 1e-4f ? glm::normalize(last - before) : Vec2(0.0f, 1.0f);
    return last + direction * along;
  }
  const Vec2 ab = line_[i + 1] - line_[i];
  return line_[i] + (lengths_[i] > 1e-4f ? ab * (along / lengths_[i]) : Vec2(0.0f));
}

float StuntDriver::wantedSpeed(Vec3 position) const {
  if (lengths_.empty()) return speeds_.empty() ? 0.0f : speeds_.front();
  const Place place = nearest(flat(position));
  const float share = lengths_[place.segment] > 1e-4f ? place.along / lengths_[place.segment] : 0.0f;
  float wanted = speeds_[place.segment] + (speeds_[place.segment + 1] - speeds_[place.segment]) * share;
  // Slower points ahead: the speed from which braking reaches them in time.
  float distance = lengths_[place.segment] - place.along;
  for (size_t j = place.segment + 1; j < line_.size(); ++j) {
    // From v² = u² + 2as: a 5 m/s point 20 m ahead at a braking of 5 allows sqrt(25 + 200) = 15
    // m/s now. The lowest such limit wins.
    wanted = std::min(wanted, std::sqrt(speeds_[j] * speeds_[j] + 2.0f * tuning_.braking * distance));
    if (j < lengths_.size()) distance += lengths_[j];
  }
  return wanted;
}

StuntDriveDemand StuntDriver::demand(Vec3 position, Vec3 forward, float speed) const {
  StuntDriveDemand d;
  if (lengths_.empty()) return d;
  const Vec2 here = flat(position);
  const Place place = nearest(here);
  // The default tuning looks 6 m ahead at rest and 13 m at 20 m/s; reversing counts as rest.
  const Vec2 target = pointAhead(place, tuning_.lookAhead + tuning_.lookAheadPerSpeed * std::max(speed, 0.0f));
  const Vec2 heading = flat(forward);
  const Vec2 wanted = target - here;
  if (glm::length(heading) > 1e-4f && glm::length(wanted) > 1e-4f) {
    const Vec2 h = glm::normalize(heading), w = glm::normalize(wanted);
    // Positive when the target lies to the right (x right, z forward).
    const float error = std::atan2(h.y * w.x - h.x * w.y, glm::dot(h, w));
    // With 20 degrees for full lock, an error of 10 degrees steers 0.5.
    d.steer = std::clamp(glm::degrees(error) / tuning_.fullLockDegrees, -1.0f, 1.0f);
  }
  const float wantedSpeedHere = wantedSpeed(position);
  d.race = std::clamp((wantedSpeedHere - speed) * tuning_.speedGain, -1.0f, 1.0f);
  // More than 1 m/s short means full throttle: 1.5 m/s short would give only 0.75 at the default
  // gain.
  if (d.race > 0.0f && wantedSpeedHere - speed > 1.0f) d.race = 1.0f;
  d.wantsBoost = wantedSpeedHere - speed > tuning_.boostShortfall;
  return d;
}

}  // namespace busline
