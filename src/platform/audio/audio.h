#pragma once
// Audio for the game: audio sources on scene objects and the global volume.
//
// AudioSource plays one clip by name (the built-in names are listed in
// sounds/sound_catalog.h: "button_click", "countdown_3", "music_city"...).
// Scene fields: clip (string), volume (0..1), pitch (playback rate, 1 =
// as made), loop (bool), playOnAwake (bool, default false: when true the
// clip starts each time the source is enabled or its object is shown).
// Disabling the source or hiding its object stops it. Bound methods: Play,
// Stop, PlayOneShot(clip). Volume and pitch may change while it plays; the
// engine sound follows the bus's speed through pitch.
//
// The global volume is the engine's (Engine::setVolume): it multiplies every
// source, is kept across scene loads, and a pause that sets it to 0 mutes what
// plays without stopping it. Audio runs in real time: the time scale does not
// slow or stop it.
//
// Under the global volume, music and the other sounds follow the player's
// settings, the progress store's floats "MusicVolume" and "SoundVolume" (0..1,
// 1 while unset), read every frame so a change is heard at once.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/volume_keys.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/subsystem.h"

namespace busline {

template <class T>
class ClassBuilder;
class AudioSystem;

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  // Starts the clip from its beginning (again, if it was playing).
  void play();
  void stop();
  bool isPlaying() const;
  // Plays `clipName` once beside the source's own clip, at the source's
  // volume times `volumeScale`; Stop does not end it.
  void playOneShot(const std::string& clipName, float volumeScale = 1.0f);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  static void describe(ClassBuilder<AudioSource>& c);

 private:
  friend class AudioSystem;
  AudioMixer* mixer() const;
  void playOneShotBound(std::string clipName) { playOneShot(clipName); }
  // Applies changed volume and pitch to the playing voice; the audio system
  // calls it once a frame.
  void syncVoice();

  VoiceId voice_;
};

// The audio module's per-frame work: follows the engine's global volume,
// keeps playing sources in step with their fields and ends voices that
// finished. Owns the mixer.
class AudioSystem final : public Subsystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioMixer> mixer);
  const char* name() const override { return "audio"; }
  void afterLateUpdate(Engine& engine) override;

  AudioMixer& mixer() { return *mixer_; }
  void add(AudioSource& source);
  void remove(AudioSource& source);

 private:
  void followVolumeSetting(Engine& engine, SoundKind kind, std::string_view key);

  std::unique_ptr<AudioMixer> mixer_;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace busline
