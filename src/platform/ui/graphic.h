#pragma once
// Graphic: what a UI element draws (Image, Text). Only graphics can be touched, and only
// those that are raycast targets; an element is drawn and touchable while the graphic is
// enabled and its object shown. A bare Graphic draws nothing: an invisible touch area.
//
// Scene fields: color ([r, g, b, a] or "#rrggbb"), raycastTarget.

#include "platform/component.h"
#include "platform/ui/rect_layout.h"

namespace busline {

namespace render {
class UiPainter;
}

template <class T>
class ClassBuilder;

class Graphic : public Component {
 public:
  static void describe(ClassBuilder<Graphic>& c);

  Color color{1.0f};
  bool raycastTarget = true;

  // The colour as drawn: `color` times the tint of a control's pressed or disabled look.
  Color drawnColor() const { return color * lookTint_; }
  void setLookTint(Color tint) { lookTint_ = tint; }

  virtual void paint(render::UiPainter& /*painter*/, const ui::PlacedRect& /*placed*/) const {}

 private:
  Color lookTint_{1.0f};
};

}  // namespace busline
