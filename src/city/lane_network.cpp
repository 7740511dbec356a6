/*
 * Reads a road network of lanes and traffic signals from JSON and then answers questions about it:
 * where a distance along a lane lies, which way the lane runs there, which lane is nearest and
 * what a signal shows. LaneNetwork::parse builds the lanes first, turns the ids of following lanes
 * into indices, reads the signals, and then checks, indexes and finds the crossings. Bad data ends
 * in a LaneNetworkError naming the lane or signal at fault, so no half-read network is returned.
 * The queries are const and rely on what parsing established, above all that a lane has at least
 * two points and no repeated neighbours.
 */
#include "city/lane_network.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace busline {

namespace {

using Json = nlohmann::json;

// Being noreturn, it lets callers use a value straight after the check without an else branch.
[[noreturn]] void refuse(const std::string& problem) { throw LaneNetworkError(problem); }

std::string laneName(const std::string& id) { return "lane \"" + id + "\""; }
std::string signalName(const std::string& id) { return "signal \"" + id + "\""; }

// The reference points into the parsed document, which must outlive it; parse keeps the document
// until it returns.
const Json& member(const Json& object, const char* key, const std::string& owner) {
  auto found = object.find(key);
  if (found == object.end()) refuse(owner + ": has no \"" + key + "\"");
  return *found;
}

std::string text(const Json& value, const std::string& what) {
  if (!value.is_string() || value.get<std::string>().empty()) refuse(what + " must be a text that is not empty");
  return value.get<std::string>();
}

float number(const Json& value, const std::string& what) {
  if (!value.is_number()) refuse(what + " must be a number");
  return value.get<float>();
}

Vec3 point(const Json& value, const std::string& what) {
  if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
      !value[2].is_number())
    refuse(what + " must be [x, y, z] in metres");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// The ids of following lanes go out through nextIds as text, because they may name lanes that have
// not been read yet.
Lane parseLane(const Json& data, size_t index, std::vector<std::vector<std::string>>& nextIds) {
  if (!data.is_object()) refuse("lane " + std::to_string(index) + " must be an object");
  Lane lane;
  lane.id = text(member(data, "id", "lane " + std::to_string(index)), "lane " + std::to_string(index) + ": \"id\"");
  const std::string name = laneName(lane.id);
  const Json& points = member(data, "points", name);
  if (!points.is_array() || points.size() < 2) refuse(name + ": \"points\" must list at least two points");
  // Running length from the first point, height included: points (0,0,0), (3,0,4), (3,0,10) give
  // distances 0, 5, 11.
  float along = 0.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 p = point(points[i], name + ": point " + std::to_string(i));
    if (!lane.points.empty()) {
      const float step = glm::length(p - lane.points.back());
      // Steps under a millimetre are refused because pointOnSegment divides by the length of a
      // segment.
      if (step < 1e-3f) refuse(name + ": point " + std::to_string(i) + " repeats the point before it");
      along += step;
    }
    lane.points.push_back(p);
    lane.distances.push_back(along);
  }
  std::vector<std::string> next;
  if (auto found = data.find("next"); found != data.end()) {
    if (!found->is_array()) refuse(name + ": \"next\" must be a list of lane ids");
    for (const Json& id : *found) next.push_back(text(id, name + ": an entry of \"next\""));
  }
  // Pushed even when the lane has no "next", since parse pairs nextIds[i] with lane i; skipping
  // one would shift the links of the lanes after it.
  nextIds.push_back(std::move(next));
  if (auto found = data.find("speed"); found != data.end()) {
    lane.speed = number(*found, name + ": \"speed\"");
    if (!(lane.speed > 0.0f)) refuse(name + ": \"speed\" must be above 0 m/s");
  }
  if (auto found = data.find("signal"); found != data.end()) lane.signal = text(*found, name + ": \"signal\"");
  if (auto found = data.find("junction"); found != data.end()) {
    if (!found->is_boolean()) refuse(name + ": \"junction\" must be true or false");
    lane.junction = found->get<bool>();
  }
  return lane;
}

