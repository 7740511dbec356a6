/*
 * Runs one animator: the scene fields become a state machine on first use, and each frame then
 * either just moves that machine's clock or updates it and writes the current clip's tracks to
 * their targets. Tracks reach objects through bindings, which are looked up when first needed and
 * kept per clip and track. Limb poses skipped while unseen wait in leftPoses_ and are replayed,
 * oldest first, once the animator is seen or disabled. The setters that can change what plays wake
 * a sleeping animator first, so its clock catches up before the change. If the data cannot be
 * read, machine_ stays null and playing does nothing.
 */
#include "platform/anim/animator.h"

#include <spdlog/spdlog.h>

#include "platform/anim/shared_animator_controller.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline {

// SetBoolTrue and SetBoolFalse each fix the value in their wrapper, so a bound call needs to pass
// nothing but the parameter's name.
void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("parameters", &Animator::parameters)
      .field("states", &Animator::states)
      .field("transitions", &Animator::transitions)
      .field("clips", &Animator::clips)
      .field("defaultState", &Animator::defaultState)
      .field("speed", &Animator::speed)
      .method("SetTrigger", &Animator::setTriggerBound)
      .method("ResetTrigger", &Animator::resetTriggerBound)
      .method("SetBoolTrue", &Animator::setBoolTrueBound)
      .method("SetBoolFalse", &Animator::setBoolFalseBound)
      .method("Play", &Animator::playBound);
}

// --- data ------------------------------------------------------------------------

void Animator::load() {
  if (loaded_) return;
  // Set before the attempt, not after it: data that fails to parse is then reported once, and
  // later calls find a null machine_ instead of parsing again.
  loaded_ = true;
  try {
    auto controller =
        sharedAnimatorController({parameters.text, states.text, transitions.text, clips.text, defaultState});
    // Both tables are indexed by clip index, so they are sized from the controller's clip list.
    // This has to come before the move below, which leaves the local pointer empty.
    bindings_.resize(controller->clips.size());
    for (std::size_t i = 0; i < controller->clips.size(); ++i) bindings_[i].resize(controller->clips[i].tracks.size());
    restless_.assign(controller->clips.size(), -1);
    machine_ = std::make_unique<AnimatorStateMachine>(std::move(controller));
  } catch (const AnimatorDataError& error) {
    spdlog::error("anim: scene \"{}\", object {}: Animator.{}; the animator stays still", gameObject().scene().name(),
                  gameObject().path(), error.what());
  }
}

AnimatorStateMachine* Animator::machine() {
  load();
  return machine_.get();
}

// Unlike the overload above, this one never loads: const callers see null until awake, enabling or
// a setter has read the data.
const AnimatorStateMachine* Animator::machine() const { return machine_.get(); }

void Animator::awake() { load(); }

void Animator::onEnable() {
  if (AnimatorStateMachine* m = machine()) m->reset();
  system_ = engine().subsystem<AnimatorSystem>();
  if (system_) system_->add(*this);
}

void Animator::onDisable() {
  if (system_) system_->remove(*this);  // awake, its clock caught up
  system_ = nullptr;
  // A hidden figure keeps the pose it last had; make it the one it would have had.
  if (!leftPoses_.empty()) {
    // noteLastPose reads the last entry of leftPoses_, so it may run only when the list is not
    // empty. It also has to come before the write, which would otherwise use a time that quiet
    // frames left behind.
    noteLastPose();
    writeLeftPoses();
  }
}

void Animator::wake() {
  if (system_ && sleepIndex_ >= 0) system_->wake(*this);
}

// --- parameters ------------------------------------------------------------------

void Animator::warnOnce(const std::string& message) {
  // The whole message is the key, so the same problem is logged once per animator, while another
  // name or call gets a line of its own.
  if (warned_.insert(message).second) spdlog::warn("anim: {}: {}", gameObject().path(), message);
}

