#pragma once
// The running animator: which state plays, for how long, and the pose its
// clip gives. Each update first takes at most one transition (any-state
// transitions first, then the current state's, in data order), consuming the
// triggers it tested, then advances the state's time by the frame time times
// the playback speed times the state's speed.
//
// The controller's names are resolved once, when the machine is made: states,
// clips and the parameters conditions test are indices from then on, so a
// frame compares no strings.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"

namespace busline {

// Receives the sampled value of each track of the playing clip.
class PoseWriter {
 public:
  virtual ~PoseWriter() = default;
  virtual void write(int clipIndex, std::size_t trackIndex, const AnimationTrack& track, Vec3 value) = 0;
};

class AnimatorStateMachine {
 public:
  // The controller must have been checked (parseAnimatorController does).
  explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

  AnimatorParameters& parameters() { return parameters_; }
  const AnimatorParameters& parameters() const { return parameters_; }

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // Back to the entry state at time 0 with every parameter at its default.
  void reset();
  // Jumps to `state` at time 0; false (and nothing changes) when unknown.
  bool play(std::string_view state);
  void update(float deltaSeconds);
  // Quiet: the last update took no transition, none waits on the clip's
  // time, and no parameter has changed since, so the next update would only
  // advance the time: advanceTime does just that.
  bool quiet() const { return quietState_ == stateIndex_ && quietVersion_ == parameters_.version(); }
  void advanceTime(float deltaSeconds) { stateTime_ += deltaSeconds * timeRate(); }
  // State seconds a second: the playback speed times the state's.
  float timeRate() const { return state_ ? speed_ * state_->speed : 0.0f; }
  void writePose(PoseWriter& writer) const;

  const std::string& currentState() const;
  float stateTime() const { return stateTime_; }  // s of state time, including its speed
  // Share of the clip played: 1 = once through; a clip-less state reads 1.
  float normalizedTime() const;
  const AnimatorController& controller() const { return *controller_; }
  // The playing state's clip (index into the controller's clips, -1 for none)
  // and where in it the pose is now.
  int clipIndex() const { return clipIndex_; }
  const AnimationClip* clip() const;
  float clipTime() const;

 private:
  // A transition with its names resolved.
  struct SlotCondition {
    Condition::Kind kind = Condition::Kind::BoolEquals;
    int slot = 0;
    bool equals = true;
    float threshold = 0.0f;
  };
  struct Route {
    int to = 0;  // state index
    std::vector<SlotCondition> conditions;
    std::optional<float> exitTime;
  };

  void plan();
  void enter(int stateIndex);
  const Route* firstReady() const;
  bool ready(const Route& route) const;
  bool holds(const SlotCondition& condition) const;

  std::shared_ptr<const AnimatorController> controller_;
  AnimatorParameters parameters_;
  std::vector<Route> anyState_;               // in data order
  std::vector<std::vector<Route>> fromState_;  // by state index, in data order
  std::vector<int> stateClips_;               // by state index
  std::vector<bool> timed_;                   // by state index: a transition out waits on exit time
  const AnimatorState* state_ = nullptr;
  int stateIndex_ = -1;
  int clipIndex_ = -1;
  int quietState_ = -1;
  unsigned quietVersion_ = 0;
  float stateTime_ = 0.0f;
  float speed_ = 1.0f;
};

}  // namespace busline
