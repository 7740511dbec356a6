/*
 * Turns a state's playing time into a time within its clip, and that time into an interpolated
 * track value.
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
  // The two early returns leave a time strictly between the first and last key, so both neighbours
  // exist.
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (property == TrackProperty::Active) return a.value;
  const float span = b.time - a.time;
  // For keys at 1 s and 3 s, time 1.5 gives (1.5 - 1) / 2 = 0.25, a quarter of the way.
  const float blend = span > 0.0f ? (time - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * blend;
}

float AnimationClip::clipTime(float stateTime) const {
  if (length <= 0.0f) return 0.0f;
  // With a length of 2 s, a state time of 5 s wraps to 1 s.
  if (loop) return std::fmod(std::max(stateTime, 0.0f), length);
  return std::clamp(stateTime, 0.0f, length);
}

}  // namespace busline
