/*
 * Keeps one entry of GameSounds shown, with Sounds as its index. Sound_ is false between a radio
 * press and the next update(), which draws again and sets it back to true.
 */
#include "stunt/sound_manager.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "state/scene_chores.h"

namespace busline {

void SoundManager::describe(ClassBuilder<SoundManager>& c) {
  c.field("Sounds", &SoundManager::Sounds)
      .field("GameSounds", &SoundManager::GameSounds)
      .property<bool>("Sound", &SoundManager::settled, &SoundManager::ignoreFlag)
      .method("Radio", &SoundManager::Radio);
}

void SoundManager::start() {
  inst = this;
  Sound_ = true;
  if (GameSounds.empty()) return;
  Sounds = engine().device().randomInt(0, static_cast<int>(GameSounds.size()));
  setShown(GameSounds[static_cast<size_t>(Sounds)], true);
}

void SoundManager::switchTrack() {
  if (GameSounds.empty()) return;
  // Sounds is a public field a scene can fill, so it is checked before it serves as an index.
  if (Sounds >= 0 && Sounds < static_cast<int>(GameSounds.size())) setShown(GameSounds[static_cast<size_t>(Sounds)], false);
  Sounds = engine().device().randomInt(0, static_cast<int>(GameSounds.size()));
  setShown(GameSounds[static_cast<size_t>(Sounds)], true);
}

void SoundManager::update() {
  if (Sound_) return;
  switchTrack();
  Sound_ = true;
}

void SoundManager::Radio() {
  // Further presses are ignored until update() has made its draw, so a frame handles one press.
  if (!Sound_) return;
  switchTrack();
  Sound_ = false;
}

}  // namespace busline
