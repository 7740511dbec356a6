/*
 * Compares two components by their place in a depth-first walk without making the walk.
 * comesBefore lifts the deeper object to the other's depth, then climbs from both until their
 * parents match, where the sibling index decides.
 */
#include "platform/render/scene_order.h"

#include "platform/object.h"

namespace busline::render {
namespace {

int depthOf(const GameObject* o) {
  int depth = 0;
  for (; o->parent(); o = o->parent()) ++depth;
  return depth;
}

const GameObject* lifted(const GameObject* o, int levels) {
  for (; levels > 0; --levels) o = o->parent();
  return o;
}

size_t componentIndex(const Component& c) {
  const auto& list = c.gameObject().components();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &c) return i;
  return list.size();
}

}  // namespace

bool comesBefore(const Component& a, const Component& b) {
  const GameObject* x = &a.gameObject();
  const GameObject* y = &b.gameObject();
  if (x == y) return componentIndex(a) < componentIndex(b);
  const int dx = depthOf(x), dy = depthOf(y);
  // An object comes before everything below it.
  const GameObject* ax = lifted(x, dx - std::min(dx, dy));
  const GameObject* ay = lifted(y, dy - std::min(dx, dy));
  // Meeting here means one object is the other's ancestor, so the shallower goes first.
  if (ax == ay) return dx < dy;
  // Both are at equal depth, so two separate trees reach null parents together and their roots are
  // compared.
  while (ax->parent() != ay->parent()) {
    ax = ax->parent();
    ay = ay->parent();
  }
  return ax->siblingIndex() < ay->siblingIndex();
}

}  // namespace busline::render
