/*
 * Turns anchors, pivot and size into a rectangle in the element's own space plus a map to screen
 * points. Placement starts at canvasRect and goes down through placeRect one parent at a time,
 * each step multiplying the parent's map by the element's own, so a child takes on its ancestors'
 * turn and scale. Hit tests go back through the inverse of that map, and screenBoxOf splits it
 * into pivot, turn and scale.
 */
#include "platform/ui/rect_layout.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace busline::ui {

Quad PlacedRect::screenCorners() const {
  return {toScreen.apply(local.min), toScreen.apply({local.max.x, local.min.y}),
          toScreen.apply(local.max), toScreen.apply({local.min.x, local.max.y})};
}

bool PlacedRect::containsScreenPoint(Vec2 screenPoint) const {
  return local.contains(toLocal(screenPoint));
}

Rect PlacedRect::screenBounds() const {
  const Quad corners = screenCorners();
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    bounds.min = glm::min(bounds.min, c);
    bounds.max = glm::max(bounds.max, c);
  }
  return bounds;
}

ScreenBox screenBoxOf(const PlacedRect& placed) {
  const Vec2 xAxis = placed.toScreen.linear[0];
  const Vec2 yAxis = placed.toScreen.linear[1];
  const float sx = glm::length(xAxis);
  const Vec2 xDirection = sx > 0.0f ? xAxis / sx : Vec2{1.0f, 0.0f};
  // Measured square to the x direction, so a mirrored element gets a negative sy and skew along x
  // falls away.
  const float sy = glm::dot(yAxis, Vec2{-xDirection.y, xDirection.x});
  const Vec2 scale{sx, sy};

  const Vec2 origin = placed.toScreen.origin;  // where the pivot lies on screen
  const Vec2 size = placed.local.size();
  ScreenBox box;
  box.rect = Rect{origin + placed.local.min * scale, origin + placed.local.max * scale};
  // The pivot is the local origin, so its fraction is -min / size: min -25 and size 100 give 0.25.
  // A zero size cannot be divided by and takes the middle.
  box.pivot = {size.x != 0.0f ? -placed.local.min.x / size.x : 0.5f, size.y != 0.0f ? -placed.local.min.y / size.y : 0.5f};
  box.rotation = glm::degrees(std::atan2(xDirection.y, xDirection.x));
  box.scale = scale;
  return box;
}

PlacedRect canvasRect(Vec2 canvasSize, float screenPerCanvasUnit) {
  return PlacedRect{Rect{Vec2{0.0f}, canvasSize}, Affine2::scaling(Vec2{screenPerCanvasUnit})};
}

PlacedRect placeRect(const RectLayout& layout, const PlacedRect& parent) {
  const Rect& p = parent.local;
  const Vec2 anchorBoxMin = p.min + layout.anchorMin * p.size();
  const Vec2 anchorBoxMax = p.min + layout.anchorMax * p.size();
  // In a parent 0..400 wide, anchors 0.25 and 0.75 span 100..300, and a sizeDelta of -20 makes the
  // element 180 wide.
  const Vec2 size = anchorBoxMax - anchorBoxMin + layout.sizeDelta;
  const Vec2 anchorPoint = glm::mix(anchorBoxMin, anchorBoxMax, layout.pivot);
  const Vec2 pivotInParent = anchorPoint + layout.anchoredPosition;

  const Rect local{-layout.pivot * size, (Vec2{1.0f} - layout.pivot) * size};
  // Applied right to left: scale and turn act while the pivot is still at the origin, and only
  // then is it moved into the parent.
  const Affine2 toParent = Affine2::translation(pivotInParent) * Affine2::rotation(layout.rotation) *
                           Affine2::scaling(layout.scale);
  return PlacedRect{local, parent.toScreen * toParent};
}

}  // namespace busline::ui
