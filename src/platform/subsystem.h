#pragma once
// Subsystem: an engine module's per-frame work (physics, UI input, animators,
// audio, rendering). The engine calls the hooks in this order each frame:
//
//   fixed steps, each: components' fixedUpdate, then physicsStep (the module
//                      delivers its trigger and collision hooks there)
//   beforeUpdate       input and UI events (button handlers run here)
//   components' update, due delayed calls and routines
//   afterUpdate        animators
//   components' lateUpdate
//   afterLateUpdate    cameras, audio
//   render
//   end of frame: destruction, store commit, scene change (sceneUnloading
//   first, sceneLoaded after the new scene is live).

namespace busline {

class Engine;
class Scene;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual const char* name() const = 0;
  virtual void physicsStep(Engine& /*engine*/, float /*fixedDt*/) {}
  virtual void beforeUpdate(Engine& /*engine*/) {}
  virtual void afterUpdate(Engine& /*engine*/) {}
  virtual void afterLateUpdate(Engine& /*engine*/) {}
  virtual void render(Engine& /*engine*/) {}
  virtual void sceneUnloading(Engine& /*engine*/, Scene& /*scene*/) {}
  virtual void sceneLoaded(Engine& /*engine*/, Scene& /*scene*/) {}
};

}  // namespace busline
