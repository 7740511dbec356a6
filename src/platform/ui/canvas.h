#pragma once
// Canvas: the root of a screen-space UI. Its elements are its object's descendants, drawn in
// hierarchy order over the 3D scene; canvases are drawn by sortingOrder (then in hierarchy
// order), and a later canvas lies on top of an earlier one for touches too. A canvas covers
// the whole screen whatever its own transform says. A Canvas below another canvas is just
// part of the outer one.
//
// Scene fields: sortingOrder, scaleMode ("Expand", "MatchWidthOrHeight",
// "ConstantPixelSize"), referenceResolution, matchWidthOrHeight, scaleFactor (pixels per
// canvas unit for ConstantPixelSize). See canvas_scaling.h.

#include "platform/component.h"
#include "platform/ui/canvas_scaling.h"

namespace busline {

template <class T>
class ClassBuilder;

class Canvas : public Component {
 public:
  static void describe(ClassBuilder<Canvas>& c);

  int sortingOrder = 0;
  ui::ScaleMode scaleMode = ui::ScaleMode::Expand;
  Vec2 referenceResolution = ui::kReferenceScreen;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;

  ui::CanvasScaling scaling() const;
};

}  // namespace busline
