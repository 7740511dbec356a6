#pragma once
// Component: game behaviour attached to a GameObject.
//
// Lifecycle, as the engine calls it:
//   awake        once, when the component's object is first active in the
//                hierarchy (at scene load for active objects, else when first
//                shown), even if the component itself is disabled;
//   onEnable     each time it becomes enabled on an active object, right after
//                awake the first time;
//   start        once, before its first fixedUpdate or update, only once enabled.
//                At scene load every awake and onEnable runs before any start;
//   fixedUpdate  every fixed step of 0.02 s of scaled time (none at time scale 0),
//                before the physics step; contact hooks follow the physics step;
//   update       once a frame; then due delayed calls and timed routines run;
//   lateUpdate   once a frame after those;
//   onDisable    when disabled or its object is hidden, and before destruction;
//   onDestroy    once, when it (or its object) is destroyed at the end of a frame.
// Disabled components and hidden objects get no fixedUpdate, update, lateUpdate
// or contact hooks. Delayed calls keep running while the object is hidden and
// end only when the component is destroyed; timed routines end for good when
// their object is hidden or destroyed.

#include <memory>
#include <string>
#include <string_view>

#include "platform/hook_list.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace busline {

class Collider;  // physics module
class Engine;
class GameObject;
class Scene;
class Store;
class Time;
struct ClassInfo;

// What a collision-enter hook is told about the other side.
struct Collision {
  Collider* collider = nullptr;        // the other collider
  GameObject* gameObject = nullptr;    // the object that owns it
  Vec3 point{0.0f};                    // a contact point in world space
  Vec3 normal{0.0f};                   // contact normal in world space
  Vec3 relativeVelocity{0.0f};         // m/s
};

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // --- lifecycle hooks ----------------------------------------------------
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // --- contact hooks (called by the physics module) -------------------------
  // `other` is the other collider; its gameObject()'s tag names what touched.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}

  // --- state ------------------------------------------------------------------
  GameObject& gameObject() const { return *object_; }
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }
  const ClassInfo* classInfo() const { return class_; }
  // The registered class name, or "?" for an unregistered class.
  const std::string& className() const;
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  // --- engine services ----------------------------------------------------------
  Engine& engine() const;
  Scene& scene() const;
  Store& store() const;
  Time& time() const;

  // --- delayed and repeated calls of this component's own bound methods -----
  // Counted in scaled (game) time.
  void invoke(std::string_view method, float delaySeconds);
  void invokeRepeating(std::string_view method, float delaySeconds, float intervalSeconds);
  void cancelInvoke();
  void cancelInvoke(std::string_view method);
  bool isInvoking(std::string_view method) const;

  // --- timed routines ---------------------------------------------------------------
  // Runs at once up to its first wait. Ends when done, when stopped, or when
  // this component's object is hidden or destroyed.
  RoutineId startRoutine(Routine routine);
  // A bound method returning a Routine, by name; 0 when there is none.
  RoutineId startRoutine(std::string_view method);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

 private:
  friend class Engine;
  friend class GameObject;
  friend class HookList;
  friend class Scene;

  GameObject* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not since
  bool started_ = false;
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
  HookPasses passes_ = kEveryHookPass;  // the passes its class has hooks for
  int hookSlots_[kHookPassCount] = {-1, -1, -1};  // place in each pass's list, -1 when absent
  int classSlot_ = -1;         // place in the scene's index of its class, -1 when absent
  int enabledSlot_ = -1;       // place in the scene's index of its class's enabled ones
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace busline
