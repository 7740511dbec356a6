#pragma once
// What an animator plays, as scene data describes it: parameters, states
// each showing a clip, and transitions between states under conditions.

#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_parameters.h"

namespace busline {

struct Condition {
  enum class Kind { BoolEquals, TriggerSet, FloatGreater, FloatLess };
  Kind kind = Kind::BoolEquals;
  std::string parameter;
  bool equals = true;      // BoolEquals
  float threshold = 0.0f;  // FloatGreater, FloatLess (strict)

  bool holds(const AnimatorParameters& parameters) const;
  ParameterType parameterType() const;
};

struct Transition {
  std::string from;  // a state's name, or "" for any state
  std::string to;
  std::vector<Condition> conditions;  // all must hold
  // Also wait until the state has played this share of its clip (1 = once
  // through). A transition with neither conditions nor exit time never fires.
  std::optional<float> exitTime;
};

struct AnimatorState {
  std::string name;
  std::string clip;    // "" for a state that holds the pose as it is
  float speed = 1.0f;  // multiplies the animator's playback speed
};

struct AnimatorController {
  std::vector<ParameterDecl> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;  // "" = the first state
  std::vector<Transition> transitions;
  std::vector<AnimationClip> clips;

  const AnimatorState* findState(std::string_view name) const;
  const AnimationClip* findClip(std::string_view name) const;
  int clipIndex(std::string_view name) const;  // -1 when absent
  const AnimatorState* entryState() const;
};

}  // namespace busline
