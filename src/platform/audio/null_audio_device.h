#pragma once
// The device of headless runs and machines without audio: no sound, but each
// voice runs its clip's length in real time (times its pitch), so a one-shot
// ends when it would have ended aloud and tests see the same bookkeeping.

#include <array>

#include "platform/audio/audio_device.h"

namespace busline {

class NullAudioDevice final : public AudioDevice {
 public:
  std::string_view name() const override { return "null"; }
  bool isNull() const override { return true; }
  bool start(int slot, const ClipHandle& clip, const VoiceSettings& settings) override;
  void stop(int slot) override;
  void setGain(int slot, float gain) override;
  void setPitch(int slot, float pitch) override;
  bool finished(int slot) const override;
  void advance(double realSeconds) override;

 private:
  struct Voice {
    bool active = false;
    double lengthSeconds = 0.0;
    double positionSeconds = 0.0;  // of clip time
    VoiceSettings settings;
  };
  std::array<Voice, kVoiceSlots> voices_{};
};

}  // namespace busline