Signal parseSignal(const Json& data, size_t index) {
  if (!data.is_object()) refuse("signal " + std::to_string(index) + " must be an object");
  Signal signal;
  signal.id = text(member(data, "id", "signal " + std::to_string(index)), "signal " + std::to_string(index) + ": \"id\"");
  const std::string name = signalName(signal.id);
  const Json& phases = member(data, "phases", name);
  if (!phases.is_array() || phases.empty()) refuse(name + ": \"phases\" must list at least one phase");
  for (size_t i = 0; i < phases.size(); ++i) {
    const std::string phaseName = name + ": phase " + std::to_string(i);
    if (!phases[i].is_object()) refuse(phaseName + " must be an object");
    SignalPhase phase;
    const Json& green = member(phases[i], "green", phaseName);
    // An empty list is accepted and makes a phase in which all groups are red.
    if (!green.is_array()) refuse(phaseName + ": \"green\" must be a list of signal groups");
    for (const Json& group : green) phase.green.push_back(text(group, phaseName + ": a group of \"green\""));
    phase.seconds = number(member(phases[i], "seconds", phaseName), phaseName + ": \"seconds\"");
    if (!(phase.seconds > 0.0f)) refuse(phaseName + ": \"seconds\" must be above 0");
    signal.phases.push_back(std::move(phase));
  }
  // Unlike "heads", amber must be given, but it may be 0, and then one phase follows the other
  // directly.
  signal.amber = number(member(data, "amber", name), name + ": \"amber\"");
  if (signal.amber < 0.0f) refuse(name + ": \"amber\" must not be below 0 s");
  if (auto found = data.find("heads"); found != data.end()) {
    if (!found->is_array()) refuse(name + ": \"heads\" must be a list");
    for (size_t i = 0; i < found->size(); ++i) {
      const std::string headName = name + ": head " + std::to_string(i);
      const Json& head = (*found)[i];
      if (!head.is_object()) refuse(headName + " must be an object");
      signal.heads.push_back(
          {text(member(head, "path", headName), headName + ": \"path\""), text(member(head, "group", headName), headName + ": \"group\"")});
    }
  }
  return signal;
}

// How far along a to b the point nearest to p lies, from 0 to 1. For a (0,0), b (10,0) and p (4,3)
// it is 40 / 100 = 0.4; p (12,3) gives 1.2, clamped to 1. A segment with no length on the ground,
// such as a vertical one, gives 0 instead of dividing by zero.
float segmentShare(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  return length2 > 1e-9f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
}

Vec2 ground(Vec3 p) { return {p.x, p.z}; }

}  // namespace

float Signal::cycleSeconds() const {
  float total = 0.0f;
  // Every phase is followed by its own amber: phases of 20 s and 10 s with 3 s of amber make a
  // cycle of 36 s.
  for (const SignalPhase& phase : phases) total += phase.seconds + amber;
  return total;
}

namespace {

// The aspect `seconds` into the signal's cycle of a group green in the phases where `listed(i)`.
template <class Listed>
SignalAspect aspectInCycle(const Signal& signal, float seconds, Listed listed) {
  const float cycle = signal.cycleSeconds();
  // Times before zero count as zero, and a cycle of no length skips fmod, which has no result for
  // a zero divisor.
  float t = cycle > 0.0f ? std::fmod(std::max(seconds, 0.0f), cycle) : 0.0f;
  // Takes phase and amber lengths off t until it falls inside one. With phases of 20 s and 10 s
  // and 3 s of amber, second 58 is 22 into the cycle, so 2 s into the first amber: groups of the
  // first phase show amber, the others red. A group listed in two successive phases still shows
  // amber between them.
  for (size_t i = 0; i < signal.phases.size(); ++i) {
    const SignalPhase& phase = signal.phases[i];
    if (t < phase.seconds) return listed(i) ? SignalAspect::Green : SignalAspect::Red;
    t -= phase.seconds;
    if (t < signal.amber) return listed(i) ? SignalAspect::Amber : SignalAspect::Red;
    t -= signal.amber;
  }
  // Reached when there are no phases, or when rounding in the subtractions leaves a remainder
  // after the last amber.
  return SignalAspect::Red;
}

}  // namespace

