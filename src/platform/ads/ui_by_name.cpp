/*
 * Creates UI objects and fills in their components purely by class and field name. Each helper
 * adds a component through the registry and passes the result straight to the field setter, which
 * accepts null. An unregistered class therefore turns the whole chain into harmless no-ops, and
 * callers need no checks between the steps.
 */
#include "platform/ads/ui_by_name.h"

#include "platform/component.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace busline::ads_ui {

namespace {

constexpr int kMiddleCenter = 4;  // the Text alignment of a centred label

}  // namespace

Component* add(GameObject& object, std::string_view className) {
  if (!Registry::instance().find(className)) return nullptr;
  return object.addComponent(className);
}

bool setField(Component* component, std::string_view field, const Value& value) {
  if (!component || !component->classInfo()) return false;
  const FieldInfo* info = component->classInfo()->findField(field);
  // The field is looked up on the component's own class, so an unknown name gives false before
  // anything is written.
  return info && info->set(*component, value);
}

GameObject* element(Scene& scene, GameObject* parent, std::string name, const Placement& placement) {
  GameObject* object = scene.createObject(std::move(name), parent);
  Component* rect = add(*object, "RectTransform");
  setField(rect, "anchorMin", placement.anchorMin);
  setField(rect, "anchorMax", placement.anchorMax);
  setField(rect, "pivot", placement.pivot);
  setField(rect, "sizeDelta", placement.size);
  setField(rect, "anchoredPosition", placement.position);
  return object;
}

Component* addImage(GameObject& object, Color color) {
  Component* image = add(object, "Image");
  setField(image, "color", color);
  return image;
}

Component* addText(GameObject& object, std::string_view text, int fontSize, Color color) {
  Component* label = add(object, "Text");
  setField(label, "text", std::string(text));
  setField(label, "fontSize", fontSize);
  setField(label, "color", color);
  setField(label, "alignment", kMiddleCenter);
  // Labels lie over images and buttons, so they are kept from catching the taps meant for those.
  setField(label, "raycastTarget", false);
  return label;
}

Component* addButton(GameObject& object, Component& target, std::string_view method) {
  Component* button = add(object, "Button");
  // One binding is a list of target, method name and an empty argument. onClick holds a list of
  // such bindings, hence the second list around it.
  Value::List binding{Value(Ref<Component>(&target)), Value(std::string(method)), Value()};
  setField(button, "onClick", Value(Value::List{Value(binding)}));
  return button;
}

}  // namespace busline::ads_ui
