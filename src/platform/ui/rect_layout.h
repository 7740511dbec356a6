#pragma once
// Where a UI element's rectangle lies, from its anchors, pivot, size and position inside its
// parent's rectangle. All lengths are canvas units (the 1280x720 reference canvas, see
// canvas_scaling.h).
//
//   anchorMin, anchorMax  corners of the anchor box, as fractions of the parent's rectangle
//                         (0,0 bottom left, 1,1 top right). Equal anchors pin the element to a
//                         point; different anchors stretch it with the parent.
//   pivot                 the point of the element's own rectangle (fractions, 0,0 bottom left)
//                         that position, rotation and scale refer to.
//   anchoredPosition      the pivot's offset from the anchor point, the anchor box corner
//                         picked out by the pivot.
//   sizeDelta             the element's size minus the anchor box's size: with pinned anchors
//                         it is simply the size.
//   rotation              degrees about the pivot; positive turns anticlockwise on screen.
//   scale                 factors about the pivot; they shrink or grow the element and its
//                         children without changing the layout of the children.

#include "platform/ui/ui_geometry.h"

namespace busline::ui {

struct RectLayout {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};
  float rotation = 0.0f;
  Vec2 scale{1.0f};
};

// An element's rectangle as laid out: `local` in the element's own space (the pivot at the
// origin), and the map from that space to canvas units.
struct PlacedRect {
  Rect local;
  Affine2 toCanvas;

  [[nodiscard]] Quad canvasCorners() const;
  [[nodiscard]] Vec2 canvasCenter() const { return toCanvas.apply(local.center()); }
  [[nodiscard]] bool containsCanvasPoint(Vec2 canvasPoint) const;
  [[nodiscard]] Vec2 toLocal(Vec2 canvasPoint) const { return toCanvas.inverse().apply(canvasPoint); }
  // The smallest axis-aligned canvas rectangle holding the element (for clipping by masks).
  [[nodiscard]] Rect canvasBounds() const;
};

// The rectangle of a canvas itself: its whole area, origin at the bottom left.
PlacedRect canvasRect(Vec2 canvasSize);

PlacedRect placeRect(const RectLayout& layout, const PlacedRect& parent);

}  // namespace busline::ui