// True also means that machine_ exists, which is why the setters below use it without a check of
// their own.
bool Animator::knows(std::string_view name, ParameterType type, std::string_view call) {
  AnimatorStateMachine* m = machine();
  if (!m) return false;
  const ParameterDecl* decl = m->parameters().find(name);
  if (decl && decl->type == type) return true;
  const std::string problem = decl ? std::string("is a ") + parameterTypeName(decl->type) : "does not exist";
  warnOnce(std::string(call) + "(\"" + std::string(name) + "\"): the parameter " + problem);
  return false;
}

void Animator::setBool(std::string_view name, bool value) {
  // Waking comes first so that the time slept is added while the old value still stands; the new
  // value counts from now on.
  wake();
  if (knows(name, ParameterType::Bool, "SetBool")) machine_->parameters().setBool(name, value);
}

void Animator::setTrigger(std::string_view name) {
  wake();
  if (knows(name, ParameterType::Trigger, "SetTrigger")) machine_->parameters().setTrigger(name);
}

void Animator::resetTrigger(std::string_view name) {
  wake();
  if (knows(name, ParameterType::Trigger, "ResetTrigger")) machine_->parameters().resetTrigger(name);
}

void Animator::setFloat(std::string_view name, float value) {
  wake();
  if (knows(name, ParameterType::Float, "SetFloat")) machine_->parameters().setFloat(name, value);
}

int Animator::floatSlot(std::string_view name) {
  if (!knows(name, ParameterType::Float, "SetFloat")) return -1;
  return machine_->parameters().slotOf(name, ParameterType::Float);
}

void Animator::setFloatAt(int slot, float value) {
  if (slot < 0 || !machine_) return;
  // An unchanged value does not wake a sleeper, so a caller may set the same number every frame
  // and the animator still sleeps. Negative slots are the only ones refused here; others must come
  // from floatSlot.
  if (machine_->parameters().valueAt(slot) != value) wake();
  machine_->parameters().setValueAt(slot, value);
}

bool Animator::getBool(std::string_view name) const {
  return machine_ && machine_->parameters().getBool(name);
}

float Animator::getFloat(std::string_view name) const { return machine_ ? machine_->parameters().getFloat(name) : 0.0f; }

void Animator::play(std::string_view state) {
  wake();
  AnimatorStateMachine* m = machine();
  if (m && !m->play(state)) warnOnce("Play(\"" + std::string(state) + "\"): no such state");
}

std::string Animator::currentState() const { return machine_ ? machine_->currentState() : std::string(); }

float Animator::stateTime() const {
  if (!machine_) return 0.0f;
  // A sleeper's machine is behind, so the time slept is added at the machine's rate without waking
  // it. With 1 s on the machine, 2 s slept and a rate of 0.5, the answer is 2 s.
  const float slept = system_ ? system_->sleptSeconds(*this) : 0.0f;
  return machine_->stateTime() + slept * machine_->timeRate();
}

// --- playing -----------------------------------------------------------------------

bool Animator::advance(float gameSeconds, bool seen) {
  AnimatorStateMachine* m = machine();
  if (!m) return false;
  // The playing clip's time is noted before the machine moves, because an update may change state
  // and that time would be lost. Old poses are written before this frame's clip, so the current
  // clip has the last word on limbs both move.
  if (!leftPoses_.empty()) {
    noteLastPose();
    if (seen) writeLeftPoses();
  }
  // Unseen and quiet, a frame only moves the clock: the limbs wait and the
  // clip writes nothing else.
  if (!seen && m->quiet() && m->speed() == speed && !restless(m->clipIndex())) {
    m->advanceTime(gameSeconds);
    // Only the first quiet frame of a clip adds an entry. Later ones leave its time stale, and
    // noteLastPose corrects it before it is used or the machine moves to another state.
    if (m->clipIndex() >= 0 && (leftPoses_.empty() || leftPoses_.back().clip != m->clipIndex())) {
      leavePose(m->clipIndex(), m->stateTime());
    }
    return true;
  }
  m->setSpeed(speed);
  m->update(gameSeconds);
  // Read after the update, which may have fired a transition; the clip written is the one of the
  // state now playing.
  const int clip = m->clipIndex();
  if (clip < 0) return false;
  // The state's time is stored, not the clip's; writeLeftPoses turns it into clip time when the
  // pose is written.
  if (!seen) leavePose(clip, m->stateTime());
  writeClip(clip, m->clipTime(), seen ? Tracks::All : Tracks::NotPose);
  return false;
}

