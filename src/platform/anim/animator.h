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
//
// Out of view: an animator no camera is near (ViewRange) still runs its
// states and transitions and writes every track but the pose of its limbs:
// turns, moves and scales of children that carry nothing but meshes. What it
// left unwritten is written as soon as it is seen again (or disabled), so its
// pose then is the one it would have had. One that is out of view and
// quiet (its state can only change when a parameter does) sleeps: the system
// leaves it alone until it may be seen or a parameter is set, and then moves
// its clock on by the time it slept.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_state_machine.h"
#include "platform/anim/view_range.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/registry.h"
#include "platform/subsystem.h"

namespace busline {

class AnimatorSystem;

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
  // For a setter called every frame: the parameter's slot once, then
  // setFloatAt(slot) with no name to look up. -1 (logged once) when the
  // animator has no float of that name; setFloatAt ignores -1.
  int floatSlot(std::string_view name);
  void setFloatAt(int slot, float value);
  // Jumps to the state from its start; an unknown name is logged.
  void play(std::string_view state);
  // "" before the animator has read its data, or when it has no states.
  std::string currentState() const;
  float stateTime() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // One frame of `gameSeconds`; the animator system calls it. Unseen: the
  // limbs' pose is left for later. True when the frame only moved its clock
  // and nothing but a parameter or a view can change that: it may sleep.
  bool advance(float gameSeconds, bool seen = true);

  static void describe(ClassBuilder<Animator>& c);

 private:
  struct Binding {
    bool tried = false;
    bool poseOnly = false;             // a limb's transform: may wait while unseen
    Ref<GameObject> target;
    Ref<Component> component;          // Float tracks
    const FieldInfo* field = nullptr;  // Float tracks
  };
  // A clip whose limbs' pose was left unwritten, and its time then.
  struct LeftPose {
    int clip = 0;
    float stateTime = 0.0f;
  };

  AnimatorStateMachine* machine();
  const AnimatorStateMachine* machine() const;
  void load();
  bool knows(std::string_view name, ParameterType type, std::string_view call);
  void warnOnce(const std::string& message);
  Binding& bindingFor(int clipIndex, std::size_t trackIndex, const AnimationTrack& track);
  void resolve(Binding& binding, const AnimationTrack& track, const std::string& clipName);
  bool onlyMeshesUnder(const GameObject& target) const;
  // Writes the clip's tracks at `time`: all, or those that are not a limb's
  // pose, or only those that are.
  enum class Tracks { All, NotPose, PoseOnly };
  void writeClip(int clipIndex, float time, Tracks which);
  void apply(Binding& binding, const AnimationTrack& track, float time);
  bool restless(int clipIndex);
  void leavePose(int clipIndex, float stateTime);
  void noteLastPose();
  void writeLeftPoses();

  void setTriggerBound(std::string name) { setTrigger(name); }
  void resetTriggerBound(std::string name) { resetTrigger(name); }
  void setBoolTrueBound(std::string name) { setBool(name, true); }
  void setBoolFalseBound(std::string name) { setBool(name, false); }
  void wake();
  void playBound(std::string state) { play(state); }

  bool loaded_ = false;
  std::unique_ptr<AnimatorStateMachine> machine_;
  std::vector<std::vector<Binding>> bindings_;  // per clip, per track
  std::vector<LeftPose> leftPoses_;             // oldest first, each clip once
  std::vector<signed char> restless_;           // per clip: -1 not known yet, else 0 or 1
  std::set<std::string> warned_;

  friend class AnimatorSystem;
  AnimatorSystem* system_ = nullptr;  // while enabled
  int sleepIndex_ = -1;               // in the system's sleepers; -1 awake
  bool listed_ = false;               // in the system's frame-by-frame list
  double sleptAt_ = 0.0;              // the system's clock when it fell asleep
};

// Advances every enabled animator once a frame, after the components' update.
// Before the components' update it looks where the cameras are (ViewRange),
// for the animators and for the components that skip work out of view.
class AnimatorSystem final : public Subsystem {
 public:
  const char* name() const override { return "animators"; }
  void beforeUpdate(Engine& engine) override;
  void afterUpdate(Engine& engine) override;
  void sceneUnloading(Engine& engine, Scene& scene) override;

  const ViewRange& view() const { return view_; }
  ViewRange& view() { return view_; }
  std::size_t sleeping() const { return sleepers_.size(); }

  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t count() const { return animators_.size() + sleepers_.size(); }
  // Back to the frame-by-frame list, its clock moved on by the time it slept.
  void wake(Animator& animator);
  // Seconds a sleeping animator's clock is behind.
  float sleptSeconds(const Animator& animator) const;

 private:
  void sleep(Animator& animator, float frameSeconds);
  void wakeSeen(std::size_t from, std::size_t step, float extent);

  std::vector<Ref<Animator>> animators_;
  std::vector<Animator*> sleepers_;  // they leave it when disabled or destroyed
  double clock_ = 0.0;               // game seconds of the frames advanced
  unsigned lookedAt_ = 0;            // the view's generation the sleepers were last checked against
  std::size_t sweep_ = 0;            // which sleepers the frame's sweep looks at
  ViewRange view_;
};

}  // namespace busline
