/*
 * Lets a scene object drive one mixer voice, remembered as voice_. Enabling joins the audio
 * system's list, whose per-frame pass calls syncVoice to carry field changes to that voice;
 * disabling stops the voice and leaves the list. The mixer is looked up through the engine on each
 * use, and without an audio system the calls do nothing.
 */
#include <spdlog/fmt/ranges.h>
#include <spdlog/spdlog.h>

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"

namespace busline {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .method("Play", &AudioSource::play)
      .method("Stop", &AudioSource::stop)
      .method("PlayOneShot", &AudioSource::playOneShotBound);
}

AudioMixer* AudioSource::mixer() const {
  AudioSystem* system = engine().subsystem<AudioSystem>();
  return system ? &system->mixer() : nullptr;
}

void AudioSource::awake() {
  // Makes the clip ready (rendered, or only timed for the null device) while
  // the scene loads rather than on its first play in the middle of the game,
  // and tells the scene's author about a misspelt clip once.
  AudioMixer* m = mixer();
  if (!m || clip.empty()) return;
  if (!m->clips().find(clip)) {
    spdlog::error("audio: {}: AudioSource.clip \"{}\" is no clip; known clips: {}", gameObject().path(), clip,
                  fmt::join(m->clips().names(), ", "));
  }
}

void AudioSource::onEnable() {
  if (AudioSystem* system = engine().subsystem<AudioSystem>()) system->add(*this);
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
  if (AudioSystem* system = engine().subsystem<AudioSystem>()) system->remove(*this);
}

void AudioSource::play() {
  AudioMixer* m = mixer();
  if (!m || clip.empty()) return;
  // Does nothing if the earlier voice has already ended, since its id is stale by then.
  m->stop(voice_);
  // An unknown clip or a full mixer gives an invalid id, so isPlaying is then false.
  voice_ = m->play(clip, {volume, pitch, loop});
}

void AudioSource::stop() {
  if (AudioMixer* m = mixer()) m->stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const {
  const AudioMixer* m = mixer();
  return m && m->isPlaying(voice_);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  // The returned id is dropped, so later changes to the source's volume or pitch do not reach this
  // sound, though the global volume still does.
  if (AudioMixer* m = mixer()) m->play(clipName, {volume * volumeScale, pitch, false});
}

void AudioSource::syncVoice() {
  AudioMixer* m = mixer();
  if (!m || !m->isPlaying(voice_)) return;
  m->setVolume(voice_, volume);
  m->setPitch(voice_, pitch);
}

}  // namespace busline