SignalAspect Signal::aspect(std::string_view group, float seconds) const {
  return aspectInCycle(*this, seconds, [&](size_t i) {
    return std::find(phases[i].green.begin(), phases[i].green.end(), group) != phases[i].green.end();
  });
}

// One entry for each phase, in phase order, so that aspectOf can look up by index what aspect
// finds by comparing texts.
std::vector<bool> Signal::greenPhases(std::string_view group) const {
  std::vector<bool> green;
  for (const SignalPhase& phase : phases)
    green.push_back(std::find(phase.green.begin(), phase.green.end(), group) != phase.green.end());
  return green;
}

SignalAspect Signal::aspectOf(const std::vector<bool>& green, float seconds) const {
  // Phases beyond the end of the list count as not green, so an empty list shows red throughout.
  return aspectInCycle(*this, seconds, [&](size_t i) { return i < green.size() && green[i]; });
}

LaneNetwork LaneNetwork::parse(std::string_view jsonText) {
  // The last argument turns exceptions off; a syntax error comes back as a discarded value and is
  // reported as a LaneNetworkError like other bad data.
  Json data = Json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (data.is_discarded()) refuse("is not valid JSON");
  if (!data.is_object()) refuse("must be an object with \"lanes\" and \"signals\"");
  LaneNetwork network;
  const Json& lanes = member(data, "lanes", "the network");
  if (!lanes.is_array() || lanes.empty()) refuse("\"lanes\" must list at least one lane");
  std::vector<std::vector<std::string>> nextIds;
  std::map<std::string, int, std::less<>> byId;
  for (size_t i = 0; i < lanes.size(); ++i) {
    Lane lane = parseLane(lanes[i], i, nextIds);
    if (!byId.emplace(lane.id, static_cast<int>(i)).second) refuse(laneName(lane.id) + ": the id is used twice");
    network.lanes_.push_back(std::move(lane));
  }
  // A second pass, since a lane may lead on to one listed after it or back to an earlier one in a
  // loop.
  for (size_t i = 0; i < network.lanes_.size(); ++i) {
    for (const std::string& id : nextIds[i]) {
      auto found = byId.find(id);
      if (found == byId.end()) refuse(laneName(network.lanes_[i].id) + ": next \"" + id + "\" is no lane");
      network.lanes_[i].next.push_back(found->second);
    }
  }
  if (auto found = data.find("signals"); found != data.end()) {
    if (!found->is_array()) refuse("\"signals\" must be a list");
    std::set<std::string> ids;
    for (size_t i = 0; i < found->size(); ++i) {
      Signal signal = parseSignal((*found)[i], i);
      if (!ids.insert(signal.id).second) refuse(signalName(signal.id) + ": the id is used twice");
      network.signals_.push_back(std::move(signal));
    }
  }
  // The order matters: check needs the resolved next indices, and index relies on check having
  // refused a group shared by two signals, as it would otherwise silently keep the first owner.
  network.check();
  network.index();
  network.findCrossings();
  return network;
}

void LaneNetwork::index() {
  for (size_t i = 0; i < lanes_.size(); ++i) laneById_.emplace(lanes_[i].id, static_cast<int>(i));
  for (size_t s = 0; s < signals_.size(); ++s)
    for (const SignalPhase& phase : signals_[s].phases)
      for (const std::string& group : phase.green) signalOfGroup_.emplace(group, static_cast<int>(s));
  // Each lane keeps its signal's index and green phases, which spares aspectAtEnd the search by
  // group name.
  for (Lane& lane : lanes_) {
    auto found = lane.signal.empty() ? signalOfGroup_.end() : signalOfGroup_.find(lane.signal);
    if (found == signalOfGroup_.end()) continue;
    lane.signalIndex = found->second;
    lane.greenPhases = signals_[static_cast<size_t>(found->second)].greenPhases(lane.signal);
  }
}

