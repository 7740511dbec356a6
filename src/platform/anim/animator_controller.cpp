/*
 * Answers what the state machine asks of the parsed data: whether a condition holds for the
 * current parameter values, and which state or clip a name stands for. Lookups scan the lists in
 * order and give the first match. The pointers they return lead into the controller's own vectors,
 * so they hold only while those vectors stay unchanged.
 */
#include "platform/anim/animator_controller.h"

namespace busline {

bool Condition::holds(const AnimatorParameters& parameters) const {
  switch (kind) {
    case Kind::BoolEquals: return parameters.getBool(parameter) == equals;
    case Kind::TriggerSet: return parameters.isTriggerSet(parameter);
    case Kind::FloatGreater: return parameters.getFloat(parameter) > threshold;
    case Kind::FloatLess: return parameters.getFloat(parameter) < threshold;
  }
  return false;
}

ParameterType Condition::parameterType() const {
  switch (kind) {
    case Kind::BoolEquals: return ParameterType::Bool;
    case Kind::TriggerSet: return ParameterType::Trigger;
    case Kind::FloatGreater:
    case Kind::FloatLess: return ParameterType::Float;
  }
  return ParameterType::Bool;
}

const AnimatorState* AnimatorController::findState(std::string_view name) const {
  for (const AnimatorState& state : states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

const AnimationClip* AnimatorController::findClip(std::string_view name) const {
  const int index = clipIndex(name);
  return index < 0 ? nullptr : &clips[static_cast<std::size_t>(index)];
}

int AnimatorController::clipIndex(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// A defaultState that matches no state gives null and does not fall back to the first state; null
// also comes back when there are no states.
const AnimatorState* AnimatorController::entryState() const {
  if (!defaultState.empty()) return findState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

}  // namespace busline
