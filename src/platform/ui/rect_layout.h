#pragma once
// Where a UI element's rectangle lies, from its anchors, pivot, size and position inside its
// parent's rectangle. Lengths are canvas units, the units a canvas lays its elements out in
// (see canvas_scaling.h); the placed rectangle maps them on to screen points.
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
// origin, canvas units), and the map from that space to screen points.
struct PlacedRect {
  Rect local;
  Affine2 toScreen;

  [[nodiscard]] Quad screenCorners() const;
  [[nodiscard]] Vec2 screenCenter() const { return toScreen.apply(local.center()); }
  [[nodiscard]] bool containsScreenPoint(Vec2 screenPoint) const;
  [[nodiscard]] Vec2 toLocal(Vec2 screenPoint) const { return toScreen.inverse().apply(screenPoint); }
  // The smallest axis-aligned screen rectangle holding the element (for clipping by masks).
  [[nodiscard]] Rect screenBounds() const;
};

// A placed rectangle as the renderer's 2D layer takes it: an upright box on screen, turned
// about a pivot. Skew from non-uniform scale under a rotated parent is dropped.
struct ScreenBox {
  Rect rect;            // screen points, before the turn
  Vec2 pivot{0.5f};     // fractions of the box
  float rotation = 0;   // degrees, anticlockwise
  Vec2 scale{1.0f};     // screen points per local unit along the element's own axes
};
ScreenBox screenBoxOf(const PlacedRect& placed);

// The rectangle of a canvas itself: its whole area, origin at the bottom left, drawn at
// `screenPerCanvasUnit` screen points per canvas unit.
PlacedRect canvasRect(Vec2 canvasSize, float screenPerCanvasUnit = 1.0f);

PlacedRect placeRect(const RectLayout& layout, const PlacedRect& parent);

}  // namespace busline::ui
