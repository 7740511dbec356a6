/*
 * Null-tolerant helpers for scene scripts: a missing object or sound source makes the call do
 * nothing, so callers need no tests of their own.
 */
#include "state/scene_chores.h"

#include "platform/audio/audio.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline {

void setShown(const Ref<GameObject>& object, bool shown) { setShown(object.get(), shown); }

void setShown(GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

// Asks about the object within its hierarchy, so it can be false after setShown(object, true) if a
// parent is inactive.
bool isShown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

namespace {

// Gives nullptr both when the object is not found and when it has no AudioSource.
AudioSource* soundOn(Scene& scene, std::string_view objectName) {
  GameObject* object = scene.find(objectName);
  return object ? object->getComponent<AudioSource>() : nullptr;
}

}  // namespace

void playSoundOn(Scene& scene, std::string_view objectName) {
  if (auto* source = soundOn(scene, objectName)) source->play();
}

void stopSoundOn(Scene& scene, std::string_view objectName) {
  if (auto* source = soundOn(scene, objectName)) source->stop();
}

void playButtonClick(Scene& scene) { playSoundOn(scene, "buttonclick"); }

}  // namespace busline
