#pragma once
// Small scene chores every screen and level script shares: showing and hiding
// bound objects that may be unset, and the scene's named sounds.

#include <string_view>

#include "platform/ref.h"

namespace busline {

class GameObject;
class Scene;

// Shows or hides the object; an unset or destroyed reference is skipped, as
// every screen of the game expects of an absent optional object.
void setShown(const Ref<GameObject>& object, bool shown);
void setShown(GameObject* object, bool shown);
bool isShown(const Ref<GameObject>& object);

// The AudioSource on the active scene object of that name ("buttonclick",
// "GPSound", "LevelCompleteSound", "LevelFailsound"), when there is one.
void playSoundOn(Scene& scene, std::string_view objectName);
void stopSoundOn(Scene& scene, std::string_view objectName);
// The button click sound: the source on the object named "buttonclick". A
// scene without one stays silent.
void playButtonClick(Scene& scene);

}  // namespace busline
