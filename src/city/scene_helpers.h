#pragma once
// Scene chores of the level scripts: those every screen shares (state/
// scene_chores.h), and components of other game folders reached by their
// registered class name.

#include <string_view>
#include <vector>

#include "platform/ref.h"
#include "platform/value.h"
#include "state/scene_chores.h"

namespace busline {

class Component;
class GameObject;
class Scene;

// The first enabled component of the registered class on an active object,
// or nullptr (the class is not registered or none is in the scene).
Component* findComponentByClass(Scene& scene, std::string_view className);
// The component of the registered class on `object`, or nullptr.
Component* componentByClass(const GameObject& object, std::string_view className);
// A bound field's value; none when the component lacks it.
Value readField(const Component& component, std::string_view field);
// Sets a bound field; false when the component lacks it or the value does not fit.
bool writeField(Component& component, std::string_view field, const Value& value);

}  // namespace busline
