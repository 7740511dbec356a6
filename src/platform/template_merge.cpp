/*
 * Combines a scene object's JSON instance with the template it is built from. mergeInstance writes
 * the instance into a mutable tree of the template, while overridesInPlace leaves the template
 * untouched and pairs its component entries with the values that replace their fields.
 * needsMergedCopy picks out the shapes that the second way does not cover, and a null from
 * overridesInPlace does the same for a "set". Both ways resolve a target by the first matching
 * name or class, but a target that cannot be resolved throws SceneError in the merge and only
 * gives null in the lookup.
 */
#include "platform/template_merge.h"

#include <string>

#include "platform/scene_loader.h"

namespace busline {

using nlohmann::json;

namespace {

void insertChildrenBefore(json& target, const json& instance, const std::filesystem::path& file);
void applyOverride(json& root, const std::string& target, const json& value, const std::string& instanceName,
                   const std::filesystem::path& file);

}  // namespace

// Changes target as it goes, so a throw leaves it partly merged. nlohmann::json iterates keys in
// sorted order, so "children" and "components" are added before "set" runs, and a "set" can
// therefore reach what the instance itself adds.
void mergeInstance(json& target, const json& instance, const std::filesystem::path& file) {
  for (const auto& [key, value] : instance.items()) {
    // target keeps its own "template" key, if it has one, so a template built on another still
    // names its base.
    if (key == "template" || key == "childrenBefore") continue;
    if (key == "children" && instance.contains("childrenBefore")) {
      insertChildrenBefore(target, instance, file);
      continue;
    }
    if (key == "set") {
      if (!value.is_object()) throw SceneError(file, instance.value("name", "?"), "set", "must map targets to values");
      for (const auto& [path, v] : value.items()) {
        applyOverride(target, path, v, instance.value("name", target.value("name", "?")), file);
      }
    } else if (key == "components" || key == "children") {
      if (!value.is_array()) throw SceneError(file, instance.value("name", "?"), key, "must be a list");
      json& list = target[key];
      // Without this, an empty list in the instance would leave the newly created key null rather
      // than an empty array.
      if (list.is_null()) list = json::array();
      for (const auto& e : value) list.push_back(e);
    } else {
      // Other keys replace the template's value whole; nested objects are not merged.
      target[key] = value;
    }
  }
}

bool needsMergedCopy(const json& instance, const json& templateRoot) {
  // Lists that are not lists are refused by the merge, with the instance's file named.
  for (const char* key : {"components", "children"}) {
    if (instance.contains(key) && !instance[key].is_array()) return true;
  }
  return instance.contains("childrenBefore") || !templateRoot.is_object() || templateRoot.contains("template");
}

namespace {

// The component entry "child/path:Class.field" names in the template's own
// tree, or nullptr (see overridesInPlace).
const json* entryInPlace(const json& root, const std::string& target, std::string& field) {
  const size_t colon = target.find(':');
  const size_t dot = target.rfind('.');
  // The first colon ends the path and the last dot starts the field, so child names may contain
  // dots but not colons. "Wheels/FrontLeft:MeshRenderer.color" has them at 16 and 29, which gives
  // the class "MeshRenderer" and the field "color".
  if (colon == std::string::npos || dot == std::string::npos || dot < colon) return nullptr;
  std::string path = target.substr(0, colon);
  const std::string className = target.substr(colon + 1, dot - colon - 1);
  field = target.substr(dot + 1);
  const json* node = &root;
  while (!path.empty()) {
    // This node's content comes partly from another template, so its own JSON cannot settle the
    // target.
    if (node->contains("template")) return nullptr;
    const size_t slash = path.find('/');
    const std::string segment = path.substr(0, slash);
    path = slash == std::string::npos ? "" : path.substr(slash + 1);
    const auto children = node->find("children");
    if (children == node->end() || !children->is_array()) return nullptr;
    const json* next = nullptr;
    for (const json& child : *children) {
      // value() throws on a non-object or a name of another type, so such entries end the lookup
      // with null instead.
      if (!child.is_object() || (child.contains("name") && !child["name"].is_string())) return nullptr;
      if (child.value("name", std::string()) == segment) {
        next = &child;
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
  }
  if (node->contains("template")) return nullptr;
  const auto components = node->find("components");
  if (components == node->end() || !components->is_array()) return nullptr;
  for (const json& component : *components) {
    if (!component.is_object() || (component.contains("type") && !component["type"].is_string())) return nullptr;
    // Overriding "type" would change which class later targets match, which a pointer to a fixed
    // entry cannot express.
    if (component.value("type", std::string()) == className) return field == "type" ? nullptr : &component;
  }
  return nullptr;
}

}  // namespace

// The result holds pointers into both instance and templateRoot, so both must outlive it
// unmodified. It is all or nothing: one unresolved target, such as a component that only the
// instance adds, gives null for the whole set. No "set" gives a shared empty result, which is
// distinct from null.
std::shared_ptr<const FieldOverrides> overridesInPlace(const json& instance, const json& templateRoot) {
  static const auto kNone = std::make_shared<const FieldOverrides>();
  const auto set = instance.find("set");
  if (set == instance.end()) return kNone;
  auto overrides = std::make_shared<FieldOverrides>();
  if (!set->is_object()) return nullptr;
  for (const auto& [target, value] : set->items()) {
    std::string field;
    const json* entry = entryInPlace(templateRoot, target, field);
    if (!entry) return nullptr;
    overrides->byEntry[entry][field] = &value;
  }
  return overrides;
}

namespace {

// The instance's children go before the template's child named by
// "childrenBefore" (drawn under it, on a canvas) instead of after them all.
void insertChildrenBefore(json& target, const json& instance, const std::filesystem::path& file) {
  const std::string where = instance.value("name", target.value("name", "?"));
  // The caller must have checked that both keys exist, since operator[] on a const json does not
  // allow a missing key.
  const json& before = instance["childrenBefore"];
  const json& children = instance["children"];
  if (!before.is_string()) throw SceneError(file, where, "childrenBefore", "must name a child of the template");
  if (!children.is_array()) throw SceneError(file, where, "children", "must be a list");
  json& list = target["children"];
  if (list.is_array()) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].value("name", std::string()) != before.get<std::string>()) continue;
      // With template children A, B, C, "childrenBefore" B and new children X, Y, the list becomes
      // A, X, Y, B, C. Returning here means only the first child of that name counts.
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), children.begin(), children.end());
      return;
    }
  }
  throw SceneError(file, where, "childrenBefore", "the template has no child " + before.get<std::string>());
}

