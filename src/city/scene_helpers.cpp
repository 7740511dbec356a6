/*
 * Reaches components and their fields by registered name, so that callers need not include the
 * class's header. Lookups go through the registry or the component's class info, and a name that
 * is not found gives a null, empty or false result.
 */
#include "city/scene_helpers.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace busline {

Component* findComponentByClass(Scene& scene, std::string_view className) {
  const ClassInfo* cls = Registry::instance().find(className);
  return cls ? scene.findObjectOfClass(*cls) : nullptr;
}

Component* componentByClass(const GameObject& object, std::string_view className) {
  const ClassInfo* cls = Registry::instance().find(className);
  return cls ? object.getComponent(*cls) : nullptr;
}

Value readField(const Component& component, std::string_view field) {
  // A component without class info is treated like one that lacks the field.
  const FieldInfo* info = component.classInfo() ? component.classInfo()->findField(field) : nullptr;
  return info ? info->get(component) : Value();
}

bool writeField(Component& component, std::string_view field, const Value& value) {
  const FieldInfo* info = component.classInfo() ? component.classInfo()->findField(field) : nullptr;
  return info && info->set(component, value);
}

}  // namespace busline
