#pragma once
// Template members of Scene; included by scene.h.

#include "platform/component.h"

namespace busline {

namespace detail {
template <class F>
bool visitObjects(GameObject& object, F& visit, bool includeInactive) {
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

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  forEachObject(
      [&](GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  forEachObject(
      [&](GameObject& o) {
        for (T* t : o.getComponents<T>()) found.push_back(t);
        return true;
      },
      includeInactive);
  return found;
}

template <class F>
void Scene::forEachBehaviour(F&& call) {
  ++iterating_;
  // Components enabled during the pass join next time; those disabled leave a
  // hole that compactBehaviours closes at the end of the frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (c && c->hasStarted()) call(*c);
  }
  --iterating_;
}

}  // namespace busline
