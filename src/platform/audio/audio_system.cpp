/*
 * Runs audio once a frame, after the late updates: volumes first, then each source's own fields,
 * then the mixer's clock, which ends finished voices. Sources enter and leave the list as they are
 * enabled and disabled.
 */
#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/store.h"

namespace busline {

AudioSystem::AudioSystem(std::unique_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

void AudioSystem::afterLateUpdate(Engine& engine) {
  if (mixer_->masterVolume() != engine.volume()) mixer_->setMasterVolume(engine.volume());
  followVolumeSetting(engine, SoundKind::Music, audio::kMusicVolumeKey);
  followVolumeSetting(engine, SoundKind::Effect, audio::kSoundVolumeKey);
  // A source destroyed without being disabled first (the scene went away)
  // reads as null: drop it.
  std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source; });
  // Each reference is followed without a check, so this must come after the null ones are dropped.
  for (const Ref<AudioSource>& source : sources_) source->syncVoice();
  mixer_->update(engine.time().unscaledDeltaTime());
}

void AudioSystem::followVolumeSetting(Engine& engine, SoundKind kind, std::string_view key) {
  // Clamped before the comparison: a stored 1.5 becomes 1 and matches the mixer's value, where the
  // raw number would differ every frame.
  const float wanted = std::clamp(engine.store().getFloat(key, 1.0f), 0.0f, 1.0f);
  if (mixer_->kindVolume(kind) != wanted) mixer_->setKindVolume(kind, wanted);
}

void AudioSystem::add(AudioSource& source) {
  const Ref<AudioSource> ref(&source);
  if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioSystem::remove(AudioSource& source) {
  std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s.get() == &source; });
}

}  // namespace busline
