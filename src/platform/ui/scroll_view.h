#pragma once
// ScrollView: a viewport through which a larger content element is dragged. The viewport
// (the scroll view's own object unless `viewport` names another) clips what is drawn and
// touched inside it. Dragging moves the content with the finger along the allowed
// directions, never further than until an edge of the content meets the viewport's edge;
// a button inside it that the finger drags past a few points is not clicked. There is no
// flick: the content stops when the finger lifts.
//
// The content should be a child of the viewport, not turned or scaled. Its position can be
// set directly (its RectTransform's anchoredPosition) or through normalizedPosition: 0 shows
// the left or bottom end, 1 the right or top end.
//
// Scene fields: content, viewport, horizontal, vertical, normalizedPosition,
// horizontalNormalizedPosition, verticalNormalizedPosition.

#include "platform/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_layout.h"

namespace busline {

template <class T>
class ClassBuilder;

class ScrollView : public Component, public PointerHandler {
 public:
  static void describe(ClassBuilder<ScrollView>& c);

  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool horizontal = true;
  bool vertical = true;

  GameObject& viewportObject() const;

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

  [[nodiscard]] bool takesDrags() const override { return true; }
  void handleBeginDrag(const PointerData& pointer) override;
  void handleDrag(const PointerData& pointer) override;

 private:
  struct Placement {
    ui::PlacedRect viewport;
    Vec2 contentMin{0.0f};   // the content's lower corner, in the viewport's own space
    Vec2 contentSize{0.0f};
  };
  bool place(Placement& out) const;
  // Moves the content so its lower corner lies at `wanted` (viewport space), within bounds.
  void moveContentMinTo(const Placement& p, Vec2 wanted);

  Vec2 dragStartPointer_{0.0f};  // viewport space
  Vec2 dragStartContentMin_{0.0f};
};

}  // namespace busline
