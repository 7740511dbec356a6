#pragma once
// Animation clips: keyframed tracks sampled with linear interpolation.
// Times in seconds; rotations as Euler angles in degrees (each angle
// interpolated on its own, so 0 to 360 is a full turn); an active track
// holds each key's value until the next key.

#include <string>
#include <vector>

#include "platform/math.h"

namespace busline {

enum class TrackProperty {
  Position,  // local position
  Rotation,  // local Euler angles, degrees
  Scale,     // local scale
  Float,     // a number field of a component, or one channel of a vector or colour field
  Active,    // the object's own active flag
};

struct Keyframe {
  float time = 0.0f;   // s from the clip start
  Vec3 value{0.0f};    // Float and Active tracks use x (Active: non-zero = shown)
};

struct AnimationTrack {
  std::string path;  // child path from the animator's object ("Body/Arm"); "" = the object itself
  TrackProperty property = TrackProperty::Position;
  std::string component;  // Float: the component class ("Image")
  std::string field;      // Float: the field ("color")
  int channel = -1;       // Float: 0..3 picks x/r, y/g, z/b, w/a of a vector field; -1 for a number field
  std::vector<Keyframe> keys;  // at least one, in time order

  // The value at `time`: the first key's before it, the last key's after it.
  Vec3 sample(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // s; a looping clip wraps at it, another holds its last pose
  bool loop = false;
  std::vector<AnimationTrack> tracks;

  // The time within the clip for `stateTime` seconds of playing.
  float clipTime(float stateTime) const;
};

}  // namespace busline
