#include "platform/ui/hit_test.h"

#include <ranges>

namespace busline::ui {
namespace {

bool hits(const HitShape& shape, Vec2 canvasPoint) {
  if (!shape.raycastTarget) return false;
  if (shape.clip && !shape.clip->contains(canvasPoint)) return false;
  return shape.rect.containsCanvasPoint(canvasPoint);
}

}  // namespace

ElementId topmostHit(std::span<const HitShape> shapes, Vec2 canvasPoint) {
  for (const HitShape& shape : shapes | std::views::reverse) {
    if (hits(shape, canvasPoint)) return shape.id;
  }
  return kNoElement;
}

}  // namespace busline::ui
