/*
 * Sets the pitch and volume of the engine's audio source from the driven bus's speed and throttle.
 * update finds the source and the bus, stops the sound outside play, and otherwise passes speed as
 * a share of top speed to voiceAt, which works out both values.
 */
#include "city/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "city/driven_bus_input.h"
#include "city/gameplay_script.h"
#include "platform/audio/audio.h"
#include "platform/object.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/registry.h"

namespace busline {

void EngineSound::describe(ClassBuilder<EngineSound>& c) {
  c.field("source", &EngineSound::source)
      .field("idlePitch", &EngineSound::idlePitch)
      .field("topPitch", &EngineSound::topPitch)
      .field("throttlePitch", &EngineSound::throttlePitch)
      .field("idleVolume", &EngineSound::idleVolume)
      .field("topVolume", &EngineSound::topVolume)
      .field("throttleVolume", &EngineSound::throttleVolume);
}

EngineVoice EngineSound::voiceAt(float speedShare, float throttle) const {
  const float s = std::clamp(std::abs(speedShare), 0.0f, 1.0f);
  const float t = std::clamp(throttle, 0.0f, 1.0f);
  EngineVoice voice;
  // At half of top speed with no throttle the pitch is midway between idlePitch and topPitch;
  // throttlePitch * t comes on top. Unlike the volume, the sum is not clamped.
  voice.pitch = idlePitch + (topPitch - idlePitch) * s + throttlePitch * t;
  voice.volume = std::clamp(idleVolume + (topVolume - idleVolume) * s + throttleVolume * t, 0.0f, 1.0f);
  return voice;
}

void EngineSound::update() {
  AudioSource* out = source ? source.get() : gameObject().getComponent<AudioSource>();
  if (!out) return;
  const bool driving = GameplayScript::isGameStarted && !GameplayScript::isGameComplete;
  const VehicleInput* input = drivenVehicleInput(scene());
  const VehicleController* bus = input ? input->gameObject().getComponent<VehicleController>() : nullptr;
  if (!driving || !bus) {
    if (out->isPlaying()) out->stop();
    return;
  }
  if (!out->isPlaying()) out->play();
  // A top speed of zero or less is replaced by 1, so the share below never divides by zero.
  const float top = bus->maxSpeedForward > 0.0f ? bus->maxSpeedForward : 1.0f;
  const float throttle = std::abs(bus->inputs().throttle);  // reversing works the engine too
  const EngineVoice voice = voiceAt(bus->forwardSpeed() / top, throttle);
  out->pitch = voice.pitch;
  out->volume = voice.volume;
}

}  // namespace busline
