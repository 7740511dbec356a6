#pragma once
// Animator: plays the states, transitions and clips its scene fields define
// (the JSON format is in animator_data.h) on its object and the children its
// tracks name. Clips move, turn and scale transforms, set number fields of
// components by name (an image's or a text's colour alpha: "Image.color.a")
// and show or hide objects.
//
// Scene fields: parameters, states, transitions, clips (JSON arrays),
// defaultState (string), speed (playback speed, 1 = as authored). Bound
// methods: SetTrigger(name), ResetTrigger(name), SetBoolTrue(name),
// SetBoolFalse(name), Play(state).
//
// Each frame, after the components' update and the delayed calls, every
// enabled animator on a shown object advances by the frame's game time
// (scaled; nothing moves at time scale 0) times its speed, and writes the
// pose of its state's clip. Enabling the animator or showing its object
// starts it again from its entry state with every parameter at its default.
// Setting a parameter it does not have, or of another type, is logged once.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_state_machine.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/registry.h"
#include "platform/subsystem.h"

namespace busline {

class Animator : public Component {
 public:
  JsonData parameters;
  JsonData states;
  JsonData transitions;
  JsonData clips;
  std::string defaultState;
  float speed = 1.0f;

  void setBool(std::string_view name, bool value);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setFloat(std::string_view name, float value);
  bool getBool(std::string_view name) const;
  float getFloat(std::string_view name) const;
  // Jumps to the state from its start; an unknown name is logged.
  void play(std::string_view state);
  // "" before the animator has read its data, or when it has no states.
  std::string currentState() const;
  float stateTime() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // One frame of `gameSeconds`; the animator system calls it.
  void advance(float gameSeconds);

  static void describe(ClassBuilder<Animator>& c);

 private:
  class PoseApplier;
  struct Binding {
    bool tried = false;
    Ref<GameObject> target;
    Ref<Component> component;          // Float tracks
    const FieldInfo* field = nullptr;  // Float tracks
  };

  AnimatorStateMachine* machine();
  const AnimatorStateMachine* machine() const;
  void load();
  bool knows(std::string_view name, ParameterType type, std::string_view call);
  void warnOnce(const std::string& message);
  Binding& bindingFor(int clipIndex, std::size_t trackIndex, const AnimationTrack& track);
  void resolve(Binding& binding, const AnimationTrack& track, const std::string& clipName);
  void apply(int clipIndex, std::size_t trackIndex, const AnimationTrack& track, Vec3 value);

  void setTriggerBound(std::string name) { setTrigger(name); }
  void resetTriggerBound(std::string name) { resetTrigger(name); }
  void setBoolTrueBound(std::string name) { setBool(name, true); }
  void setBoolFalseBound(std::string name) { setBool(name, false); }
  void playBound(std::string state) { play(state); }

  bool loaded_ = false;
  std::unique_ptr<AnimatorStateMachine> machine_;
  std::vector<std::vector<Binding>> bindings_;  // per clip, per track
  std::set<std::string> warned_;
};

// Advances every enabled animator once a frame, after the components' update.
class AnimatorSystem final : public Subsystem {
 public:
  const char* name() const override { return "animators"; }
  void afterUpdate(Engine& engine) override;

  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t count() const { return animators_.size(); }

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace busline
