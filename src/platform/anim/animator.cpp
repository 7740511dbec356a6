#include "platform/anim/animator.h"

#include <spdlog/spdlog.h>

#include "platform/anim/shared_animator_controller.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline {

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
  loaded_ = true;
  try {
    auto controller =
        sharedAnimatorController({parameters.text, states.text, transitions.text, clips.text, defaultState});
    bindings_.resize(controller->clips.size());
    for (std::size_t i = 0; i < controller->clips.size(); ++i) bindings_[i].resize(controller->clips[i].tracks.size());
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

const AnimatorStateMachine* Animator::machine() const { return machine_.get(); }

void Animator::awake() { load(); }

void Animator::onEnable() {
  if (AnimatorStateMachine* m = machine()) m->reset();
  if (auto* system = engine().subsystem<AnimatorSystem>()) system->add(*this);
}

void Animator::onDisable() {
  if (auto* system = engine().subsystem<AnimatorSystem>()) system->remove(*this);
}

// --- parameters ------------------------------------------------------------------

void Animator::warnOnce(const std::string& message) {
  if (warned_.insert(message).second) spdlog::warn("anim: {}: {}", gameObject().path(), message);
}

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
  if (knows(name, ParameterType::Bool, "SetBool")) machine_->parameters().setBool(name, value);
}

void Animator::setTrigger(std::string_view name) {
  if (knows(name, ParameterType::Trigger, "SetTrigger")) machine_->parameters().setTrigger(name);
}

void Animator::resetTrigger(std::string_view name) {
  if (knows(name, ParameterType::Trigger, "ResetTrigger")) machine_->parameters().resetTrigger(name);
}

void Animator::setFloat(std::string_view name, float value) {
  if (knows(name, ParameterType::Float, "SetFloat")) machine_->parameters().setFloat(name, value);
}

bool Animator::getBool(std::string_view name) const {
  return machine_ && machine_->parameters().getBool(name);
}

float Animator::getFloat(std::string_view name) const { return machine_ ? machine_->parameters().getFloat(name) : 0.0f; }

void Animator::play(std::string_view state) {
  AnimatorStateMachine* m = machine();
  if (m && !m->play(state)) warnOnce("Play(\"" + std::string(state) + "\"): no such state");
}

std::string Animator::currentState() const { return machine_ ? machine_->currentState() : std::string(); }

float Animator::stateTime() const { return machine_ ? machine_->stateTime() : 0.0f; }

// --- playing -----------------------------------------------------------------------

class Animator::PoseApplier final : public PoseWriter {
 public:
  explicit PoseApplier(Animator& animator) : animator_(animator) {}
  void write(int clipIndex, std::size_t trackIndex, const AnimationTrack& track, Vec3 value) override {
    animator_.apply(clipIndex, trackIndex, track, value);
  }

 private:
  Animator& animator_;
};

void Animator::advance(float gameSeconds) {
  AnimatorStateMachine* m = machine();
  if (!m) return;
  m->setSpeed(speed);
  m->update(gameSeconds);
  PoseApplier applier(*this);
  m->writePose(applier);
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
  binding = Binding{};
  binding.tried = true;
  GameObject* target = track.path.empty() ? &gameObject() : gameObject().findChild(track.path);
  const std::string where = "clip \"" + clipName + "\"";
  if (!target) {
    warnOnce(where + ": no child \"" + track.path + "\" to animate");
    return;
  }
  binding.target = Ref<GameObject>(target);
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

namespace {

// One channel of a vector or colour field, or the whole of a number field.
bool writeNumber(Component& component, const FieldInfo& field, int channel, float number) {
  if (channel < 0) return field.set(component, Value(number));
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

void Animator::apply(int clipIndex, std::size_t trackIndex, const AnimationTrack& track, Vec3 value) {
  Binding& binding = bindingFor(clipIndex, trackIndex, track);
  GameObject* target = binding.target.get();
  if (!target) return;
  switch (track.property) {
    case TrackProperty::Position: target->setLocalPosition(value); break;
    case TrackProperty::Rotation: target->setLocalEulerAngles(value); break;
    case TrackProperty::Scale: target->setLocalScale(value); break;
    case TrackProperty::Active:
      if (target->activeSelf() != (value.x != 0.0f)) target->setActive(value.x != 0.0f);
      break;
    case TrackProperty::Float:
      if (Component* component = binding.component.get(); component && binding.field) {
        if (!writeNumber(*component, *binding.field, track.channel, value.x)) {
          warnOnce(track.component + "." + binding.field->name + " is not a number field with that channel");
        }
      }
      break;
  }
}

}  // namespace busline
