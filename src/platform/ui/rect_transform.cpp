/*
 * Gives scenes and code access to an element's layout and answers where it lies. The anchored
 * position has no field of its own: it is read from and written to the object's local position.
 * The rectangle and its screen points are worked out afresh on each call against the current
 * screen.
 */
#include "platform/ui/rect_transform.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/ui_layout.h"

namespace busline {

void RectTransform::describe(ClassBuilder<RectTransform>& c) {
  c.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .property<Vec2>("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
}

Vec2 RectTransform::anchoredPosition() const { return Vec2{gameObject().localPosition()}; }

void RectTransform::setAnchoredPosition(Vec2 position) {
  // z is carried over, since only x and y hold the offset from the anchor point.
  gameObject().setLocalPosition({position, gameObject().localPosition().z});
}

ui::Rect RectTransform::rect() const { return ui::placeElement(gameObject(), ui::currentScreen()).local; }

ui::Quad RectTransform::screenCorners() const {
  return ui::placeElement(gameObject(), ui::currentScreen()).screenCorners();
}

Vec2 RectTransform::screenCenter() const {
  return ui::placeElement(gameObject(), ui::currentScreen()).screenCenter();
}

}  // namespace busline
