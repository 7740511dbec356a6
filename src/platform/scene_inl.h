/*
 * Walks a scene's objects and components for callers that name a component type or pass a
 * callback. Type searches go through ofType, which asks the class index when it is complete and
 * otherwise tests each component with dynamic_cast during a depth-first walk from the roots.
 * Per-frame calls bypass the tree and read the lists of enabled components and the pass lists
 * directly.
 */
#pragma once
// Template members of Scene; included by scene.h.

#include "platform/component.h"

namespace busline {

namespace detail {
template <class F>
bool visitObjects(GameObject& object, F& visit, bool includeInactive) {
  // An inactive object hides its whole subtree, yet returns true so its siblings are still
  // visited; false ends the entire walk.
  if (!includeInactive && !object.activeSelf()) return true;
  if (!visit(object)) return false;
  for (size_t i = 0; i < object.childCount(); ++i) {
    if (!visitObjects(*object.child(i), visit, includeInactive)) return false;
  }
  return true;
}
}  // namespace detail

template <class F>
void Scene::forEachObject(F&& visit, bool includeInactive) const {
  for (const auto& root : roots_) {
    if (!detail::visitObjects(*root, visit, includeInactive)) return;
  }
}

template <class Match>
std::vector<Component*> Scene::walkFor(Match match, bool includeInactive, bool first) const {
  std::vector<Component*> found;
  forEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components()) {
          if (!match(*c)) continue;
          found.push_back(c.get());
          if (first) return false;
        }
        return true;
      },
      includeInactive);
  return found;
}

// A class registered once stays registered: its info is looked up once.
template <class T>
const ClassInfo* registeredClass() {
  static const ClassInfo* cls = nullptr;
  // A null result is not kept, so a class registered after the first query is still found.
  if (!cls) cls = Registry::instance().find<T>();
  return cls;
}

template <class T>
std::vector<Component*> Scene::ofType(bool includeInactive, bool first) const {
  // One unindexed component is enough to force the walk, since the index would miss it.
  if (const ClassInfo* cls = registeredClass<T>(); cls && unindexed_ == 0) return ofClass(*cls, includeInactive, first);
  return walkFor([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, includeInactive, first);
}

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
  const std::vector<Component*> found = ofType<T>(includeInactive, true);
  return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Component* c : ofType<T>(includeInactive, false)) {
    if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
  }
  return found;
}

template <class T, class F>
void Scene::forEachEnabled(F&& visit) const {
  const ClassInfo* cls = registeredClass<T>();
  if (!cls) return;
  // Each class has its own list, so those of its other kinds are visited too.
  for (const ClassInfo* kind : cls->kinds) {
    if (static_cast<size_t>(kind->id) >= enabledByClass_.size()) continue;
    for (Component* c : enabledByClass_[static_cast<size_t>(kind->id)]) visit(*static_cast<T*>(c));
  }
}

template <class F>
void Scene::forEachInPass(HookPass pass, F&& call) {
  ++iterating_;
  passes_[static_cast<size_t>(pass)].forEach(call);
  --iterating_;
}

template <class F>
void HookList::forEach(F&& call) {
  // Components enabled during the pass join next time; those disabled leave a
  // hole that compact closes at the end of the frame.
  const size_t count = entries_.size();
  // Indexing, unlike an iterator, stays valid if a call makes entries_ grow.
  for (size_t i = 0; i < count; ++i) {
    Component* c = entries_[i];
    if (c && c->hasStarted()) call(*c);
  }
}

}  // namespace busline
