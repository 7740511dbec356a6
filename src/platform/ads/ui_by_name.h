#pragma once
// Builds UI elements through the class registry, by the UI module's class
// names (RectTransform, Image, Text, Button, Canvas), so the ad panels need
// no compile-time tie to the UI module. Where a class is not registered (a
// build without the UI), the element is a plain object and nothing is drawn.

#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/value.h"

namespace busline {

class Component;
class GameObject;
class Scene;

namespace ads_ui {

struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 size{100.0f};      // canvas units (about pixels at 720p), beyond the anchors' span
  Vec2 position{0.0f};    // pivot offset from the anchor point
  Vec2 pivot{0.5f};
};

// A component of the named class, or nullptr when the class is unknown.
Component* add(GameObject& object, std::string_view className);
// Sets a bound field by name; false when absent or of another kind.
bool setField(Component* component, std::string_view field, const Value& value);

GameObject* element(Scene& scene, GameObject* parent, std::string name, const Placement& placement);
Component* addImage(GameObject& object, Color color);
Component* addText(GameObject& object, std::string_view text, int fontSize, Color color);
// A button whose click calls `method` of `target` (a bound method without argument).
Component* addButton(GameObject& object, Component& target, std::string_view method);

}  // namespace ads_ui
}  // namespace busline
