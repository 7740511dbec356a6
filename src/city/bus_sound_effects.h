#pragma once
// BusSoundEffects: what the driven bus's body and tyres sound like while the
// level is driven. The `screech` audio source loops "tyre_screech" while the
// bus corners hard at speed (sideways pull above screechFrom m/s² at more than
// screechSpeed m/s), louder the harder; "brake_air" hisses once when the bus
// comes to a stand within hardStopSeconds of going faster than hardStopFrom
// m/s; "crash" plays when a hit changes the bus's speed across the ground by
// more than crashFrom m/s in one physics step, louder up to crashFull m/s, at
// most once every half second, as one hit lasts a few steps. Both one-shots
// play through the audio source beside it.
//
// Fields: screech (the looping source), screechFrom, screechSpeed,
// hardStopFrom, hardStopSeconds, crashFrom, crashFull (the defaults suit the
// ten buses).

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class AudioSource;
class VehicleController;

class BusSoundEffects : public Component {
 public:
  static void describe(ClassBuilder<BusSoundEffects>& c);

  Ref<AudioSource> screech;
  float screechFrom = 4.5f;
  float screechSpeed = 6.0f;
  float hardStopFrom = 4.0f;
  float hardStopSeconds = 3.0f;
  float crashFrom = 1.5f;
  float crashFull = 9.0f;

  static constexpr float kStandstill = 0.3f;  // m/s: slower counts as standing

  // The loudness of the crash sound for a change of speed of `deltaV` m/s: 0 below crashFrom.
  float crashVolume(float deltaV) const;

  void update() override;
  void fixedUpdate() override;

 private:
  VehicleController* drivenBus() const;
  void followTyres(AudioSource& out, const VehicleController& bus);
  void followStops(AudioSource& out, float speed);

  const VehicleController* bus_ = nullptr;  // whose last velocity is held
  Vec3 lastVelocity_{0.0f};
  Vec3 lastPosition_{0.0f};
  float sinceCrash_ = 1.0e9f;  // s since the last crash sound
  float sinceFast_ = 1.0e9f;  // s since the bus last went faster than hardStopFrom
  bool standing_ = true;
};

}  // namespace busline
