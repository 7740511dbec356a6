#pragma once
// The streets' lanes as the traffic drives them: directed polylines of road
// points with the lanes a car may take at each end, their speeds and the
// signal groups that hold cars at their ends. Read from the city's
// "TrafficLanes" data (the format is in docs/traffic-lanes.md); a network
// that fails its checks is refused with a message naming the lane or signal.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace busline {

class LaneNetworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where two lanes come so near that cars on both would meet: from and to how
// far along each lane.
struct LaneCrossing {
  int lane = -1;            // the other lane
  float at = 0.0f, until = 0.0f;            // m along this lane
  float theirAt = 0.0f, theirUntil = 0.0f;  // m along the other lane
};

struct Lane {
  std::string id;
  std::vector<Vec3> points;
  std::vector<int> next;            // indices of the lanes a car may take at the end
  float speed = 11.0f;              // m/s on a clear road
  std::string signal;               // the group that governs the end; "" for none
  bool junction = false;            // a way through a junction: a car on it is in the junction
  std::vector<LaneCrossing> crossings;  // the lanes it crosses or merges with (found, not read)
  std::vector<float> distances;     // distance along the lane of each point
  int signalIndex = -1;             // the signal of `signal` (found, not read); -1 for none
  std::vector<bool> greenPhases;    // `signal` green in each of that signal's phases (found)
  float length() const { return distances.empty() ? 0.0f : distances.back(); }
};

enum class SignalAspect { Green, Amber, Red };

struct SignalPhase {
  std::vector<std::string> green;
  float seconds = 0.0f;
};

struct SignalHead {
  std::string path;   // scene object with children "Red", "Amber", "Green"
  std::string group;
};

struct Signal {
  std::string id;
  std::vector<SignalPhase> phases;
  float amber = 0.0f;
  std::vector<SignalHead> heads;
  float cycleSeconds() const;
  // The group's aspect `seconds` after the cycle began (the cycle repeats).
  SignalAspect aspect(std::string_view group, float seconds) const;
  // Whether `group` is green in each phase, in order, for aspectOf: a signal
  // head looks its group up once instead of every frame.
  std::vector<bool> greenPhases(std::string_view group) const;
  SignalAspect aspectOf(const std::vector<bool>& greenPhases, float seconds) const;
};

// Where a point lies relative to the nearest lane.
struct LanePlace {
  int lane = -1;
  float distance = 0.0f;   // along the lane
  float offset = 0.0f;     // metres from the lane's line, on the ground
};

inline constexpr float kLaneJoinTolerance = 0.5f;  // m between a lane's end and a next lane's start
inline constexpr float kDefaultLaneSpeed = 11.0f;
// m between two lanes' lines where cars on them would touch (two cars side by side need 1.8 m).
inline constexpr float kCrossingReach = 2.5f;

class LaneNetwork {
 public:
  LaneNetwork() = default;
  // Parses and checks the JSON text; throws LaneNetworkError.
  static LaneNetwork parse(std::string_view json);

  const std::vector<Lane>& lanes() const { return lanes_; }
  const std::vector<Signal>& signals() const { return signals_; }
  int laneIndex(std::string_view id) const;
  float totalLength() const;

  Vec3 pointAt(int lane, float distance) const;
  // The same point, for a walk along one lane at growing distances: `segment`
  // starts at 0 and is kept between calls, so that each call looks at the
  // next few segments instead of searching the whole lane.
  Vec3 pointAt(int lane, float distance, size_t& segment) const;
  // Unit ground direction of travel at that distance.
  Vec3 directionAt(int lane, float distance) const;
  // The aspect of a group `seconds` after the signals started; Green for "".
  SignalAspect aspect(std::string_view group, float seconds) const;
  // The same for the group at a lane's end, without looking the group up by name.
  SignalAspect aspectAtEnd(const Lane& lane, float seconds) const;
  // The nearest lane to a point (on the ground plane); lane -1 when there are none.
  LanePlace nearest(Vec3 point) const;
  // Where a point lies relative to one lane.
  LanePlace placeOn(int lane, Vec3 point) const;

 private:
  void check() const;
  void index();
  void findCrossings();
  std::vector<Lane> lanes_;
  std::vector<Signal> signals_;
  // Looked up by every car every step: a lane by its id, a group's signal.
  std::map<std::string, int, std::less<>> laneById_;
  std::map<std::string, int, std::less<>> signalOfGroup_;
};

}  // namespace busline
