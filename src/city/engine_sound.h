#pragma once
// EngineSound: the driven bus's engine, a looping clip whose pitch and
// loudness follow the bus: idling low and quiet at rest, rising with speed
// (as a share of the bus's top speed), louder and a little higher under
// throttle. It plays while the level is being driven and is silent before
// the countdown ends and once the level is over.
//
// Fields: source (the looping audio source; unset, the one on this object), idlePitch, topPitch (at top
// speed), throttlePitch (added at full throttle), idleVolume, topVolume,
// throttleVolume.

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class AudioSource;

struct EngineVoice {
  float pitch = 1.0f;
  float volume = 1.0f;
};

class EngineSound : public Component {
 public:
  static void describe(ClassBuilder<EngineSound>& c);

  Ref<AudioSource> source;
  float idlePitch = 0.7f;
  float topPitch = 1.6f;
  float throttlePitch = 0.15f;
  float idleVolume = 0.3f;
  float topVolume = 0.7f;
  float throttleVolume = 0.3f;

  // The voice at `speedShare` (0 at rest .. 1 at top speed, either way) and `throttle` (0..1).
  EngineVoice voiceAt(float speedShare, float throttle) const;

  void update() override;
};

}  // namespace busline
