#include "platform/ui/hit_test.h"

#include <ranges>

namespace busline::ui {
namespace {

bool hits(const HitShape& shape, Vec2 screenPoint) {
  if (!shape.raycastTarget) return false;
  if (shape.clip && !shape.clip->contains(screenPoint)) return false;
  return shape.rect.containsScreenPoint(screenPoint);
}

}  // namespace

ElementId topmostHit(std::span<const HitShape> shapes, Vec2 screenPoint) {
  // Last drawn is on top. (Reverse iterators rather than a reversed view: the
  // clang of Debian 12 cannot compile libstdc++ 12's views.)
  for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
    if (hits(*shape, screenPoint)) return shape->id;
  }
  return kNoElement;
}

}  // namespace busline::ui
