/*
 * Exposes a canvas's settings to scene data and packs the scaling ones into the value the scaling
 * maths takes.
 */
#include "platform/ui/canvas.h"

#include "platform/registry.h"

namespace busline {

void Canvas::describe(ClassBuilder<Canvas>& c) {
  c.field("sortingOrder", &Canvas::sortingOrder)
      .enumField("scaleMode", &Canvas::scaleMode,
                 {{"Expand", static_cast<int>(ui::ScaleMode::Expand)},
                  {"MatchWidthOrHeight", static_cast<int>(ui::ScaleMode::MatchWidthOrHeight)},
                  {"ConstantPixelSize", static_cast<int>(ui::ScaleMode::ConstantPixelSize)}})
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("scaleFactor", &Canvas::scaleFactor);
}

ui::CanvasScaling Canvas::scaling() const {
  // Filled by position, so the order must follow CanvasScaling's members; the last two are both
  // floats, and swapping them would still compile.
  return ui::CanvasScaling{scaleMode, referenceResolution, matchWidthOrHeight, scaleFactor};
}

}  // namespace busline
