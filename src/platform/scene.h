#pragma once
// Scene: the objects of one loaded screen or level, in hierarchy order.
//
// Finding by name, by tag and by component type sees active objects only;
// paths (findPath) see every object, shown or hidden.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hook_list.h"
#include "platform/object.h"

namespace busline {

class Component;
class Engine;
struct ClassInfo;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // True once the scene is the running one: activation then runs lifecycles.
  bool isLive() const { return live_; }

  // Scene-wide settings from the scene file ("environment": sky, fog, light...),
  // as JSON text for the modules that read them.
  const std::string& environmentJson() const { return environmentJson_; }
  void setEnvironmentJson(std::string json) { environmentJson_ = std::move(json); }

  // --- objects -----------------------------------------------------------
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  size_t rootCount() const { return roots_.size(); }
  GameObject* root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
  // Visits every object depth first in hierarchy order; stop by returning false.
  template <class F>
  void forEachObject(F&& visit, bool includeInactive = true) const;

  // First active object with that name, in hierarchy order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // A path of names from a root, "#N" for the child at index N
  // ("Canvas/PauseDialog", "Cars/#2"). A first segment that names no root is
  // looked up by name anywhere, first match in hierarchy order, shown or not.
  GameObject* findPath(std::string_view path) const;
  // Changes whenever an object of the scene is created, destroyed, renamed or
  // moved in the hierarchy: while it stays the same, findPath finds what it
  // found before. Never the same in two scenes, so a stamp names one scene too.
  std::uint64_t pathsStamp() const { return pathsStamp_; }

  // First component of that class on an active object, in hierarchy order.
  // Read from the scene's index of each class, not by walking the objects.
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  // Every one, in hierarchy order.
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  Component* findObjectOfClass(const ClassInfo& cls, bool includeInactive = false) const;
  // Every enabled component of that class (or a class derived from it) on an
  // active object, in no set order; for the per-frame work of the modules.
  // The visit must not enable, disable, create or destroy components.
  template <class T, class F>
  void forEachEnabled(F&& visit) const;

  // Copies an object with its children, components and field values; refs
  // that pointed inside the copied tree point at the copies. The copy is
  // placed under `parent` (nullptr: a root) and created and enabled at once
  // when active in a running scene.
  GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

  // Objects whose transform was set since the last frame ended; their children
  // moved with them. For modules that keep things by place (the renderer's grid).
  const std::vector<Ref<GameObject>>& movedObjects() const { return moved_; }

  // --- driven by the engine ---------------------------------------------------
  void goLive();
  // Calls a pass's hook on every active, enabled, started component whose class has it.
  template <class F>
  void forEachInPass(HookPass pass, F&& call);
  size_t passSize(HookPass pass) const { return passes_[static_cast<size_t>(pass)].size(); }
  void compactPasses();
  void forgetMoved();
  void destroyAllObjects();

  // Activation bookkeeping, called by GameObject::setActive and Component::setEnabled.
  void activateTree(GameObject& top);
  void deactivateTree(GameObject& top);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void createComponent(Component& c);  // awake + enable if its object is active
  // Components enabled on active objects whose start has not run yet.
  void runPendingStarts();
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& component);
  // While building, new components wait for activateTree instead of waking at once.
  void beginBuilding() { ++building_; }
  void endBuilding() { --building_; }

 private:
  friend class GameObject;

  std::unique_ptr<GameObject> releaseRoot(GameObject* root);
  void adoptRoot(std::unique_ptr<GameObject> root);
  void addBehaviour(Component& c);
  void removeBehaviour(Component& c);
  // The index of components by class, kept by GameObject and Component.
  friend class Component;
  void indexComponent(Component& c);
  void unindexComponent(Component& c);
  void indexEnabled(Component& c);
  // The index of objects by tag ("Untagged" is not kept: finding it walks).
  void tagObject(GameObject& o);
  void untagObject(GameObject& o);
  std::vector<GameObject*> withTag(std::string_view tag, bool first) const;
  void unindexEnabled(Component& c);
  // Components of the class (or derived ones), in hierarchy order; `first`: only the first.
  std::vector<Component*> ofClass(const ClassInfo& cls, bool includeInactive, bool first) const;
  template <class T>
  std::vector<Component*> ofType(bool includeInactive, bool first) const;
  template <class Match>
  std::vector<Component*> walkFor(Match match, bool includeInactive, bool first) const;

  Engine* engine_;
  std::string name_;
  int buildIndex_;
  bool live_ = false;
  std::string environmentJson_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::uint64_t pathsStamp_ = 0;
  void pathsChanged();
  std::array<HookList, kHookPassCount> passes_{HookList(HookPass::FixedUpdate), HookList(HookPass::Update),
                                              HookList(HookPass::LateUpdate)};
  std::vector<std::vector<Component*>> byClass_;       // by class id, shown or hidden
  std::vector<std::vector<Component*>> enabledByClass_;  // by class id, enabled on an active object
  size_t unindexed_ = 0;  // components of unregistered classes: found by walking only
  std::map<std::string, std::vector<GameObject*>, std::less<>> byTag_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> moved_;
  int iterating_ = 0;
  int building_ = 0;  // > 0 while a copy or template is put together: no lifecycle yet
};

}  // namespace busline

#include "platform/scene_inl.h"
