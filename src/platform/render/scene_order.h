#pragma once
// The scene's own order (depth first, children and components in order) for
// the few components a frame draws in that order: cameras, the sun, particle
// emitters, lens flares. Found from the scene's index of enabled components,
// not by walking every object, so a larger scene costs nothing more here.

#include <algorithm>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"

namespace busline::render {

// Whether `a` comes before `b` in the scene's order.
bool comesBefore(const Component& a, const Component& b);

template <class T>
void inSceneOrder(std::vector<T*>& components) {
  if (components.size() > 1)
    std::sort(components.begin(), components.end(), [](const T* a, const T* b) { return comesBefore(*a, *b); });
}

// Every enabled T on a shown object, in the scene's order, into `out`.
template <class T>
void enabledInOrder(const Scene& scene, std::vector<T*>& out) {
  out.clear();
  scene.forEachEnabled<T>([&](T& c) { out.push_back(&c); });
  inSceneOrder(out);
}

}  // namespace busline::render
