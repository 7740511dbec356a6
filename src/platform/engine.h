#pragma once
// Engine: the frame loop and every service a component reaches: time,
// scheduling, the running scene and scene changes, the progress store,
// input, the device, the global audio volume and the modules' subsystems.
//
// One engine is current at a time (Engine::current()); game code reaches it
// through its components. A frame runs, in order:
//   starts of newly enabled components; fixed steps (fixedUpdate, physics,
//   contact hooks); input and UI events; starts again; update; due delayed
//   calls and timed routines; animators; lateUpdate; cameras and audio;
//   rendering; then at the end of the frame: deferred destruction, the
//   store's commit and any scene change.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/scene_manager.h"
#include "platform/scheduler.h"
#include "platform/subsystem.h"
#include "platform/time.h"

namespace busline {

class Component;
class GameObject;
class Scene;
class Store;

struct EngineOptions {
  std::filesystem::path assetsDir;  // holds scenes/, prefabs/ ...
  Store* store = nullptr;           // not owned; an in-memory store when null
  bool headless = true;
};

// Hooks the modules give to scenario scripts and the command line.
struct EngineHooks {
  // Centre of a UI element's rectangle in the 1280x720 reference screen.
  std::function<std::optional<Vec2>(GameObject&)> screenCentreOf;
  // Whether a UI element shows pressed: held by a finger or a key over it now.
  std::function<bool(const GameObject&)> isPressed;
  // Renders a frame and writes a PNG; returns "" or what went wrong.
  std::function<std::string(const std::filesystem::path&)> screenshot;
  // The graphics quality in force (0 low, 1 medium, 2 high): the stored one,
  // or the one the renderer chose for this machine.
  std::function<int()> graphicsQuality;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine components belong to. Only one exists at a time.
  static Engine& current();
  static bool hasCurrent();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Store& store() { return *store_; }
  Input& input() { return input_; }
  Device& device() { return device_; }
  // Local wall-clock time (daily rewards, dates); scenarios may set it.
  Clock& clock() { return clock_; }
  SceneManager& scenes() { return scenes_; }
  EngineHooks& hooks() { return hooks_; }
  const std::filesystem::path& assetsDir() const { return options_.assetsDir; }
  bool headless() const { return options_.headless; }

  // The running scene; an empty one before the first load.
  Scene& scene() { return *scene_; }

  // Global audio volume 0..1, kept across scene loads.
  float volume() const { return volume_; }
  void setVolume(float volume);

  void addSubsystem(std::unique_ptr<Subsystem> subsystem);
  template <class T>
  T* subsystem() const {
    for (const auto& s : subsystems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // Deferred to the end of the frame. Refs to them read as absent afterwards.
  void destroy(GameObject* object);
  void destroy(Component* component);

  // Runs one frame of `realSeconds` of real time.
  void runFrame(float realSeconds);
  std::uint64_t frameCount() const { return time_.frameCount(); }

  // --- used by the scene manager ---------------------------------------------
  void replaceScene(std::unique_ptr<Scene> next);

 private:
  void runFixedSteps(int steps);
  void endFrame();
  void flushDestroyed();

  EngineOptions options_;
  std::unique_ptr<Store> ownedStore_;
  Store* store_;
  Time time_;
  Scheduler scheduler_{time_};
  Input input_;
  Device device_;
  Clock clock_;
  EngineHooks hooks_;
  float volume_ = 1.0f;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unique_ptr<Scene> scene_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  SceneManager scenes_;
};

}  // namespace busline
