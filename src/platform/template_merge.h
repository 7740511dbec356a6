#pragma once
// A template instance's overrides applied to a copy of its template's tree:
// properties replace the template's, "components" and "children" are added
// after the template's own (or before a named child with "childrenBefore"),
// and "set" reaches one field of one component anywhere inside the tree.
// Errors are SceneErrors naming `file`, the instance's file.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace busline {

// Applies `instance` (minus its "template" key) to `target`, a copy of the template's root.
void mergeInstance(nlohmann::json& target, const nlohmann::json& instance, const std::filesystem::path& file);

// Whether building `instance` needs a merged copy of its template: it puts
// children before a named child, its lists are not lists, or the template's
// root is not a plain object (itself an instance, or no object). Otherwise the
// instance's properties can be read over the template's shared tree, and a
// level's hundred trees copy nothing.
bool needsMergedCopy(const nlohmann::json& instance, const nlohmann::json& templateRoot);

// The fields an instance's "set" gives component entries of its template's
// own tree, by entry (the entries stay where they are, in the shared tree).
struct FieldOverrides {
  std::map<const nlohmann::json*, std::map<std::string, const nlohmann::json*>> byEntry;
};

// The instance's "set" as overrides read in place; nullptr when one of them
// needs the merged copy: it reaches into a nested template, changes a
// component's type, or names what the template lacks (the merge then says what
// is wrong, or finds what the instance adds itself).
std::shared_ptr<const FieldOverrides> overridesInPlace(const nlohmann::json& instance,
                                                       const nlohmann::json& templateRoot);

}  // namespace busline
