// Which lanes of the network cross or merge: found once when the network is
// read, so that a car at a junction knows whose way it must keep clear of.

#include <algorithm>
#include <optional>

#include "city/lane_network.h"

namespace busline {

namespace {

constexpr float kSampleStep = 0.5f;  // m between the points compared

struct Samples {
  std::vector<Vec2> points;
  Vec2 low{0.0f}, high{0.0f};
};

Samples sample(const LaneNetwork& network, int lane) {
  Samples s;
  const float length = network.lanes()[static_cast<size_t>(lane)].length();
  for (float d = 0.0f;; d += kSampleStep) {
    const Vec3 p = network.pointAt(lane, std::min(d, length));
    s.points.emplace_back(p.x, p.z);
    if (d >= length) break;
  }
  s.low = s.high = s.points.front();
  for (Vec2 p : s.points) {
    s.low = glm::min(s.low, p);
    s.high = glm::max(s.high, p);
  }
  return s;
}

bool boxesMeet(const Samples& a, const Samples& b) {
  return a.low.x - kCrossingReach <= b.high.x && b.low.x - kCrossingReach <= a.high.x &&
         a.low.y - kCrossingReach <= b.high.y && b.low.y - kCrossingReach <= a.high.y;
}

struct Span {
  float from, to;
};

// The stretch of `a` within reach of `b`, when there is one.
std::optional<Span> withinReach(const Samples& a, const Samples& b) {
  std::optional<Span> span;
  for (size_t i = 0; i < a.points.size(); ++i) {
    const bool near = std::any_of(b.points.begin(), b.points.end(), [&](Vec2 q) {
      const Vec2 d = a.points[i] - q;
      return glm::dot(d, d) < kCrossingReach * kCrossingReach;
    });
    if (!near) continue;
    const float at = static_cast<float>(i) * kSampleStep;
    if (span) span->to = at;
    else span = Span{at, at};
  }
  return span;
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Two lanes cross when cars on them would touch somewhere, except a lane and
// the lanes it leads on to, and two ways out of the same lane (one follows
// the other until they part).
void LaneNetwork::findCrossings() {
  const int count = static_cast<int>(lanes_.size());
  std::vector<std::vector<int>> before(lanes_.size());
  for (int l = 0; l < count; ++l)
    for (int n : lanes_[static_cast<size_t>(l)].next) before[static_cast<size_t>(n)].push_back(l);
  std::vector<Samples> samples;
  samples.reserve(lanes_.size());
  for (int l = 0; l < count; ++l) samples.push_back(sample(*this, l));
  for (int a = 0; a < count; ++a) {
    Lane& first = lanes_[static_cast<size_t>(a)];
    for (int b = a + 1; b < count; ++b) {
      Lane& second = lanes_[static_cast<size_t>(b)];
      if (contains(first.next, b) || contains(second.next, a)) continue;
      const auto& fromA = before[static_cast<size_t>(a)];
      const auto& fromB = before[static_cast<size_t>(b)];
      if (std::any_of(fromA.begin(), fromA.end(), [&](int l) { return contains(fromB, l); })) continue;
      if (!boxesMeet(samples[static_cast<size_t>(a)], samples[static_cast<size_t>(b)])) continue;
      const auto onA = withinReach(samples[static_cast<size_t>(a)], samples[static_cast<size_t>(b)]);
      if (!onA) continue;
      const Span onB = withinReach(samples[static_cast<size_t>(b)], samples[static_cast<size_t>(a)]).value_or(*onA);
      first.crossings.push_back({b, onA->from, onA->to, onB.from, onB.to});
      second.crossings.push_back({a, onB.from, onB.to, onA->from, onA->to});
    }
  }
}

}  // namespace busline
