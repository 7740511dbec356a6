#include "platform/ui/rect_layout.h"

#include <glm/common.hpp>

namespace busline::ui {

Quad PlacedRect::canvasCorners() const {
  return {toCanvas.apply(local.min), toCanvas.apply({local.max.x, local.min.y}),
          toCanvas.apply(local.max), toCanvas.apply({local.min.x, local.max.y})};
}

bool PlacedRect::containsCanvasPoint(Vec2 canvasPoint) const {
  return local.contains(toLocal(canvasPoint));
}

Rect PlacedRect::canvasBounds() const {
  const Quad corners = canvasCorners();
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    bounds.min = glm::min(bounds.min, c);
    bounds.max = glm::max(bounds.max, c);
  }
  return bounds;
}

PlacedRect canvasRect(Vec2 canvasSize) {
  return PlacedRect{Rect{Vec2{0.0f}, canvasSize}, Affine2{}};
}

PlacedRect placeRect(const RectLayout& layout, const PlacedRect& parent) {
  const Rect& p = parent.local;
  const Vec2 anchorBoxMin = p.min + layout.anchorMin * p.size();
  const Vec2 anchorBoxMax = p.min + layout.anchorMax * p.size();
  const Vec2 size = anchorBoxMax - anchorBoxMin + layout.sizeDelta;
  const Vec2 anchorPoint = glm::mix(anchorBoxMin, anchorBoxMax, layout.pivot);
  const Vec2 pivotInParent = anchorPoint + layout.anchoredPosition;

  const Rect local{-layout.pivot * size, (Vec2{1.0f} - layout.pivot) * size};
  const Affine2 toParent = Affine2::translation(pivotInParent) * Affine2::rotation(layout.rotation) *
                           Affine2::scaling(layout.scale);
  return PlacedRect{local, parent.toCanvas * toParent};
}

}  // namespace busline::ui