// What the lanes and signals promise each other: joined ends, known groups.
void LaneNetwork::check() const {
  std::map<std::string, std::string, std::less<>> groupOwner;
  for (const Signal& signal : signals_) {
    for (const SignalPhase& phase : signal.phases) {
      for (const std::string& group : phase.green) {
        auto [it, fresh] = groupOwner.emplace(group, signal.id);
        // A group may recur in several phases of one signal, but a second signal may not list it,
        // because a lane names only the group and not the signal.
        if (!fresh && it->second != signal.id)
          refuse(signalName(signal.id) + ": group \"" + group + "\" belongs to signal \"" + it->second + "\" already");
      }
    }
  }
  for (const Signal& signal : signals_) {
    for (const SignalHead& head : signal.heads) {
      auto it = groupOwner.find(head.group);
      if (it == groupOwner.end() || it->second != signal.id)
        refuse(signalName(signal.id) + ": head \"" + head.path + "\" shows group \"" + head.group +
               "\", which none of its phases lists");
    }
  }
  for (const Lane& lane : lanes_) {
    const Vec3 end = lane.points.back();
    for (int nextIndex : lane.next) {
      const Lane& next = lanes_[nextIndex];
      const float gap = glm::length(next.points.front() - end);
      // The gap is measured in space, so a difference in height counts too: 0.3 m aside and 0.4 m
      // up make 0.5 m. The message below spells the limit out as text and must change together
      // with kLaneJoinTolerance.
      if (gap > kLaneJoinTolerance) {
        char metres[32];
        std::snprintf(metres, sizeof metres, "%.2f", static_cast<double>(gap));
        refuse(laneName(lane.id) + ": next \"" + next.id + "\" begins " + metres +
               " m from its last point (at most 0.5 m)");
      }
    }
    if (!lane.signal.empty() && !groupOwner.contains(lane.signal))
      refuse(laneName(lane.id) + ": signal group \"" + lane.signal + "\" is in no signal's phases");
  }
}

// Gives -1 for an unknown id. That must not be handed on to pointAt or directionAt, whose range
// check throws on it.
int LaneNetwork::laneIndex(std::string_view id) const {
  auto found = laneById_.find(id);
  return found == laneById_.end() ? -1 : found->second;
}

float LaneNetwork::totalLength() const {
  float total = 0.0f;
  for (const Lane& lane : lanes_) total += lane.length();
  return total;
}

namespace {

// The segment of the lane that holds `distance`, clamped to the lane.
size_t segmentAt(const Lane& lane, float distance) {
  // Finds the first distance beyond the one asked for and steps back one. With distances 0, 5, 11,
  // a distance of 3 gives segment 0 and exactly 5 gives segment 1, the later of the two that meet
  // there. Below 0 the result is held at the first segment, and 20 is held at the last, segment 1.
  auto it = std::upper_bound(lane.distances.begin(), lane.distances.end(), distance);
  size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(it - lane.distances.begin(), 1)) - 1;
  return std::min(i, lane.points.size() - 2);
}

// The point `distance` along segment i of the lane.
Vec3 pointOnSegment(const Lane& lane, size_t i, float distance) {
  const float span = lane.distances[i + 1] - lane.distances[i];
  // With distances 0, 5, 11, a distance of 8 on segment 1 gives (8 - 5) / 6 = 0.5, halfway. The
  // clamp makes distances off either end of the lane return its end point.
  const float share = std::clamp((distance - lane.distances[i]) / span, 0.0f, 1.0f);
  return lane.points[i] + (lane.points[i + 1] - lane.points[i]) * share;
}

}  // namespace

