#pragma once
// Text: a string drawn in DejaVu Sans inside the element's rectangle.
//
// Scene fields: text, fontSize (canvas units, about pixels at 720p), color, alignment
// ("UpperLeft" ... "MiddleCenter" ... "LowerRight"), wrap, outlineWidth (canvas units, 0 for
// none), outlineColor, raycastTarget (false unless set: a label lets touches through to the
// button under it).

#include <string>

#include "platform/ui/graphic.h"

namespace busline {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  static void describe(ClassBuilder<Text>& c);

  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float outlineWidth = 0.0f;
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

  void paint(render::UiPainter& painter, const ui::PlacedRect& placed) const override;
};

}  // namespace busline
