#pragma once
// RectTransform: the rectangle of a UI element inside its parent's (see rect_layout.h for
// what anchors, pivot and size mean).
//
// The element's place is also its object's transform, so that code and animations that move,
// turn or scale the object move the element: the local position's x and y are the pivot's
// offset from the anchor point (anchoredPosition), the local turn about z turns it (positive
// anticlockwise on screen), and the local scale's x and y scale it. An object under a canvas
// with no RectTransform fills its parent.
//
// Scene fields: anchorMin, anchorMax, pivot, sizeDelta ([x, y]), anchoredPosition (the
// object's position as [x, y]).

#include "platform/component.h"
#include "platform/ui/rect_layout.h"

namespace busline {

template <class T>
class ClassBuilder;

class RectTransform : public Component {
 public:
  static void describe(ClassBuilder<RectTransform>& c);

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100.0f};

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  // The rectangle in the element's own space (canvas units, the pivot at the origin).
  ui::Rect rect() const;
  // The corners on screen, in screen points from the bottom left: bottom left, bottom right,
  // top right, top left.
  ui::Quad screenCorners() const;
  Vec2 screenCenter() const;
};

}  // namespace busline
