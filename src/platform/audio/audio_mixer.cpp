/*
 * Turns requests to play a clip by name into voices on a fixed set of device slots. play finds the
 * clip, takes a free slot, starts the device and returns a slot and generation pair, which later
 * calls on that voice check through live. Slots come back through release, reached from stop or
 * from update once the device reports the end. The device holds a finished gain, so a change to a
 * factor of gainOf must be sent to it again.
 */
#include "platform/audio/audio_mixer.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/audio/null_audio_device.h"
#include "platform/audio/sdl_audio_device.h"

namespace busline {

std::unique_ptr<AudioMixer> AudioMixer::open(Output output) {
  if (output == Output::Null) {
    spdlog::info("audio: headless run, sounds are tracked but not played (null audio device)");
    return std::make_unique<AudioMixer>(std::make_unique<NullAudioDevice>());
  }
  std::string whyNot;
  if (auto device = SdlAudioDevice::open(whyNot)) {
    spdlog::info("audio: playing through SDL_mixer, driver '{}'", device->name());
    return std::make_unique<AudioMixer>(std::move(device));
  }
  spdlog::warn("audio: no audio device ({}); sounds are tracked but not played (null audio device)", whyNot);
  return std::make_unique<AudioMixer>(std::make_unique<NullAudioDevice>());
}

// The clip library asks device_, not the parameter, which is already moved from; this works
// because the header declares device_ ahead of clips_.
AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), clips_(!device_->isNull()), voices_(AudioDevice::kVoiceSlots) {}

AudioMixer::~AudioMixer() { stopAll(); }

VoiceId AudioMixer::play(std::string_view clipName, const PlaySettings& settings) {
  ClipHandle clip = clips_.find(clipName);
  if (!clip) {
    if (!warnedUnknown_.contains(clipName)) {
      warnedUnknown_.emplace(std::string(clipName), true);
      spdlog::warn("audio: no clip named '{}'; it stays silent", clipName);
    }
    return {};
  }
  const int slot = freeSlot();
  if (slot < 0) {
    spdlog::warn("audio: all {} voices busy, '{}' not played", AudioDevice::kVoiceSlots, clipName);
    return {};
  }
  Voice& voice = voices_[static_cast<std::size_t>(slot)];
  voice.settings = settings;
  voice.settings.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
  voice.settings.volume = std::clamp(settings.volume, 0.0f, 1.0f);
  // gainOf reads the clip's name, so the clip is stored before the start. The slot turns active
  // only once the device accepts, so a refusal leaves it free and uncounted.
  voice.clip = std::move(clip);
  if (!device_->start(slot, voice.clip, {gainOf(voice), voice.settings.pitch, voice.settings.loop})) {
    voice.clip = {};
    return {};
  }
  voice.active = true;
  ++startCounts_[voice.clip->name];
  return {slot, voice.generation};
}

void AudioMixer::stop(VoiceId id) {
  if (live(id)) {
    device_->stop(id.slot);
    release(id.slot);
  }
}

void AudioMixer::stopAll() {
  for (int slot = 0; slot < static_cast<int>(voices_.size()); ++slot) {
    if (voices_[static_cast<std::size_t>(slot)].active) stop({slot, voices_[static_cast<std::size_t>(slot)].generation});
  }
}

bool AudioMixer::isPlaying(VoiceId id) const { return live(id) != nullptr; }

void AudioMixer::setVolume(VoiceId id, float volume) {
  if (Voice* voice = live(id)) {
    voice->settings.volume = std::clamp(volume, 0.0f, 1.0f);
    device_->setGain(id.slot, gainOf(*voice));
  }
}

void AudioMixer::setPitch(VoiceId id, float pitch) {
  if (Voice* voice = live(id)) {
    voice->settings.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    device_->setPitch(id.slot, voice->settings.pitch);
  }
}

// The match is on the exact lower-case prefix: "music_city" is Music, "city_music" is Effect.
SoundKind soundKindOf(std::string_view clip) {
  return clip.starts_with("music_") ? SoundKind::Music : SoundKind::Effect;
}

void AudioMixer::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  regainAll();
}

void AudioMixer::setKindVolume(SoundKind kind, float volume) {
  kindVolumes_[static_cast<std::size_t>(kind)] = std::clamp(volume, 0.0f, 1.0f);
  regainAll();
}

// Gains already handed to the device hold the old product, so each active voice is sent a new one.
void AudioMixer::regainAll() {
  for (int slot = 0; slot < static_cast<int>(voices_.size()); ++slot) {
    const Voice& voice = voices_[static_cast<std::size_t>(slot)];
    if (voice.active) device_->setGain(slot, gainOf(voice));
  }
}

void AudioMixer::update(double realSeconds) {
  // Time moves first, so a voice that reaches its end in this frame frees its slot in the same
  // call.
  device_->advance(realSeconds);
  for (int slot = 0; slot < static_cast<int>(voices_.size()); ++slot) {
    if (voices_[static_cast<std::size_t>(slot)].active && device_->finished(slot)) {
      device_->stop(slot);
      release(slot);
    }
  }
}

int AudioMixer::playingCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

std::vector<VoiceInfo> AudioMixer::playingVoices() const {
  std::vector<VoiceInfo> playing;
  for (const Voice& voice : voices_) {
    if (voice.active) playing.push_back({voice.clip->name, voice.settings, gainOf(voice)});
  }
  return playing;
}

int AudioMixer::startCount(std::string_view clip) const {
  const auto found = startCounts_.find(clip);
  return found == startCounts_.end() ? 0 : found->second;
}

AudioMixer::Voice* AudioMixer::live(VoiceId id) {
  // Shares the check of the const overload; the cast is allowed because this mixer, and so its
  // voices, is not const here.
  return const_cast<Voice*>(static_cast<const AudioMixer*>(this)->live(id));
}

const AudioMixer::Voice* AudioMixer::live(VoiceId id) const {
  if (id.slot < 0 || id.slot >= static_cast<int>(voices_.size())) return nullptr;
  const Voice& voice = voices_[static_cast<std::size_t>(id.slot)];
  // The generation tells voices in one slot apart: after {3, 7} ends, slot 3 is at 8, so the old
  // id finds nothing even while a new sound plays there.
  return voice.active && voice.generation == id.generation ? &voice : nullptr;
}

// When no slot is left the new sound is dropped; no older one is cut off.
int AudioMixer::freeSlot() const {
  for (int slot = 0; slot < static_cast<int>(voices_.size()); ++slot) {
    if (!voices_[static_cast<std::size_t>(slot)].active) return slot;
  }
  return -1;
}

void AudioMixer::release(int slot) {
  Voice& voice = voices_[static_cast<std::size_t>(slot)];
  voice.active = false;
  voice.clip.reset();
  ++voice.generation;  // outstanding ids of this voice go stale
}

// A volume of 0.5, a kind at 0.8 and a global 0.5 give 0.2. A zero in any factor mutes the voice,
// which still plays on.
float AudioMixer::gainOf(const Voice& voice) const {
  return voice.settings.volume * kindVolume(soundKindOf(voice.clip->name)) * masterVolume_;
}


}  // namespace busline
