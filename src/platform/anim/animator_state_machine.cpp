/*
 * Runs one controller: update() takes a transition if one is ready and then moves the time on, and
 * writePose() samples the clip at that time. enter() sets the state, its clip index and its time
 * together, so the three always agree. The state pointer leads into the controller, which the
 * shared pointer keeps alive.
 */
#include "platform/anim/animator_state_machine.h"

namespace busline {

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  for (const ParameterDecl& decl : controller_->parameters) parameters_.declare(decl);
  reset();
}

void AnimatorStateMachine::reset() {
  // The playback speed is not touched. With no entry state, state_ stays null, update() does
  // nothing and currentState() is empty.
  parameters_.resetToDefaults();
  state_ = nullptr;
  clipIndex_ = -1;
  stateTime_ = 0.0f;
  if (const AnimatorState* entry = controller_->entryState()) enter(*entry);
}

bool AnimatorStateMachine::play(std::string_view name) {
  const AnimatorState* state = controller_->findState(name);
  if (!state) return false;
  enter(*state);
  return true;
}

void AnimatorStateMachine::enter(const AnimatorState& state) {
  state_ = &state;
  clipIndex_ = controller_->clipIndex(state.clip);
  stateTime_ = 0.0f;
}

void AnimatorStateMachine::update(float deltaSeconds) {
  if (!state_) return;
  // Transitions are tested before time moves, so an exit time is compared with the time the last
  // update reached. With a 4 s clip, exitTime 1 and speeds of 1, an update of 0.2 s at 3.9 s stays
  // and reaches 4.1 s; the next one leaves, and the new state begins at 0.2 s.
  if (const Transition* transition = firstReady()) {
    for (const Condition& condition : transition->conditions) {
      // Only the triggers of the transition taken are cleared; others stay set for a later update.
      if (condition.kind == Condition::Kind::TriggerSet) parameters_.resetTrigger(condition.parameter);
    }
    enter(*controller_->findState(transition->to));
  }
  stateTime_ += deltaSeconds * speed_ * state_->speed;
}

const Transition* AnimatorStateMachine::firstReady() const {
  // Any-state transitions first: they are the "whatever happens, on this
  // trigger go there" rules, such as a fade that may start at any time.
  for (const Transition& t : controller_->transitions) {
    // Without the test against the current state, a bool that stays true would restart its target
    // on each update.
    if (t.from.empty() && t.to != state_->name && ready(t)) return &t;
  }
  for (const Transition& t : controller_->transitions) {
    if (t.from == state_->name && ready(t)) return &t;
  }
  return nullptr;
}

bool AnimatorStateMachine::ready(const Transition& transition) const {
  if (transition.conditions.empty() && !transition.exitTime) return false;
  if (transition.exitTime && normalizedTime() < *transition.exitTime) return false;
  for (const Condition& condition : transition.conditions) {
    if (!condition.holds(parameters_)) return false;
  }
  return true;
}

const AnimationClip* AnimatorStateMachine::clip() const {
  return clipIndex_ < 0 ? nullptr : &controller_->clips[static_cast<std::size_t>(clipIndex_)];
}

float AnimatorStateMachine::normalizedTime() const {
  const AnimationClip* playing = clip();
  // Also keeps the division below from dividing by zero. The share is not wrapped: 6 s into a 4 s
  // clip reads 1.5.
  if (!playing || playing->length <= 0.0f) return 1.0f;
  return stateTime_ / playing->length;
}

const std::string& AnimatorStateMachine::currentState() const {
  static const std::string kNone;
  return state_ ? state_->name : kNone;
}

void AnimatorStateMachine::writePose(PoseWriter& writer) const {
  const AnimationClip* playing = clip();
  if (!playing) return;
  const float time = playing->clipTime(stateTime_);
  for (std::size_t i = 0; i < playing->tracks.size(); ++i) {
    const AnimationTrack& track = playing->tracks[i];
    writer.write(clipIndex_, i, track, track.sample(time));
  }
}

}  // namespace busline
