/*
 * Samples keyframe tracks at a given time and maps an animator state's running time onto a clip.
 * Rotation tracks are prepared once into one span per key, so that sampling turns about a fixed
 * axis where a single Euler angle changes and blends the angles otherwise. Keys must be sorted by
 * time, because the lookups are binary searches.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace busline {

Vec3 AnimationTrack::sample(float time) const {
  if (keys.empty()) return Vec3(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // First key strictly after `time`; the one before it starts the segment.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  // The two end checks leave time strictly inside the track, so both neighbours exist. Where two
  // keys share a time, the later one starts the segment.
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // On/off values hold until the next key instead of blending.
  if (property == TrackProperty::Active) return a.value;
  const float span = b.time - a.time;
  const float blend = span > 0.0f ? (time - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * blend;
}

namespace {

// The key that starts the span holding `time`, strictly inside the track.
std::size_t spanAt(const std::vector<Keyframe>& keys, float time) {
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  return static_cast<std::size_t>(next - keys.begin()) - 1;
}

// Euler angles apply z, then x, then y: a change in one angle alone is a turn
// about that angle's axis as seen after the angles applied before it.
RotationSpan spanBetween(const Keyframe& a, const Keyframe& b) {
  RotationSpan span;
  span.start = quatFromEuler(a.value);
  const Vec3 change = b.value - a.value;
  const int changed = (change.x != 0.0f) + (change.y != 0.0f) + (change.z != 0.0f);
  // Several angles changing together have no single fixed axis here, so sampleRotation() blends
  // the Euler values.
  if (changed > 1) {
    span.oneAxis = false;
    return span;
  }
  if (change.z != 0.0f) {
    span.axis = kForward;
    span.radians = glm::radians(change.z);
  } else if (change.x != 0.0f) {
    // The turn is multiplied on the right of the start rotation, so its axis is carried back
    // through the z turn applied before x; for y, through the whole start rotation.
    span.axis = glm::conjugate(angleAxis(a.value.z, kForward)) * kRight;
    span.radians = glm::radians(change.x);
  } else if (change.y != 0.0f) {
    span.axis = glm::conjugate(span.start) * kUp;
    span.radians = glm::radians(change.y);
  }
  return span;
}

}  // namespace

void AnimationTrack::prepareRotations() {
  spans.clear();
  if (property != TrackProperty::Rotation) return;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The last key is paired with itself, giving a still span that keeps the counts equal. Run
    // this again after editing keys: sampleRotation() notices only a changed count.
    spans.push_back(i + 1 < keys.size() ? spanBetween(keys[i], keys[i + 1]) : spanBetween(keys[i], keys[i]));
  }
}

Quat AnimationTrack::sampleRotation(float time) const {
  if (spans.size() != keys.size() || keys.empty()) return quatFromEuler(sample(time));
  if (time <= keys.front().time) return spans.front().start;
  if (time >= keys.back().time) return spans.back().start;
  const std::size_t i = spanAt(keys, time);
  const Keyframe& a = keys[i];
  const Keyframe& b = keys[i + 1];
  const float span = b.time - a.time;
  const float blend = span > 0.0f ? (time - a.time) / span : 1.0f;
  const RotationSpan& turn = spans[i];
  if (!turn.oneAxis) return quatFromEuler(a.value + (b.value - a.value) * blend);
  if (turn.radians == 0.0f) return turn.start;
  // Scaling the angle keeps full turns: z from 0 to 360 gives 90 degrees at a blend of 0.25.
  return turn.start * glm::angleAxis(turn.radians * blend, turn.axis);
}

float AnimationClip::clipTime(float stateTime) const {
  if (length <= 0.0f) return 0.0f;
  // With length 2, a state time of 5 loops to 1, while a clip that does not loop holds at 2.
  if (loop) return std::fmod(std::max(stateTime, 0.0f), length);
  return std::clamp(stateTime, 0.0f, length);
}

}  // namespace busline
