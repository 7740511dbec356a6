#pragma once
// Small scene chores the level scripts share: showing and hiding bound
// objects that may be unset, the scene's named sounds, and components of
// other game folders reached by their registered class name.

#include <string_view>
#include <vector>

#include "platform/ref.h"
#include "platform/value.h"

namespace busline {

class Component;
class GameObject;
class Scene;

// Shows or hides the object; an unset or destroyed reference is skipped.
void setShown(const Ref<GameObject>& object, bool shown);
void setShown(GameObject* object, bool shown);
bool isShown(const Ref<GameObject>& object);

// The AudioSource on the active scene object of that name ("buttonclick",
// "GPSound", "LevelCompleteSound", "LevelFailsound"), when there is one.
void playSoundOn(Scene& scene, std::string_view objectName);
void stopSoundOn(Scene& scene, std::string_view objectName);
// The button click sound: the source on the object named "buttonclick".
void playButtonClick(Scene& scene);

// The first enabled component of the registered class on an active object,
// or nullptr (the class is not registered or none is in the scene).
Component* findComponentByClass(Scene& scene, std::string_view className);
// The component of the registered class on `object`, or nullptr.
Component* componentByClass(const GameObject& object, std::string_view className);
// A bound field's value; none when the component lacks it.
Value readField(const Component& component, std::string_view field);

}  // namespace busline
