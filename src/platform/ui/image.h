#pragma once
// Image: a coloured rectangle or a picture, optionally filled part way: horizontally,
// vertically or radially (a ring that fills clockwise from the top, say).
//
// Scene fields: color, raycastTarget, sprite (a picture name: built-in such as "ring" or
// "circle", or a file under the textures folder; empty for plain colour), fillMethod ("None",
// "Horizontal", "Vertical", "Radial"), fillOrigin ("Bottom", "Right", "Top", "Left"),
// fillClockwise, fillAmount (0..1, clamped when set).

#include <string>

#include "platform/ui/graphic.h"

namespace busline {

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Graphic {
 public:
  static void describe(ClassBuilder<Image>& c);

  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1, so repeated additions stop at exactly 1.
  void setFillAmount(float amount);

  // A picture shown instead of `sprite` by a control's pressed or disabled look ("" for none).
  void setLookSprite(std::string picture) { lookSprite_ = std::move(picture); }
  const std::string& drawnSprite() const { return lookSprite_.empty() ? sprite : lookSprite_; }

  void paint(render::UiPainter& painter, const ui::PlacedRect& placed) const override;

 private:
  float fillAmount_ = 1.0f;
  std::string lookSprite_;
};

}  // namespace busline
