#pragma once
// Animation clips: keyframed tracks sampled with linear interpolation.
// Times in seconds; rotations as Euler angles in degrees (each angle
// interpolated on its own, so 0 to 360 is a full turn); an active track
// holds each key's value until the next key.
//
// A rotation track is played every frame for every figure in the city, so
// its keys are also kept as rotations once read (prepareRotations): a span
// between two keys where one angle changes is a turn about one fixed axis,
// which costs one sine and cosine to sample instead of three and a product.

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

// The turn from one rotation key to the next.
struct RotationSpan {
  Quat start{1.0f, 0.0f, 0.0f, 0.0f};  // the key's rotation
  Vec3 axis{0.0f, 1.0f, 0.0f};          // in the key's own frame: start * turn(axis)
  float radians = 0.0f;                 // to the next key; 0 for the last key
  bool oneAxis = true;                  // false: more than one angle changes, blended as Euler angles
};

struct AnimationTrack {
  std::string path;  // child path from the animator's object ("Body/Arm"); "" = the object itself
  TrackProperty property = TrackProperty::Position;
  std::string component;  // Float: the component class ("Image")
  std::string field;      // Float: the field ("color")
  int channel = -1;       // Float: 0..3 picks x/r, y/g, z/b, w/a of a vector field; -1 for a number field
  std::vector<Keyframe> keys;  // at least one, in time order
  std::vector<RotationSpan> spans;  // Rotation: one per key once prepared

  // The value at `time`: the first key's before it, the last key's after it.
  Vec3 sample(float time) const;
  // A rotation track's value as a rotation: the same as quatFromEuler(sample(time)).
  Quat sampleRotation(float time) const;
  // Works out the spans of a rotation track (again after its keys change).
  void prepareRotations();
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
