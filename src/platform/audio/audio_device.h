#pragma once
// What the mixer needs of an output: a fixed set of voice slots that each
// play one clip. The mixer owns the bookkeeping (which slot plays what);
// a device only makes the sound, or, for the null device, keeps time.

#include <string_view>

#include "platform/audio/audio_clip.h"

namespace busline {

struct VoiceSettings {
  float gain = 1.0f;   // 0..1, the source's volume times the global volume
  float pitch = 1.0f;  // playback rate: 2 = an octave up and twice as fast
  bool loop = false;
};

class AudioDevice {
 public:
  static constexpr int kVoiceSlots = 32;

  virtual ~AudioDevice() = default;
  virtual std::string_view name() const = 0;
  virtual bool isNull() const = 0;

  // `slot` is 0..kVoiceSlots-1 and free (the mixer stopped or reaped it).
  // False when the device cannot play the clip (it logs why).
  virtual bool start(int slot, const ClipHandle& clip, const VoiceSettings& settings) = 0;
  virtual void stop(int slot) = 0;
  virtual void setGain(int slot, float gain) = 0;
  virtual void setPitch(int slot, float pitch) = 0;
  // True once a one-shot voice has played to its end.
  virtual bool finished(int slot) const = 0;
  // Real seconds since the last call; only the null device needs it.
  virtual void advance(double realSeconds) = 0;
};

}  // namespace busline
