#include "city/traffic_driver.h"

#include <algorithm>
#include <cmath>

#include "city/wheel_rotation.h"
#include "platform/object.h"
#include "platform/registry.h"

namespace busline {

namespace {

constexpr float kSampleStep = 1.0f;      // m between the points of the road ahead it checks
constexpr float kSideMargin = 0.3f;      // m of air it wants beside what it passes
constexpr float kPullOverSpeed = 1.0f;   // m/s at least while pulling over to park
constexpr float kHeadingLook = 1.5f;     // m ahead of its centre that it points at
constexpr float kPullOverRun = 12.0f;    // m before its parking place that it leaves the lane
constexpr int kCurveSamples = 16;        // chords that measure the pull-over's curve
constexpr float kOverTheLine = 0.3f;     // m past its line where a car no longer waits at it (not where it stood)

// Ground distance from a point to an obstacle's centre line.
float groundDistanceToObstacle(Vec3 p, const RoadObstacle& o) {
  Vec3 along = o.forward;
  along.y = 0.0f;
  const float length = glm::length(along);
  along = length > 1e-4f ? along / length : kForward;
  Vec3 d = p - o.centre;
  d.y = 0.0f;
  const float t = std::clamp(glm::dot(d, along), -o.halfLength, o.halfLength);
  return glm::length(d - along * t);
}

float yawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void RoadObstacles::clear() {
  all_.clear();
  indexed_ = false;
}

void RoadObstacles::index() const {
  byCell_.clear();
  longest_ = 0.0f;
  for (std::uint32_t i = 0; i < all_.size(); ++i) {
    byCell_.emplace_back(cellKey(cellOf(all_[i].centre.x), cellOf(all_[i].centre.z)), i);
    longest_ = std::max(longest_, all_[i].halfLength);
  }
  std::sort(byCell_.begin(), byCell_.end());
  indexed_ = true;
}

float speedForGap(float gap, float decel) { return gap <= 0.0f ? 0.0f : std::sqrt(2.0f * decel * gap); }

void TrafficDriver::describe(ClassBuilder<TrafficDriver>& c) {
  c.field("startLane", &TrafficDriver::startLane)
      .field("startDistance", &TrafficDriver::startDistance)
      .field("route", &TrafficDriver::route)
      .field("parks", &TrafficDriver::parks)
      .field("parkAt", &TrafficDriver::parkAt)
      .field("halfLength", &TrafficDriver::halfLength)
      .field("halfWidth", &TrafficDriver::halfWidth);
}

void TrafficDriver::awake() { wheels_ = gameObject().getComponent<WheelRotation>(); }

bool TrafficDriver::wheelsTurning() const { return !wheels_ || wheels_->enabled(); }

bool TrafficDriver::place(const LaneNetwork& lanes, int lane, float distance) {
  if (lane < 0 || lane >= static_cast<int>(lanes.lanes().size())) return false;
  lane_ = lane;
  distance_ = std::clamp(distance, 0.0f, lanes.lanes()[static_cast<size_t>(lane)].length());
  speed_ = 0.0f;
  routeStep_ = 0;
  plannedNext_ = -1;
  passingAmber_ = false;
  parked_ = pullingOver_ = false;
  heldByTheBusFor_ = 0.0f;
  pose(lanes);
  return true;
}

RoadObstacle TrafficDriver::footprint() const {
  return {this, this, gameObject().position(), gameObject().forward(), halfLength, halfWidth};
}

int TrafficDriver::nextLaneOnRoute(const LaneNetwork& lanes, int from) const {
  if (route.empty() || from != lane_) return -2;  // not following a route here
  const size_t step = static_cast<size_t>(routeStep_) + 1;
  if (step >= route.size()) return -1;
  return lanes.laneIndex(route[step]);
}

int TrafficDriver::chooseNext(const LaneNetwork& lanes) {
  if (plannedNext_ >= 0) return plannedNext_;
  const int onRoute = nextLaneOnRoute(lanes, lane_);
  if (onRoute >= 0) return plannedNext_ = onRoute;
  if (onRoute == -1 && parks) return -1;  // the route ends here: it pulls over
  const std::vector<int>& next = lanes.lanes()[static_cast<size_t>(lane_)].next;
  if (next.empty()) return -1;
  std::uniform_int_distribution<size_t> pick(0, next.size() - 1);
  return plannedNext_ = next[pick(random_)];
}

float TrafficDriver::signalGap(const LaneNetwork& lanes, float signalSeconds) {
  const Lane& lane = lanes.lanes()[static_cast<size_t>(lane_)];
  if (lane.signal.empty() || passingAmber_) return kLookAhead;
  const SignalAspect aspect = lanes.aspectAtEnd(lane, signalSeconds);
  if (aspect == SignalAspect::Green) return kLookAhead;
  const float gap = lane.length() - kStopLine - halfLength - distance_;
  if (gap < -halfLength) return kLookAhead;  // already over the line
  if (aspect == SignalAspect::Amber && speed_ * speed_ / (2.0f * kBraking) > gap + 0.5f) {
    passingAmber_ = true;  // too close to stop: it clears the crossing
    return kLookAhead;
  }
  return gap;
}

float TrafficDriver::mergeGap(const LaneNetwork& lanes) const {
  const Lane& own = lanes.lanes()[static_cast<size_t>(lane_)];
  const float toEnd = own.length() - distance_;
  if (own.junction || plannedNext_ < 0 || toEnd > kWatch) return kLookAhead;
  const float gap = std::max(toEnd - kStopLine - halfLength, 0.0f);
  if (toEnd - kStopLine - halfLength < -kOverTheLine) return kLookAhead;  // already in the merge: it clears it
  for (const RoadObstacle* near : nearby_) {
    const TrafficDriver* other = near->driver;
    if (!other || other->lane_ < 0 || other->lane_ == lane_) continue;
    const Lane& theirs = lanes.lanes()[static_cast<size_t>(other->lane_)];
    if (std::find(theirs.next.begin(), theirs.next.end(), plannedNext_) == theirs.next.end()) continue;
    const float theirToEnd = theirs.length() - other->distance_;
    if (theirToEnd < 0.0f || theirToEnd > kWatch) continue;
    if (theirs.junction) return gap;  // let in already: it merges on, moving or not
    if (other->speed_ < kMoving) continue;  // standing (at its red light): not given way to
    const bool theyGoFirst = own.speed < theirs.speed ||
                             (own.speed == theirs.speed && (toEnd > theirToEnd || (toEnd == theirToEnd && this > other)));
    if (theyGoFirst) return gap;
  }
  return kLookAhead;
}

bool TrafficDriver::goesOnAtItsLine(const LaneNetwork& lanes, float signalSeconds) const {
  const Lane& own = lanes.lanes()[static_cast<size_t>(lane_)];
  return own.signal.empty() || passingAmber_ || lanes.aspectAtEnd(own, signalSeconds) == SignalAspect::Green;
}

bool TrafficDriver::givesWayTo(const LaneNetwork& lanes, float signalSeconds, const TrafficDriver& other) const {
  const Lane& own = lanes.lanes()[static_cast<size_t>(lane_)];
  const Lane& into = lanes.lanes()[static_cast<size_t>(plannedNext_)];
  const Lane& theirLane = lanes.lanes()[static_cast<size_t>(other.lane_)];
  const float toLine = own.length() - distance_;
  const bool moving = other.speed_ >= kMoving;
  for (const LaneCrossing& crossing : into.crossings) {
    const float ours = toLine + crossing.at;  // m to where the ways meet
    const float theirSpeed = lanes.lanes()[static_cast<size_t>(crossing.lane)].speed;
    auto nearerOrFirst = [&](float theirs) {
      if (into.speed != theirSpeed) return into.speed < theirSpeed;  // a turn gives way to the car coming straight on
      return theirs < ours || (theirs == ours && &other < this);     // between equal lanes the nearer goes first
    };
    if (crossing.lane == other.lane_) {
      if (other.distance_ - other.halfLength > crossing.theirUntil) continue;  // past where the ways meet
      if (theirLane.junction) return true;  // already in the junction, moving or not
      const float theirs = crossing.theirAt - other.distance_;
      if (moving && theirs <= kWatch && nearerOrFirst(theirs)) return true;
    } else if (crossing.lane == other.plannedNext_ && !theirLane.junction) {
      const float theirToLine = theirLane.length() - other.distance_;
      if (theirToLine > kWatch || !moving || !other.goesOnAtItsLine(lanes, signalSeconds)) continue;
      if (nearerOrFirst(theirToLine + crossing.theirAt)) return true;
    }
  }
  return false;
}

bool TrafficDriver::wayOutIsFull(const LaneNetwork& lanes) const {
  const Lane& into = lanes.lanes()[static_cast<size_t>(plannedNext_)];
  const int out = into.next.empty() ? -1 : into.next.front();
  for (const RoadObstacle* near : nearby_) {
    const TrafficDriver* other = near->driver;
    if (!other || other->speed_ >= kMoving) continue;
    if (other->lane_ == plannedNext_) return true;  // standing in the junction itself
    if (other->lane_ == out && other->distance_ - other->halfLength < 2.0f * halfLength + kStandOff) return true;
  }
  return false;
}

float TrafficDriver::giveWayGap(const LaneNetwork& lanes, float signalSeconds) const {
  const Lane& own = lanes.lanes()[static_cast<size_t>(lane_)];
  if (own.junction || plannedNext_ < 0) return kLookAhead;  // in the junction: it drives on out of it
  const Lane& into = lanes.lanes()[static_cast<size_t>(plannedNext_)];
  const float toEnd = own.length() - distance_;
  if (!into.junction || toEnd > kWatch) return kLookAhead;
  const float gap = std::max(toEnd - kStopLine - halfLength, 0.0f);
  if (toEnd - kStopLine - halfLength < -kOverTheLine) return kLookAhead;  // over its line: it drives in
  for (const RoadObstacle* near : nearby_) {
    const TrafficDriver* other = near->driver;
    if (!other || other == this || other->lane_ < 0) continue;
    if (givesWayTo(lanes, signalSeconds, *other)) return gap;
  }
  return wayOutIsFull(lanes) ? gap : kLookAhead;
}

TrafficDriver::Ahead TrafficDriver::freeRoad(const LaneNetwork& lanes, float signalSeconds,
                                             const RoadObstacles& obstacles) {
  Ahead ahead{signalGap(lanes, signalSeconds), nullptr, false};
  // Only what stands within reach of the road it watches.
  nearby_.clear();
  const Vec3 here = gameObject().position();
  obstacles.forEachNear(here, kLookAhead + halfWidth + 1.0f, [&](const RoadObstacle& obstacle) {
    if (obstacle.owner == this) return;
    const float reach = kLookAhead + obstacle.halfLength + halfWidth + 1.0f;
    const Vec3 d = obstacle.centre - here;
    if (d.x * d.x + d.z * d.z < reach * reach) nearby_.push_back(&obstacle);
  });
  if (nearby_.empty()) return ahead;
  // The road ahead: the rest of this lane, then the lane it will take, then that lane's first next.
  int lane = lane_;
  float at = distance_;
  size_t segment = 0;  // where on `lane` the last point was
  int following = chooseNext(lanes);
  if (const float merge = mergeGap(lanes); merge < ahead.gap) ahead = {merge, nullptr, false};
  if (const float giveWay = giveWayGap(lanes, signalSeconds); giveWay < ahead.gap) ahead = {giveWay, nullptr, false};
  // A point of the road ahead is at most the metres walked (and the joins between lanes) from
  // where the car stands, so an obstacle is clear of every point until the walk could reach it.
  const Vec3 start = lanes.pointAt(lane_, distance_);
  reachedAfter_.clear();
  float nearest = kLookAhead + 1.0f;
  for (const RoadObstacle* near : nearby_) {
    const float dx = near->centre.x - start.x, dz = near->centre.z - start.z;
    const float surelyClear = near->halfWidth + halfWidth + kSideMargin + near->halfLength + 0.01f;
    reachedAfter_.push_back(std::sqrt(dx * dx + dz * dz) - surelyClear - 0.1f);  // a hair for rounding
    nearest = std::min(nearest, reachedAfter_.back());
  }
  float joins = 0.0f;  // metres the walk may jump where one lane meets the next
  for (float s = kSampleStep; s < kLookAhead && s - halfLength - kStandOff < ahead.gap; s += kSampleStep) {
    at += kSampleStep;
    while (at > lanes.lanes()[static_cast<size_t>(lane)].length()) {
      if (following < 0) return ahead;
      at -= lanes.lanes()[static_cast<size_t>(lane)].length();
      lane = following;
      segment = 0;
      joins += kLaneJoinTolerance;
      const std::vector<int>& next = lanes.lanes()[static_cast<size_t>(lane)].next;
      following = next.empty() ? -1 : next.front();
    }
    const float walked = s + joins;
    if (walked < nearest) continue;
    const Vec3 p = lanes.pointAt(lane, at, segment);
    for (std::size_t i = 0; i < nearby_.size(); ++i) {
      if (walked < reachedAfter_[i]) continue;
      const RoadObstacle& obstacle = *nearby_[i];
      const float clearance = obstacle.halfWidth + halfWidth + kSideMargin;
      // Farther from its centre than its half length and the clearance (and a hair for rounding) is
      // clear of it for sure: most points are, and the distance to its centre line costs more.
      const float dx = p.x - obstacle.centre.x, dz = p.z - obstacle.centre.z;
      const float surelyClear = clearance + obstacle.halfLength + 0.01f;
      if (dx * dx + dz * dz > surelyClear * surelyClear) continue;
      if (groundDistanceToObstacle(p, obstacle) > clearance) continue;
      // Two cars that hold each other: the one made first goes on.
      if (obstacle.driver && obstacle.driver->heldBy() == this && goesBefore(*obstacle.driver)) continue;
      const float gap = s - halfLength - kStandOff;
      if (gap < ahead.gap) ahead = {gap, obstacle.owner, !obstacle.driver && !queuesBehind(obstacle)};
      return ahead;
    }
  }
  return ahead;
}

bool TrafficDriver::queuesBehind(const RoadObstacle& obstacle) const {
  const Vec3 forward = gameObject().forward();
  if (glm::dot(obstacle.forward, forward) < 0.7f) return false;  // across its way, or coming towards it
  Vec3 d = obstacle.centre - gameObject().position();
  d.y = 0.0f;
  return glm::dot(d, forward) - obstacle.halfLength - halfLength > 0.0f;  // all of it ahead of its nose
}

bool TrafficDriver::step(const LaneNetwork& lanes, float signalSeconds, const RoadObstacles& obstacles,
                         float dt) {
  if (parked_ || lane_ < 0) return true;
  if (!wheelsTurning()) {
    speed_ = 0.0f;
    return true;
  }
  if (pullingOver_) return pullOver(dt);
  const Lane& here = lanes.lanes()[static_cast<size_t>(lane_)];
  const Ahead ahead = freeRoad(lanes, signalSeconds, obstacles);
  heldBy_ = ahead.gap < kLookAhead ? ahead.by : nullptr;
  // Held standing by the bus across its way (or beside its nose): the bus may be waiting for it in
  // turn, so after a while it drives on from somewhere else. Behind a bus going its way it queues.
  heldByTheBusFor_ = ahead.givesUp && speed_ < kMoving ? heldByTheBusFor_ + dt : 0.0f;
  if (heldByTheBusFor_ >= kGiveUpAfter && route.empty()) {
    heldByTheBusFor_ = 0.0f;
    return false;
  }
  float target = std::min(here.speed, speedForGap(ahead.gap, kBraking));
  const int next = chooseNext(lanes);
  if (next >= 0) {
    // Slow down in time for a slower lane ahead (a turn).
    const float nextSpeed = lanes.lanes()[static_cast<size_t>(next)].speed;
    const float toEnd = std::max(here.length() - distance_, 0.0f);
    target = std::min(target, std::sqrt(nextSpeed * nextSpeed + 2.0f * kBraking * toEnd));
  }
  speed_ = speed_ < target ? std::min(target, speed_ + kAcceleration * dt) : target;
  distance_ += speed_ * dt;
  if (parks && !route.empty() && static_cast<size_t>(routeStep_) + 1 == route.size() &&
      distance_ >= lanes.placeOn(lane_, parkAt).distance - kPullOverRun) {
    pose(lanes);  // the last lane of its route, level with its parking place
    startPullingOver();
    return true;
  }
  while (distance_ > lanes.lanes()[static_cast<size_t>(lane_)].length()) {
    const int taken = chooseNext(lanes);
    if (taken < 0) {
      distance_ = lanes.lanes()[static_cast<size_t>(lane_)].length();
      if (parks && !route.empty()) {
        pose(lanes);
        startPullingOver();
        return true;
      }
      return false;  // a dead end
    }
    distance_ -= lanes.lanes()[static_cast<size_t>(lane_)].length();
    lane_ = taken;
    plannedNext_ = -1;
    passingAmber_ = false;
    ++routeStep_;
  }
  pose(lanes);
  return true;
}

void TrafficDriver::startPullingOver() {
  pullingOver_ = true;
  pulledOver_ = 0.0f;
  pullFrom_ = gameObject().position();
  Vec3 ahead = gameObject().forward();
  ahead.y = 0.0f;
  pullAhead_ = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : kForward;
  pullLength_ = 0.0f;
  for (int k = 1; k <= kCurveSamples; ++k)
    pullLength_ += glm::length(pullPoint(static_cast<float>(k) / kCurveSamples) -
                               pullPoint(static_cast<float>(k - 1) / kCurveSamples));
}

// The way from the lane into the parking place: an S that leaves the lane
// along the car's heading and meets the place along it too, so the car stands
// straight in the place. A place not ahead of the car is driven to straight.
Vec3 TrafficDriver::pullPoint(float t) const {
  const float reach = glm::dot(parkAt - pullFrom_, pullAhead_);
  if (reach < 1.0f) return pullFrom_ + (parkAt - pullFrom_) * t;
  const Vec3 a = pullFrom_, b = pullFrom_ + pullAhead_ * (reach / 2.0f);
  const Vec3 c = parkAt - pullAhead_ * (reach / 2.0f), d = parkAt;
  const float u = 1.0f - t;
  return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}

bool TrafficDriver::pullOver(float dt) {
  const float left = pullLength_ - pulledOver_;
  if (left < 0.05f) {
    gameObject().setPosition(parkAt);
    parked_ = true;
    speed_ = 0.0f;
    return true;
  }
  // Braking gently from its lane speed to stand at the place.
  speed_ = std::max(std::min(speed_, speedForGap(left, kBraking / 2.0f)), kPullOverSpeed);
  pulledOver_ = std::min(pullLength_, pulledOver_ + speed_ * dt);
  const Vec3 before = gameObject().position();
  const Vec3 at = pullPoint(pullLength_ > 0.0f ? pulledOver_ / pullLength_ : 1.0f);
  gameObject().setPosition(at);
  Vec3 moved = at - before;
  moved.y = 0.0f;
  if (glm::length(moved) > 1e-4f) gameObject().setRotation(quatFromEuler({0.0f, yawOf(moved), 0.0f}));
  return true;
}

void TrafficDriver::pose(const LaneNetwork& lanes) {
  const Lane& lane = lanes.lanes()[static_cast<size_t>(lane_)];
  const Vec3 position = lanes.pointAt(lane_, distance_);
  Vec3 look;
  const float lookAt = distance_ + kHeadingLook;
  if (lookAt <= lane.length() || plannedNext_ < 0) {
    look = lanes.pointAt(lane_, lookAt) - lanes.pointAt(lane_, lookAt - 2.0f * kHeadingLook);
  } else {
    look = lanes.pointAt(plannedNext_, lookAt - lane.length()) - lanes.pointAt(lane_, distance_ - kHeadingLook);
  }
  look.y = 0.0f;
  gameObject().setPosition(position);
  if (glm::length(look) > 1e-3f) gameObject().setRotation(quatFromEuler({0.0f, yawOf(look), 0.0f}));
}

}  // namespace busline
