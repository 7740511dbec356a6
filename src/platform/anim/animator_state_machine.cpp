/*
 * Turns a controller's named transitions into routes of indices once, then runs one state at a
 * time over them. The constructor declares the parameters before plan looks up their slots, and
 * reset comes last because entering a state reads the clip indices plan stored. While there is a
 * state, update asks firstReady for a route, enters its target or notes a quiet state, then
 * advances the time that exit times and clip sampling read.
 */
#include "platform/anim/animator_state_machine.h"

namespace busline {

namespace {

int stateIndexOf(const AnimatorController& controller, std::string_view name) {
  for (std::size_t i = 0; i < controller.states.size(); ++i) {
    if (controller.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  for (const ParameterDecl& decl : controller_->parameters) parameters_.declare(decl);
  plan();
  reset();
}

void AnimatorStateMachine::plan() {
  const AnimatorController& c = *controller_;
  fromState_.assign(c.states.size(), {});
  for (const AnimatorState& state : c.states) stateClips_.push_back(c.clipIndex(state.clip));
  for (const Transition& t : c.transitions) {
    Route route;
    route.to = stateIndexOf(c, t.to);
    route.exitTime = t.exitTime;
    for (const Condition& condition : t.conditions) {
      // The parser declares every tested parameter with the type its test needs.
      const int slot = parameters_.slotOf(condition.parameter, condition.parameterType());
      // Slot 0 only fills the place of a missing parameter: the next line marks the route, which
      // is then dropped.
      route.conditions.push_back({condition.kind, slot < 0 ? 0 : slot, condition.equals, condition.threshold});
      if (slot < 0) route.to = -1;
    }
    if (route.to < 0) continue;  // an unchecked controller: a transition that can never be taken
    if (t.from.empty()) {
      anyState_.push_back(std::move(route));
    } else if (const int from = stateIndexOf(c, t.from); from >= 0) {
      fromState_[static_cast<std::size_t>(from)].push_back(std::move(route));
    }
  }
  // Any-state routes count for every state, so a single one with an exit time keeps the whole
  // machine from turning quiet.
  const auto waitsOnTime = [](const std::vector<Route>& routes) {
    for (const Route& route : routes) {
      if (route.exitTime) return true;
    }
    return false;
  };
  for (const std::vector<Route>& routes : fromState_) timed_.push_back(waitsOnTime(anyState_) || waitsOnTime(routes));
}

void AnimatorStateMachine::reset() {
  parameters_.resetToDefaults();
  // Cleared first, so without an entry state the machine stays idle and update returns at once.
  state_ = nullptr;
  stateIndex_ = -1;
  clipIndex_ = -1;
  stateTime_ = 0.0f;
  if (const AnimatorState* entry = controller_->entryState()) {
    enter(static_cast<int>(entry - controller_->states.data()));
  }
}

bool AnimatorStateMachine::play(std::string_view name) {
  const int index = stateIndexOf(*controller_, name);
  if (index < 0) return false;
  enter(index);
  return true;
}

void AnimatorStateMachine::enter(int stateIndex) {
  stateIndex_ = stateIndex;
  quietState_ = -1;
  state_ = &controller_->states[static_cast<std::size_t>(stateIndex)];
  clipIndex_ = stateClips_[static_cast<std::size_t>(stateIndex)];
  stateTime_ = 0.0f;
}

// Routes are tested on the time before this frame. With a 4 s clip, exit time 1 and rate 1, a
// state at 3.95 s reads 0.9875 and stays; a 0.1 s frame takes it to 4.05, and the next update
// leaves. The new state starts at 0 and gets that whole frame's time.
void AnimatorStateMachine::update(float deltaSeconds) {
  if (!state_) return;
  if (const Route* route = firstReady()) {
    // Triggers that the taken route did not test stay set for a later one.
    for (const SlotCondition& condition : route->conditions) {
      if (condition.kind == Condition::Kind::TriggerSet) parameters_.setValueAt(condition.slot, 0.0f);
    }
    enter(route->to);
  } else if (!timed_[static_cast<std::size_t>(stateIndex_)]) {
    quietState_ = stateIndex_;
    quietVersion_ = parameters_.version();
  }
  advanceTime(deltaSeconds);
}

const AnimatorStateMachine::Route* AnimatorStateMachine::firstReady() const {
  // Any-state transitions first: they are the "whatever happens, on this
  // trigger go there" rules, such as a fade that may start at any time.
  for (const Route& route : anyState_) {
    // Without the target check, an any-state route on a bool that stays true would restart its
    // state every update.
    if (route.to != stateIndex_ && ready(route)) return &route;
  }
  for (const Route& route : fromState_[static_cast<std::size_t>(stateIndex_)]) {
    if (ready(route)) return &route;
  }
  return nullptr;
}

bool AnimatorStateMachine::ready(const Route& route) const {
  if (route.conditions.empty() && !route.exitTime) return false;
  if (route.exitTime && normalizedTime() < *route.exitTime) return false;
  for (const SlotCondition& condition : route.conditions) {
    if (!holds(condition)) return false;
  }
  return true;
}

bool AnimatorStateMachine::holds(const SlotCondition& condition) const {
  const float value = parameters_.valueAt(condition.slot);
  switch (condition.kind) {
    case Condition::Kind::BoolEquals: return (value != 0.0f) == condition.equals;
    case Condition::Kind::TriggerSet: return value != 0.0f;
    // Both float tests are strict: a value equal to the threshold meets neither.
    case Condition::Kind::FloatGreater: return value > condition.threshold;
    case Condition::Kind::FloatLess: return value < condition.threshold;
  }
  return false;
}

const AnimationClip* AnimatorStateMachine::clip() const {
  return clipIndex_ < 0 ? nullptr : &controller_->clips[static_cast<std::size_t>(clipIndex_)];
}

float AnimatorStateMachine::clipTime() const {
  const AnimationClip* playing = clip();
  return playing ? playing->clipTime(stateTime_) : 0.0f;
}

// Not wrapped for loops: 10 s into a 4 s clip gives 2.5, so an exit time of 2 waits for two
// rounds. Without a clip, or with one of no length, exit times up to 1 pass at once and higher
// ones never do.
float AnimatorStateMachine::normalizedTime() const {
  const AnimationClip* playing = clip();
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