// "Wheels/FrontLeft:MeshRenderer.color" or ":VehicleController.topSpeed":
// sets one field of one component inside the template's tree.
void applyOverride(json& root, const std::string& target, const json& value, const std::string& instanceName,
                          const std::filesystem::path& file) {
  const size_t colon = target.find(':');
  const size_t dot = target.rfind('.');
  if (colon == std::string::npos || dot == std::string::npos || dot < colon) {
    throw SceneError(file, instanceName, "set." + target, "must read \"child/path:Class.field\"");
  }
  std::string path = target.substr(0, colon);
  const std::string className = target.substr(colon + 1, dot - colon - 1);
  const std::string fieldName = target.substr(dot + 1);
  json* node = &root;
  // An empty path, as in ":VehicleController.topSpeed", skips the loop and addresses the root
  // itself.
  while (!path.empty()) {
    // If Wheels is itself an instance, "Wheels/FrontLeft:MeshRenderer.color" is stored in its
    // "set" as "FrontLeft:MeshRenderer.color", replacing a value already there under the same
    // target.
    if (node->contains("template")) {
      // A nested template: hand the rest of the override to its own "set".
      (*node)["set"][path + ":" + className + "." + fieldName] = value;
      return;
    }
    const size_t slash = path.find('/');
    const std::string segment = path.substr(0, slash);
    path = slash == std::string::npos ? "" : path.substr(slash + 1);
    json* next = nullptr;
    if (node->contains("children")) {
      for (auto& child : (*node)["children"]) {
        if (child.value("name", std::string()) == segment) {
          next = &child;
          break;
        }
      }
    }
    if (!next) throw SceneError(file, instanceName, "set." + target, "the template has no child " + segment);
    node = next;
  }
  if (node->contains("template")) {
    (*node)["set"][":" + className + "." + fieldName] = value;
    return;
  }
  if (node->contains("components")) {
    for (auto& component : (*node)["components"]) {
      if (component.value("type", std::string()) == className) {
        // Adds the field if the entry lacks it; a second component of the same class on this
        // object is not reached.
        component[fieldName] = value;
        return;
      }
    }
  }
  throw SceneError(file, instanceName, "set." + target, "the template's object has no component " + className);
}

}  // namespace

}  // namespace busline
