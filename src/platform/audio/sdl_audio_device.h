#pragma once
// SDL2_mixer output. Each voice slot is one mixer channel that loops its
// chunk forever; an effect on the channel replaces the chunk's data with the
// clip read at the voice's own rate, which is how pitch changes live (the
// engine sound follows the bus's speed) and how one-shots end: the effect
// marks the voice finished and the mixer halts the channel on the main thread.

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

struct Mix_Chunk;

namespace busline {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default audio device, falling back to SDL's dummy driver when
  // that fails (SDL_mixer fails without a sound card even where SDL's audio
  // initialises). Null, with `whyNot` set, when neither opens.
  static std::unique_ptr<SdlAudioDevice> open(std::string& whyNot);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::string_view name() const override { return driver_; }
  bool isNull() const override { return false; }
  bool start(int slot, const ClipHandle& clip, const VoiceSettings& settings) override;
  void stop(int slot) override;
  void setGain(int slot, float gain) override;
  void setPitch(int slot, float pitch) override;
  bool finished(int slot) const override;
  void advance(double /*realSeconds*/) override {}

  // What the channel effect reads; shared with the audio thread.
  struct Channel {
    const std::int16_t* frames = nullptr;  // interleaved stereo, device rate
    std::size_t frameCount = 0;
    bool loop = false;
    double position = 0.0;                 // in frames; audio thread only while playing
    std::atomic<float> pitch{1.0f};
    std::atomic<bool> finished{false};
  };

 private:
  explicit SdlAudioDevice(std::string driver) : driver_(std::move(driver)) {}
  Mix_Chunk* chunkFor(const ClipHandle& clip);

  struct LoadedClip {
    ClipHandle clip;  // held so its address is not reused while the chunk lives
    Mix_Chunk* chunk = nullptr;
  };
  std::string driver_;
  std::map<const AudioClip*, LoadedClip> chunks_;
  std::array<Channel, kVoiceSlots> channels_{};
};

}  // namespace busline