Vec3 LaneNetwork::pointAt(int laneIndex, float distance) const {
  const Lane& lane = lanes_.at(static_cast<size_t>(laneIndex));
  return pointOnSegment(lane, segmentAt(lane, distance), distance);
}

// The same answer as the plain pointAt, but the search starts from the segment the caller kept
// from its last call, so a small move forward costs a step or two. Any starting value works, 0
// included: one too large is clamped or searched again, one too small walks forward.
Vec3 LaneNetwork::pointAt(int laneIndex, float distance, size_t& segment) const {
  const Lane& lane = lanes_.at(static_cast<size_t>(laneIndex));
  // segmentAt's answer: the last segment starting at or before the distance, clamped to the lane.
  size_t i = std::min(segment, lane.points.size() - 2);
  if (i > 0 && lane.distances[i] > distance) i = segmentAt(lane, distance);  // walked back: search
  while (i + 2 < lane.distances.size() && lane.distances[i + 1] <= distance) ++i;
  // Handed back for the next call; the caller should keep one such value for each thing it
  // follows.
  segment = i;
  return pointOnSegment(lane, i, distance);
}

Vec3 LaneNetwork::directionAt(int laneIndex, float distance) const {
  const Lane& lane = lanes_.at(static_cast<size_t>(laneIndex));
  const size_t i = segmentAt(lane, distance);
  Vec3 along = lane.points[i + 1] - lane.points[i];
  // Height is dropped so that the direction stays level on a slope; a segment that is practically
  // vertical has none left and falls back to kForward.
  along.y = 0.0f;
  const float length = glm::length(along);
  return length > 1e-6f ? along / length : kForward;
}

SignalAspect LaneNetwork::aspect(std::string_view group, float seconds) const {
  // A lane with no group, like a group no signal knows, is free to pass.
  if (group.empty()) return SignalAspect::Green;
  auto found = signalOfGroup_.find(group);
  if (found == signalOfGroup_.end()) return SignalAspect::Green;
  return signals_[static_cast<size_t>(found->second)].aspect(group, seconds);
}

SignalAspect LaneNetwork::aspectAtEnd(const Lane& lane, float seconds) const {
  if (lane.signalIndex < 0) return SignalAspect::Green;
  return signals_[static_cast<size_t>(lane.signalIndex)].aspectOf(lane.greenPhases, seconds);
}

// Compares on the ground plane only, so a lane on a bridge matches a point below it. For a lane
// through (0,0,0), (3,0,4), (3,0,10), a point at x 4, z 7 is halfway along the second segment:
// distance 5 + 0.5 * 6 = 8, offset 1. Where segments are equally near, the first one stays.
LanePlace LaneNetwork::placeOn(int laneIndex, Vec3 p) const {
  LanePlace best{laneIndex, 0.0f, std::numeric_limits<float>::max()};
  const Lane& lane = lanes_.at(static_cast<size_t>(laneIndex));
  const Vec2 at = ground(p);
  for (size_t i = 0; i + 1 < lane.points.size(); ++i) {
    const Vec2 a = ground(lane.points[i]), b = ground(lane.points[i + 1]);
    const float share = segmentShare(a, b, at);
    const float offset = glm::length(at - (a + (b - a) * share));
    if (offset < best.offset)
      best = {laneIndex, lane.distances[i] + share * (lane.distances[i + 1] - lane.distances[i]), offset};
  }
  return best;
}

// Goes through all the lanes, so its cost grows with the network. Of lanes equally near, the one
// with the lowest index wins.
LanePlace LaneNetwork::nearest(Vec3 p) const {
  LanePlace best;
  best.offset = std::numeric_limits<float>::max();
  for (size_t l = 0; l < lanes_.size(); ++l) {
    const LanePlace place = placeOn(static_cast<int>(l), p);
    if (place.offset < best.offset) best = place;
  }
  // With no lanes nothing has replaced the huge starting offset, so it is put back to 0.
  if (lanes_.empty()) best.offset = 0.0f;
  return best;
}

}  // namespace busline