void Animator::writeClip(int clipIndex, float time, Tracks which) {
  const AnimationClip& clip = machine_->controller().clips[static_cast<std::size_t>(clipIndex)];
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    // The binding is fetched before the filter because poseOnly is not known until the track has
    // been resolved.
    Binding& binding = bindingFor(clipIndex, i, track);
    if (which == Tracks::NotPose && binding.poseOnly) continue;
    if (which == Tracks::PoseOnly && !binding.poseOnly) continue;
    apply(binding, track, time);
  }
}

// Whether the clip writes anything but the limbs' pose (a clip-less state
// writes nothing). Such a clip holds its values against anything else that
// sets them, so it is written every frame. Known once its tracks are bound.
bool Animator::restless(int clipIndex) {
  if (clipIndex < 0) return false;
  auto& known = restless_[static_cast<std::size_t>(clipIndex)];
  if (known < 0) {
    const AnimationClip& clip = machine_->controller().clips[static_cast<std::size_t>(clipIndex)];
    // One track that is not a limb's pose is enough to make the clip restless. A track without a
    // target counts too, as its poseOnly stays false.
    known = 0;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
      if (!bindingFor(clipIndex, i, clip.tracks[i]).poseOnly) known = 1;
    }
  }
  return known != 0;
}

// Only the latest time of each clip matters: a clip writes all its tracks
// each frame it plays, so replaying the clips in the order they last played
// leaves every limb as the frames would have.
void Animator::leavePose(int clipIndex, float stateTime) {
  if (!leftPoses_.empty() && leftPoses_.back().clip == clipIndex) {
    leftPoses_.back().stateTime = stateTime;
    return;
  }
  // The clip moves to the end of the list instead of appearing twice: with clips 0 and 1 left and
  // 0 playing again, the order becomes 1, 0.
  std::erase_if(leftPoses_, [&](const LeftPose& left) { return left.clip == clipIndex; });
  leftPoses_.push_back({clipIndex, stateTime});
}

// Frames that only moved the clock left the playing clip's time behind.
void Animator::noteLastPose() {
  if (machine_ && leftPoses_.back().clip == machine_->clipIndex()) leftPoses_.back().stateTime = machine_->stateTime();
}

void Animator::writeLeftPoses() {
  const std::vector<LeftPose> left = std::move(leftPoses_);
  leftPoses_.clear();
  for (const LeftPose& pose : left) {
    const AnimationClip& clip = machine_->controller().clips[static_cast<std::size_t>(pose.clip)];
    // For a looping clip 2 s long, a stored state time of 5 s is written at 1 s.
    writeClip(pose.clip, clip.clipTime(pose.stateTime), Tracks::PoseOnly);
  }
}

Animator::Binding& Animator::bindingFor(int clipIndex, std::size_t trackIndex, const AnimationTrack& track) {
  Binding& binding = bindings_[static_cast<std::size_t>(clipIndex)][trackIndex];
  // A target destroyed since (a copy replaced it) is looked for again.
  if (!binding.tried || (binding.target.wasSet() && !binding.target)) {
    resolve(binding, track, machine_->controller().clips[static_cast<std::size_t>(clipIndex)].name);
  }
  return binding;
}

