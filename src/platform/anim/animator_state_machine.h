#pragma once
// The running animator: which state plays, for how long, and the pose its
// clip gives. Each update first takes at most one transition (any-state
// transitions first, then the current state's, in data order), consuming the
// triggers it tested, then advances the state's time by the frame time times
// the playback speed times the state's speed.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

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
  void writePose(PoseWriter& writer) const;

  const std::string& currentState() const;
  float stateTime() const { return stateTime_; }  // s of state time, including its speed
  // Share of the clip played: 1 = once through; a clip-less state reads 1.
  float normalizedTime() const;
  const AnimatorController& controller() const { return *controller_; }

 private:
  void enter(const AnimatorState& state);
  const Transition* firstReady() const;
  bool ready(const Transition& transition) const;
  const AnimationClip* clip() const;

  std::shared_ptr<const AnimatorController> controller_;
  AnimatorParameters parameters_;
  const AnimatorState* state_ = nullptr;
  int clipIndex_ = -1;
  float stateTime_ = 0.0f;
  float speed_ = 1.0f;
};

}  // namespace busline
