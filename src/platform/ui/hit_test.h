#pragma once
// Which UI element a point lands on. Elements are drawn in hierarchy order, parents before
// children and earlier siblings before later ones, so the last drawn element under the point
// is the one the player sees and touches. Only raycast targets can be hit; an element inside
// a mask (a scroll view's viewport) can only be hit inside the mask.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/ui/rect_layout.h"

namespace busline::ui {

// Names one element for the UI's own bookkeeping; 0 names none.
using ElementId = std::uint64_t;
inline constexpr ElementId kNoElement = 0;

struct HitShape {
  ElementId id = kNoElement;
  PlacedRect rect;
  std::optional<Rect> clip;  // screen points; the intersection of the enclosing masks
  bool raycastTarget = true;
};

// `shapes` in draw order; the point in screen points. kNoElement when nothing is hit.
ElementId topmostHit(std::span<const HitShape> shapes, Vec2 screenPoint);

}  // namespace busline::ui