void Animator::resolve(Binding& binding, const AnimationTrack& track, const std::string& clipName) {
  // Starting from an empty binding keeps a second search from inheriting the old component, field
  // or poseOnly. Setting tried before the early returns stops a missing child from being looked up
  // again each frame.
  binding = Binding{};
  binding.tried = true;
  GameObject* target = track.path.empty() ? &gameObject() : gameObject().findChild(track.path);
  const std::string where = "clip \"" + clipName + "\"";
  if (!target) {
    warnOnce(where + ": no child \"" + track.path + "\" to animate");
    return;
  }
  binding.target = Ref<GameObject>(target);
  const bool transform = track.property == TrackProperty::Position || track.property == TrackProperty::Rotation ||
                         track.property == TrackProperty::Scale;
  // The object itself may carry a collider or be followed by a script; a
  // limb that holds only meshes is seen and nothing else.
  binding.poseOnly = transform && target != &gameObject() && onlyMeshesUnder(*target);
  if (track.property != TrackProperty::Float) return;
  const ClassInfo* cls = Registry::instance().find(track.component);
  Component* component = cls ? target->getComponent(*cls) : nullptr;
  if (!component) {
    warnOnce(where + ": " + target->path() + " has no " + track.component + " component");
    return;
  }
  for (const FieldInfo* field : cls->allFields()) {
    if (field->name == track.field) binding.field = field;
  }
  if (!binding.field) warnOnce(where + ": " + track.component + " has no field \"" + track.field + "\"");
  binding.component = Ref<Component>(component);
}

// Holds for the whole subtree: one component of another class, or one without class info, at any
// depth gives false. An object with no components and no children passes.
bool Animator::onlyMeshesUnder(const GameObject& target) const {
  for (const auto& component : target.components()) {
    const ClassInfo* cls = component->classInfo();
    if (!cls || cls->name != "MeshRenderer") return false;
  }
  for (std::size_t i = 0; i < target.childCount(); ++i) {
    if (!onlyMeshesUnder(*target.child(i))) return false;
  }
  return true;
}

namespace {

// One channel of a vector or colour field, or the whole of a number field.
bool writeNumber(Component& component, const FieldInfo& field, int channel, float number) {
  if (channel < 0) return field.set(component, Value(number));
  // The vector is read, changed in one channel and set back whole, so the other channels keep
  // their present values: channel 3 at 0.5 turns (1, 0, 0, 1) into (1, 0, 0, 0.5). A channel the
  // vector lacks, such as 3 on a Vec3, gives false and leaves the field alone.
  Value current = field.get(component);
  const auto index = static_cast<glm::length_t>(channel);
  if (const Vec4* v = current.tryAs<Vec4>()) {
    Vec4 changed = *v;
    changed[index] = number;
    return field.set(component, Value(changed));
  }
  if (const Vec3* v = current.tryAs<Vec3>(); v && channel < 3) {
    Vec3 changed = *v;
    changed[index] = number;
    return field.set(component, Value(changed));
  }
  if (const Vec2* v = current.tryAs<Vec2>(); v && channel < 2) {
    Vec2 changed = *v;
    changed[index] = number;
    return field.set(component, Value(changed));
  }
  return false;
}

}  // namespace

void Animator::apply(Binding& binding, const AnimationTrack& track, float time) {
  GameObject* target = binding.target.get();
  if (!target) return;
  switch (track.property) {
    case TrackProperty::Position: target->setLocalPosition(track.sample(time)); break;
    case TrackProperty::Rotation: target->setLocalRotation(track.sampleRotation(time)); break;
    case TrackProperty::Scale: target->setLocalScale(track.sample(time)); break;
    case TrackProperty::Active: {
      const bool shown = track.sample(time).x != 0.0f;
      // Compared first so that setActive is called when the flag changes, not on each frame the
      // track plays.
      if (target->activeSelf() != shown) target->setActive(shown);
      break;
    }
    case TrackProperty::Float:
      // Either may be missing after resolve, which has already logged why, so nothing more is said
      // here.
      if (Component* component = binding.component.get(); component && binding.field) {
        if (!writeNumber(*component, *binding.field, track.channel, track.sample(time).x)) {
          warnOnce(track.component + "." + binding.field->name + " is not a number field with that channel");
        }
      }
      break;
  }
}

}  // namespace busline
