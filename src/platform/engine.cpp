/*
 * Drives the frame and holds what outlives it: the running scene, the subsystems, the scheduler
 * and the store. Time is advanced first, then fixed steps, updates, scheduled work and rendering
 * follow. destroy() only queues references, and endFrame() acts on them after the passes, before
 * any scene change. A file-level pointer names the one engine that may exist.
 */
#include "platform/engine.h"

#include <algorithm>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), store_(options_.store), scenes_(*this) {
  // Throwing here leaves the existing engine current, because the destructor does not run for an
  // object whose constructor failed.
  if (currentEngine) throw std::logic_error("only one engine may exist at a time");
  currentEngine = this;
  if (!store_) {
    ownedStore_ = std::make_unique<Store>();
    store_ = ownedStore_.get();
  }
  scene_ = std::make_unique<Scene>(*this, "", -1);
  scene_->goLive();
}

Engine::~Engine() {
  // Subsystems hear of the unloading while the objects still exist. The flush follows the objects'
  // destruction so that values written by their last hooks are saved, and currentEngine stays set
  // until the end so those hooks can still reach the engine.
  if (scene_) {
    for (auto& s : subsystems_) s->sceneUnloading(*this, *scene_);
    scene_->destroyAllObjects();
    scene_.reset();
  }
  scheduler_.clear();
  subsystems_.clear();
  store_->flush();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  if (!currentEngine) throw std::logic_error("no engine is running");
  return *currentEngine;
}

bool Engine::hasCurrent() { return currentEngine != nullptr; }

void Engine::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void Engine::addSubsystem(std::unique_ptr<Subsystem> subsystem) { subsystems_.push_back(std::move(subsystem)); }

void Engine::destroy(GameObject* object) {
  if (!object || object->isPendingDestroy()) return;
  destroyObjects_.emplace_back(object);
}

void Engine::destroy(Component* component) {
  if (!component) return;
  destroyComponents_.emplace_back(component);
}

void Engine::runFrame(float realSeconds) {
  const int steps = time_.beginFrame(realSeconds);
  // Must follow beginFrame, which sets this frame's delta; the unscaled one keeps the clock
  // running at time scale 0.
  clock_.runRealSeconds(time_.unscaledDeltaTime());
  scene_->runPendingStarts();
  runFixedSteps(steps);

  for (auto& s : subsystems_) s->beforeUpdate(*this);
  // Catches components enabled by the fixed steps or by beforeUpdate, so their start still
  // precedes their first update.
  scene_->runPendingStarts();
  scene_->forEachInPass(HookPass::Update, [](Component& c) { c.update(); });
  scheduler_.runDue();
  for (auto& s : subsystems_) s->afterUpdate(*this);
  scene_->forEachInPass(HookPass::LateUpdate, [](Component& c) { c.lateUpdate(); });
  for (auto& s : subsystems_) s->afterLateUpdate(*this);
  for (auto& s : subsystems_) s->render(*this);
  endFrame();
}

void Engine::runFixedSteps(int steps) {
  for (int i = 0; i < steps; ++i) {
    time_.beginFixedStep();
    scene_->forEachInPass(HookPass::FixedUpdate, [](Component& c) { c.fixedUpdate(); });
    for (auto& s : subsystems_) s->physicsStep(*this, Time::kFixedStep);
    time_.endFixedStep();
    // A component enabled by a contact hook starts before the next step.
    if (i + 1 < steps) scene_->runPendingStarts();
  }
}

void Engine::endFrame() {
  // Rendering has followed this frame's moves; those made from here on count for the next.
  scene_->forgetMoved();
  flushDestroyed();
  // Comes after flushDestroyed because components leaving the passes there make holes too.
  scene_->compactPasses();
  input_.endFrame();
  scenes_.advanceAsync();
  scenes_.applyPendingChange();
  store_->commit();
}

void Engine::flushDestroyed() {
  // Destruction can queue more (an onDestroy that destroys something else).
  for (int round = 0; round < 8 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    // Swapping empties the queue first, so requests made by an onDestroy go to the next round
    // instead of growing the vector being walked. Whatever remains after 8 rounds waits for the
    // next frame, which bounds hooks that keep queuing more.
    std::vector<Ref<Component>> components;
    components.swap(destroyComponents_);
    for (const auto& ref : components) {
      if (Component* c = ref.get()) c->gameObject().scene().destroyComponentNow(*c);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (const auto& ref : objects) {
      if (GameObject* o = ref.get()) o->scene().destroyNow(*o);
    }
  }
}

void Engine::replaceScene(std::unique_ptr<Scene> next) {
  for (auto& s : subsystems_) s->sceneUnloading(*this, *scene_);
  scene_->destroyAllObjects();
  // Drops requests left from the old scene, including those its onDestroy hooks have just queued.
  destroyObjects_.clear();
  destroyComponents_.clear();
  // Delayed calls and routines belong to the old scene's components; they are gone with it.
  scheduler_.clear();
  // A scene change saves everything, and tries a failed save again.
  store_->flush();
  scene_ = std::move(next);
  // The new scene is assigned before it goes live, so hooks run by goLive find it through scene().
  scene_->goLive();
  for (auto& s : subsystems_) s->sceneLoaded(*this, *scene_);
}

}  // namespace busline
