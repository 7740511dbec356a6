/*
 * Registers an image's scene fields and turns its state into a single quad for the painter.
 * paint() gathers the placed rectangle, the colour and picture now in force and the fill settings,
 * and translates the scene-side enums into the renderer's own. The fill amount changes only
 * through its setter, so paint() can pass it on without checking its range again.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/registry.h"
#include "platform/render/ui_painter.h"

namespace busline {
namespace {

render::FillMode renderFill(FillMethod method) {
  switch (method) {
    case FillMethod::None: return render::FillMode::None;
    case FillMethod::Horizontal: return render::FillMode::Horizontal;
    case FillMethod::Vertical: return render::FillMode::Vertical;
    case FillMethod::Radial: return render::FillMode::Radial;
  }
  // Reached only when the value matches no enumerator, for instance an integer cast to the enum;
  // it then counts as None.
  return render::FillMode::None;
}

render::FillOrigin renderOrigin(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return render::FillOrigin::Bottom;
    case FillOrigin::Right: return render::FillOrigin::Right;
    case FillOrigin::Top: return render::FillOrigin::Top;
    case FillOrigin::Left: return render::FillOrigin::Left;
  }
  return render::FillOrigin::Left;
}

}  // namespace

void Image::describe(ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite)
      .enumField("fillMethod", &Image::fillMethod,
                 {{"None", static_cast<int>(FillMethod::None)},
                  {"Horizontal", static_cast<int>(FillMethod::Horizontal)},
                  {"Vertical", static_cast<int>(FillMethod::Vertical)},
                  {"Radial", static_cast<int>(FillMethod::Radial)}})
      .enumField("fillOrigin", &Image::fillOrigin,
                 {{"Bottom", static_cast<int>(FillOrigin::Bottom)},
                  {"Right", static_cast<int>(FillOrigin::Right)},
                  {"Top", static_cast<int>(FillOrigin::Top)},
                  {"Left", static_cast<int>(FillOrigin::Left)}})
      .field("fillClockwise", &Image::fillClockwise)
      .property<float>("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

// NaN is tested first because every comparison with it is false, so std::clamp would let it
// through. 1.3 becomes 1 and -0.2 becomes 0.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::paint(render::UiPainter& painter, const ui::PlacedRect& placed) const {
  const ui::ScreenBox box = ui::screenBoxOf(placed);
  render::UiQuad quad;
  quad.rect = glm::vec4(box.rect.min, box.rect.size());
  quad.pivot = box.pivot;
  quad.rotation = box.rotation;
  quad.colour = drawnColor();
  // drawnSprite() puts a control's look picture before `sprite`; only when both are empty is the
  // texture 0, for plain colour.
  quad.texture = drawnSprite().empty() ? 0 : painter.texture(drawnSprite());
  quad.fill = renderFill(fillMethod);
  quad.fillAmount = fillAmount_;
  quad.fillOrigin = renderOrigin(fillOrigin);
  quad.fillClockwise = fillClockwise;
  painter.drawQuad(quad);
}

}  // namespace busline
