/*
 * Keeps parameter values as floats in a list of slots, with a map beside it from each name to its
 * slot's index. Slots are appended and not moved or removed, so an index taken once stays good,
 * while a Slot pointer lasts only until the next new declaration. The named setters find the slot,
 * check its type and write through setValueAt, which moves the version only when the value
 * differs.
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

// The first declaration of a name wins, even over a later one of another type. A trigger starts at
// 0 whatever default it carries.
void AnimatorParameters::declare(const ParameterDecl& decl) {
  if (byName_.contains(decl.name)) return;
  const float initial = decl.type == ParameterType::Trigger ? 0.0f : decl.defaultValue;
  byName_.emplace(decl.name, static_cast<int>(slots_.size()));
  slots_.push_back(Slot{decl, initial});
}

bool AnimatorParameters::has(std::string_view name) const { return byName_.find(name) != byName_.end(); }

const ParameterDecl* AnimatorParameters::find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &slots_[static_cast<std::size_t>(found->second)].decl;
}

std::vector<std::string> AnimatorParameters::names() const {
  std::vector<std::string> all;
  for (const auto& [name, index] : byName_) all.push_back(name);
  return all;
}

// -1 stands for both an unknown name and a name of another type, which is how setFloat on a bool
// comes to be refused.
int AnimatorParameters::slotOf(std::string_view name, ParameterType type) const {
  const auto found = byName_.find(name);
  if (found == byName_.end() || slots_[static_cast<std::size_t>(found->second)].decl.type != type) return -1;
  return found->second;
}

AnimatorParameters::Slot* AnimatorParameters::slot(std::string_view name, ParameterType type) {
  const int index = slotOf(name, type);
  return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

const AnimatorParameters::Slot* AnimatorParameters::slot(std::string_view name, ParameterType type) const {
  return const_cast<AnimatorParameters*>(this)->slot(name, type);
}

bool AnimatorParameters::setBool(std::string_view name, bool value) {
  Slot* s = slot(name, ParameterType::Bool);
  // The pointer's distance from the first slot is the slot's index.
  if (s) setValueAt(static_cast<int>(s - slots_.data()), value ? 1.0f : 0.0f);
  return s != nullptr;
}

bool AnimatorParameters::setFloat(std::string_view name, float value) {
  Slot* s = slot(name, ParameterType::Float);
  if (s) setValueAt(static_cast<int>(s - slots_.data()), value);
  return s != nullptr;
}

bool AnimatorParameters::setTrigger(std::string_view name) {
  Slot* s = slot(name, ParameterType::Trigger);
  if (s) setValueAt(static_cast<int>(s - slots_.data()), 1.0f);
  return s != nullptr;
}

bool AnimatorParameters::resetTrigger(std::string_view name) {
  Slot* s = slot(name, ParameterType::Trigger);
  if (s) setValueAt(static_cast<int>(s - slots_.data()), 0.0f);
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

// The version moves even if no value differs, so a quiet state machine tests its transitions
// again.
void AnimatorParameters::resetToDefaults() {
  ++version_;
  for (Slot& s : slots_) s.value = s.decl.type == ParameterType::Trigger ? 0.0f : s.decl.defaultValue;
}

}  // namespace busline
