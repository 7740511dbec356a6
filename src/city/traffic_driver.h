#pragma once
// TrafficDriver: one traffic car's drive along the city's lanes. It keeps its
// lane, takes one of the lane's next lanes at its end (or the lanes of its
// `route`, in order), holds at a signal that is red (or amber when it can
// still stop), and slows behind whatever stands on its way ahead, stopping
// short of it. It moves only while its `wheelrotation` is enabled. The
// level's TrafficCars steps every driver once a fixed step.
//
// Scene fields: startLane and startDistance (where it begins; else
// TrafficCars places it), route (lane ids to take in order, optional),
// parkAt and parks (after the route's last lane it pulls over there on an
// S-curve and stands straight, as in a bay), halfLength and halfWidth (m, its
// footprint).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "city/lane_network.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class TrafficDriver;
class WheelRotation;

// Something on the road a car must not drive into.
struct RoadObstacle {
  const void* owner = nullptr;  // the driver or object it belongs to
  const TrafficDriver* driver = nullptr;  // when it is a traffic car
  Vec3 centre{0.0f};
  Vec3 forward{0.0f, 0.0f, 1.0f};
  float halfLength = 2.0f;
  float halfWidth = 1.0f;
};

// Everything on the road in one step, with an index by ground cell: each car
// looks only at those within its reach instead of at all of them.
class RoadObstacles {
 public:
  RoadObstacles() = default;
  RoadObstacles(std::vector<RoadObstacle> all) : all_(std::move(all)) {}  // NOLINT: a plain list reads as one
  RoadObstacles(std::initializer_list<RoadObstacle> all) : all_(all) {}
  const std::vector<RoadObstacle>& all() const { return all_; }
  void clear();
  void add(const RoadObstacle& obstacle) { all_.push_back(obstacle); }
  // Visits, in the order they were added, every obstacle whose centre is
  // within `reach` (plus its own half length) of `here` on the ground; some
  // farther too.
  template <class Visit>
  void forEachNear(Vec3 here, float reach, Visit&& visit) const;

 private:
  // The ground in square cells, so that a car looks only at the cells round it.
  static constexpr float kCell = 32.0f;  // m
  static std::uint64_t cellKey(std::int32_t column, std::int32_t row) {
    // Offset so that the keys sort by column, then by row, negative ones first.
    return (std::uint64_t{static_cast<std::uint32_t>(column) ^ 0x80000000u} << 32) |
           (static_cast<std::uint32_t>(row) ^ 0x80000000u);
  }
  static std::int32_t cellOf(float metres) { return static_cast<std::int32_t>(std::floor(metres / kCell)); }
  void index() const;
  std::vector<RoadObstacle> all_;
  mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> byCell_;  // cell key, place in all_
  mutable std::vector<std::uint32_t> found_;
  mutable float longest_ = 0.0f;  // the largest half length
  mutable bool indexed_ = false;
};

template <class Visit>
void RoadObstacles::forEachNear(Vec3 here, float reach, Visit&& visit) const {
  if (!indexed_) index();
  // A hair more than the reach: the caller's exact test rounds on its own.
  const float span = reach + longest_ + 1.0f;
  const std::int32_t firstRow = cellOf(here.z - span), lastRow = cellOf(here.z + span);
  found_.clear();
  for (std::int32_t column = cellOf(here.x - span); column <= cellOf(here.x + span); ++column) {
    auto it = std::lower_bound(byCell_.begin(), byCell_.end(), std::make_pair(cellKey(column, firstRow), std::uint32_t{0}));
    const std::uint64_t last = cellKey(column, lastRow);
    for (; it != byCell_.end() && it->first <= last; ++it) found_.push_back(it->second);
  }
  std::sort(found_.begin(), found_.end());
  for (std::uint32_t i : found_) visit(all_[i]);
}

// The fastest a car may drive with `gap` metres of free road ahead and
// braking at `decel`, so that it stands at the end of the gap.
float speedForGap(float gap, float decel);

class TrafficDriver : public Component {
 public:
  static void describe(ClassBuilder<TrafficDriver>& c);
  static constexpr float kAcceleration = 2.5f;   // m/s²
  static constexpr float kBraking = 6.0f;        // m/s², a comfortable stop
  static constexpr float kLookAhead = 30.0f;     // m of road it watches
  static constexpr float kStandOff = 2.0f;       // m it stays behind what stands ahead
  static constexpr float kStopLine = 1.0f;       // m short of a lane's end at a red light
  static constexpr float kWatch = 25.0f;         // m before a junction where the others' cars count
  static constexpr float kMoving = 0.5f;         // m/s: slower counts as standing
  static constexpr float kGiveUpAfter = 6.0f;    // s held standing by the bus across its way before it drives on elsewhere

