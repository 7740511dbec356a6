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
  for (const HitShape& shape : shapes | std::views::reverse) {
    if (hits(shape, screenPoint)) return shape.id;
  }
  return kNoElement;
}

}  // namespace busline::ui
