/*
 * Keeps the parameters in a map from name to slot, where one float holds the value of a bool, a
 * trigger or a float alike. The setters and getters go through slot(), which matches both name and
 * type, so a mismatch makes a setter return false and a getter read false or 0. Names must be
 * declared before they can be set.
 */
#include "platform/anim/animator_parameters.h"

namespace busline {

const char* parameterTypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
    case ParameterType::Float: return "float";
  }
  return "?";
}

void AnimatorParameters::declare(const ParameterDecl& decl) {
  // The first declaration of a name wins, even when a later one gives another type.
  if (slots_.contains(decl.name)) return;
  // A trigger starts unset whatever default its declaration carries; resetToDefaults follows the
  // same rule.
  const float initial = decl.type == ParameterType::Trigger ? 0.0f : decl.defaultValue;
  slots_.emplace(decl.name, Slot{decl, initial});
}

bool AnimatorParameters::has(std::string_view name) const { return slots_.find(name) != slots_.end(); }

const ParameterDecl* AnimatorParameters::find(std::string_view name) const {
  const auto found = slots_.find(name);
  return found == slots_.end() ? nullptr : &found->second.decl;
}

std::vector<std::string> AnimatorParameters::names() const {
  std::vector<std::string> all;
  for (const auto& [name, s] : slots_) all.push_back(name);
  return all;
}

// Null means either an unknown name or a name of another type; callers that need to tell these
// apart can use find().
AnimatorParameters::Slot* AnimatorParameters::slot(std::string_view name, ParameterType type) {
  const auto found = slots_.find(name);
  if (found == slots_.end() || found->second.decl.type != type) return nullptr;
  return &found->second;
}

const AnimatorParameters::Slot* AnimatorParameters::slot(std::string_view name, ParameterType type) const {
  // The other overload only looks the slot up, so the cast merely spares a second copy of that
  // lookup, and the result goes out as const again.
  return const_cast<AnimatorParameters*>(this)->slot(name, type);
}

bool AnimatorParameters::setBool(std::string_view name, bool value) {
  Slot* s = slot(name, ParameterType::Bool);
  if (s) s->value = value ? 1.0f : 0.0f;
  return s != nullptr;
}

bool AnimatorParameters::setFloat(std::string_view name, float value) {
  Slot* s = slot(name, ParameterType::Float);
  if (s) s->value = value;
  return s != nullptr;
}

bool AnimatorParameters::setTrigger(std::string_view name) {
  Slot* s = slot(name, ParameterType::Trigger);
  if (s) s->value = 1.0f;
  return s != nullptr;
}

bool AnimatorParameters::resetTrigger(std::string_view name) {
  Slot* s = slot(name, ParameterType::Trigger);
  if (s) s->value = 0.0f;
  return s != nullptr;
}

bool AnimatorParameters::getBool(std::string_view name) const {
  const Slot* s = slot(name, ParameterType::Bool);
  return s && s->value != 0.0f;
}

float AnimatorParameters::getFloat(std::string_view name) const {
  const Slot* s = slot(name, ParameterType::Float);
  return s ? s->value : 0.0f;
}

bool AnimatorParameters::isTriggerSet(std::string_view name) const {
  const Slot* s = slot(name, ParameterType::Trigger);
  return s && s->value != 0.0f;
}

void AnimatorParameters::resetToDefaults() {
  for (auto& [name, s] : slots_) s.value = s.decl.type == ParameterType::Trigger ? 0.0f : s.decl.defaultValue;
}

}  // namespace busline
