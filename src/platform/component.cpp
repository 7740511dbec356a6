/*
 * Ties a component to the engine through the object that owns it. Services are found by walking
 * from object to scene to engine, so those calls need a component already attached to an object.
 * Enabling is recorded here and passed on to the scene, while delayed calls and routines go to the
 * scheduler with this component as their owner. Methods given by name to startRoutine are looked
 * up in the registered class, which may be absent.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/store.h"

#include <spdlog/spdlog.h>

namespace busline {

Component::~Component() {
  if (object_) object_->scene().unindexComponent(*this);
  token_.reset();
}

const std::string& Component::name() const { return object_->name(); }

const std::string& Component::className() const {
  static const std::string unknown = "?";
  return class_ ? class_->name : unknown;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object, or once destroyed, there is no scene list to join or leave; the flag is
  // still kept.
  if (!object_ || destroyed_) return;
  if (enabled) object_->scene().enableComponent(*this);
  else object_->scene().disableComponent(*this);
}

// enableCalled_ makes this false for a component that is enabled but has not had its onEnable yet.
bool Component::isActiveAndEnabled() const { return enabled_ && enableCalled_ && object_->activeInHierarchy(); }

Engine& Component::engine() const { return object_->scene().engine(); }
Scene& Component::scene() const { return object_->scene(); }
Store& Component::store() const { return engine().store(); }
Time& Component::time() const { return engine().time(); }

void Component::invoke(std::string_view method, float delaySeconds) {
  engine().scheduler().invoke(*this, method, delaySeconds);
}

void Component::invokeRepeating(std::string_view method, float delaySeconds, float intervalSeconds) {
  engine().scheduler().invoke(*this, method, delaySeconds, intervalSeconds);
}

void Component::cancelInvoke() { engine().scheduler().cancelInvoke(*this); }
void Component::cancelInvoke(std::string_view method) { engine().scheduler().cancelInvoke(*this, method); }
bool Component::isInvoking(std::string_view method) const { return engine().scheduler().isInvoking(*this, method); }

RoutineId Component::startRoutine(Routine routine) {
  // A hidden object runs no routines: they would end at once anyway.
  if (!object_->activeInHierarchy() || destroyed_) {
    spdlog::warn("{}: routine not started on hidden object {}", className(), object_->path());
    return 0;
  }
  return engine().scheduler().start(*this, std::move(routine));
}

RoutineId Component::startRoutine(std::string_view method) {
  const MethodInfo* m = class_ ? class_->findMethod(method) : nullptr;
  if (!m || !m->routine) {
    spdlog::error("{}: no routine named {}", className(), method);
    return 0;
  }
  // The overload taking a Routine still refuses a hidden object, so a valid name can also give 0.
  return startRoutine(m->routine(*this));
}

void Component::stopRoutine(RoutineId id) { engine().scheduler().stop(id); }
void Component::stopAllRoutines() { engine().scheduler().stopAll(*this); }

}  // namespace busline
