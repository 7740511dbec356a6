/*
 * Stands in for a real output by moving a clock through each active voice; the mixer reads
 * finished after each advance and then stops the slot.
 */
#include "platform/audio/null_audio_device.h"

#include <cmath>

namespace busline {

bool NullAudioDevice::start(int slot, const ClipHandle& clip, const VoiceSettings& settings) {
  // Asking for the length here may render a built-in clip to measure it, the first time.
  voices_[static_cast<std::size_t>(slot)] = Voice{true, clip->seconds(), 0.0, settings};
  return true;
}

void NullAudioDevice::stop(int slot) { voices_[static_cast<std::size_t>(slot)].active = false; }

void NullAudioDevice::setGain(int slot, float gain) { voices_[static_cast<std::size_t>(slot)].settings.gain = gain; }

void NullAudioDevice::setPitch(int slot, float pitch) {
  voices_[static_cast<std::size_t>(slot)].settings.pitch = pitch;
}

bool NullAudioDevice::finished(int slot) const {
  const Voice& voice = voices_[static_cast<std::size_t>(slot)];
  return voice.active && !voice.settings.loop && voice.positionSeconds >= voice.lengthSeconds;
}

void NullAudioDevice::advance(double realSeconds) {
  for (Voice& voice : voices_) {
    if (!voice.active) continue;
    // Pitch scales clip time: a 2 s clip at pitch 2 ends after 1 real second.
    voice.positionSeconds += realSeconds * static_cast<double>(voice.settings.pitch);
    // A loop wraps, so 2.3 in a 2 s clip becomes 0.3; a zero length is left out because fmod by
    // zero gives NaN.
    if (voice.settings.loop && voice.lengthSeconds > 0.0) {
      voice.positionSeconds = std::fmod(voice.positionSeconds, voice.lengthSeconds);
    }
  }
}

}  // namespace busline
