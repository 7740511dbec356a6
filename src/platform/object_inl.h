/*
 * Adds and finds components by C++ type. Lookups use dynamic_cast, so asking for a base class also
 * finds components derived from it, in the order they were added.
 */
#pragma once
// Template members of GameObject; included by object.h.

#include "platform/component.h"
#include "platform/registry.h"

namespace busline {

template <class T>
T* GameObject::addComponent() {
  const ClassInfo* cls = Registry::instance().find<T>();
  auto component = std::make_unique<T>();
  // Taken from the type itself, so a class the registry does not know still has its passes when
  // adoptComponent gets a null class.
  component->passes_ = hookPassesOf<T>();
  return static_cast<T*>(adoptComponent(std::move(component), cls));
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  // Tested again at each child, so a hidden child is skipped with its whole subtree.
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::getComponentInParent() const {
  // Starts with this object and looks at hidden ones too.
  for (const GameObject* o = this; o; o = o->parent()) {
    if (T* found = o->getComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace busline
