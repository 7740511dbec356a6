#pragma once
// AudioMixer: plays clips by name on voices, with a global volume, over a
// device (SDL2_mixer, or the null device in headless runs and wherever no
// audio device opens). The bookkeeping (what plays, how often each clip was
// started) is the same for every device, so tests can watch it headless.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"

namespace busline {

// A playing voice; stale once the voice ends (the slot's generation moved on).
struct VoiceId {
  int slot = -1;
  std::uint32_t generation = 0;
  bool valid() const { return slot >= 0; }
};

// Music (the clips named "music_...") and every other sound have a volume
// each, under the global volume: the player's two settings.
enum class SoundKind { Music, Effect };
SoundKind soundKindOf(std::string_view clip);

struct PlaySettings {
  float volume = 1.0f;  // 0..1, before the global volume
  float pitch = 1.0f;   // playback rate, clamped to kMinPitch..kMaxPitch
  bool loop = false;
};

struct VoiceInfo {
  std::string clip;
  PlaySettings settings;
  float gain = 0.0f;  // what is heard: the volume times its kind's and the global volume
};

class AudioMixer {
 public:
  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 4.0f;

  enum class Output { Device, Null };
  // With Output::Device, tries SDL2_mixer and falls back to the null device
  // with one log line; never fails.
  static std::unique_ptr<AudioMixer> open(Output output);
  explicit AudioMixer(std::unique_ptr<AudioDevice> device);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Starts `clip`; an invalid id when the clip is unknown (logged once per
  // name) or all voices are busy (logged).
  VoiceId play(std::string_view clip, const PlaySettings& settings);
  void stop(VoiceId voice);
  void stopAll();
  bool isPlaying(VoiceId voice) const;
  void setVolume(VoiceId voice, float volume);
  void setPitch(VoiceId voice, float pitch);

  // The global volume, 0..1, multiplies every voice.
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  // The volume of one kind of sound, 0..1, under the global volume.
  void setKindVolume(SoundKind kind, float volume);
  float kindVolume(SoundKind kind) const { return kindVolumes_[static_cast<std::size_t>(kind)]; }

  // Once a frame with the real frame time: ends voices that played out.
  void update(double realSeconds);

  // --- bookkeeping --------------------------------------------------------
  int playingCount() const;
  std::vector<VoiceInfo> playingVoices() const;
  // How many times `clip` was started since the mixer opened.
  int startCount(std::string_view clip) const;

  bool isNull() const { return device_->isNull(); }
  std::string_view deviceName() const { return device_->name(); }
  ClipLibrary& clips() { return clips_; }

 private:
  struct Voice {
    bool active = false;
    std::uint32_t generation = 0;
    ClipHandle clip;
    PlaySettings settings;
  };
  Voice* live(VoiceId voice);
  const Voice* live(VoiceId voice) const;
  int freeSlot() const;
  void release(int slot);
  float gainOf(const Voice& voice) const;
  void regainAll();

  std::unique_ptr<AudioDevice> device_;
  ClipLibrary clips_;
  std::vector<Voice> voices_;
  float masterVolume_ = 1.0f;
  std::array<float, 2> kindVolumes_ = {1.0f, 1.0f};
  std::map<std::string, int, std::less<>> startCounts_;
  std::map<std::string, bool, std::less<>> warnedUnknown_;
};

}  // namespace busline