  std::string startLane;
  float startDistance = 0.0f;
  std::vector<std::string> route;
  bool parks = false;
  Vec3 parkAt{0.0f};
  float halfLength = 2.15f;
  float halfWidth = 0.9f;

  // Puts the car on a lane; false when the lane does not exist.
  bool place(const LaneNetwork& lanes, int lane, float distance);
  bool placed() const { return lane_ >= 0 || parked_; }
  // One fixed step: `obstacles` are everything on the road (itself included,
  // skipped); `signalSeconds` the signals' clock. Returns false when the car
  // came to a dead end, or has stood kGiveUpAfter held by the bus across its
  // way (a car of its own route waits on), and wants placing elsewhere.
  bool step(const LaneNetwork& lanes, float signalSeconds, const RoadObstacles& obstacles, float dt);

  int lane() const { return lane_; }
  float distance() const { return distance_; }
  float speed() const { return speed_; }
  bool parked() const { return parked_; }
  bool wheelsTurning() const;
  RoadObstacle footprint() const;
  // The driver or object that held it on the last step, or nullptr.
  const void* heldBy() const { return heldBy_; }
  // Which of two cars holding each other drives on: the one made first.
  bool goesBefore(const TrafficDriver& other) const { return made_ < other.made_; }
  void seed(unsigned value) { random_.seed(value); }

  void awake() override;

 private:
  struct Ahead {
    float gap;
    const void* by;
    bool givesUp;  // held by something other than a car that it does not queue behind
  };
  // The bus (or a walker) ahead goes its way, all of it beyond its nose.
  bool queuesBehind(const RoadObstacle& obstacle) const;
  Ahead freeRoad(const LaneNetwork& lanes, float signalSeconds, const RoadObstacles& obstacles);
  float signalGap(const LaneNetwork& lanes, float signalSeconds);
  // Room to the lane's end when a car on another lane into the same next lane
  // goes first there (a car already through a junction's way in; on equal
  // lanes the one nearer the merge); kLookAhead when nothing is to give way to.
  // A car on a way through a junction has been let in and merges on.
  float mergeGap(const LaneNetwork& lanes) const;
  // Room to its line, short of the junction its next lane goes through, while
  // it must give way there: to a car already in the junction across its way
  // (even standing), to a moving car within kWatch that goes first (coming
  // straight on where it turns; on equal lanes the nearer), or while the way
  // out beyond the junction has no room for it. kLookAhead otherwise.
  float giveWayGap(const LaneNetwork& lanes, float signalSeconds) const;
  bool givesWayTo(const LaneNetwork& lanes, float signalSeconds, const TrafficDriver& other) const;
  bool wayOutIsFull(const LaneNetwork& lanes) const;
  // Goes on at its lane's end: no signal, green, or passing on amber.
  bool goesOnAtItsLine(const LaneNetwork& lanes, float signalSeconds) const;
  int chooseNext(const LaneNetwork& lanes);
  int nextLaneOnRoute(const LaneNetwork& lanes, int from) const;
  void pose(const LaneNetwork& lanes);
  void startPullingOver();
  Vec3 pullPoint(float t) const;
  bool pullOver(float dt);

  Ref<WheelRotation> wheels_;
  int lane_ = -1;
  float distance_ = 0.0f;
  float speed_ = 0.0f;
  int routeStep_ = 0;      // lanes of `route` already left behind
  int plannedNext_ = -1;   // the lane it will take at this lane's end
  bool passingAmber_ = false;
  bool parked_ = false;
  bool pullingOver_ = false;
  Vec3 pullFrom_{0.0f};
  Vec3 pullAhead_{kForward};
  float pullLength_ = 0.0f;
  float pulledOver_ = 0.0f;  // m of the pull-over's way behind it
  const void* heldBy_ = nullptr;
  float heldByTheBusFor_ = 0.0f;  // s it has stood held by the bus across its way
  std::vector<const RoadObstacle*> nearby_;  // this step's obstacles within reach
  std::vector<float> reachedAfter_;          // m of road ahead before each of them may be in the way
  std::mt19937 random_{7};
  // Its place in the order cars are made in: the same every run, wherever memory puts the car.
  std::uint64_t made_ = ++madeSoFar_;
  static inline std::uint64_t madeSoFar_ = 0;
};

}  // namespace busline
