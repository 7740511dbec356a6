/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Presses,
 * drags and both value properties end in setValue, which clamps, redraws and then reports a
 * change. Before awake it only stores the value. The range and direction are plain fields, so
 * altering them later takes effect on the value and the picture at the next setValue.
 */
#include "platform/ui/slider.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace busline {
namespace {

bool isVertical(ui::SliderDirection d) {
  return d == ui::SliderDirection::BottomToTop || d == ui::SliderDirection::TopToBottom;
}
bool isReversed(ui::SliderDirection d) {
  return d == ui::SliderDirection::RightToLeft || d == ui::SliderDirection::TopToBottom;
}

}  // namespace

void Slider::describe(ClassBuilder<Slider>& c) {
  c.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .enumField("direction", &Slider::direction,
                 {{"LeftToRight", static_cast<int>(ui::SliderDirection::LeftToRight)},
                  {"RightToLeft", static_cast<int>(ui::SliderDirection::RightToLeft)},
                  {"BottomToTop", static_cast<int>(ui::SliderDirection::BottomToTop)},
                  {"TopToBottom", static_cast<int>(ui::SliderDirection::TopToBottom)}})
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .property<float>("value", &Slider::value, &Slider::setValue)
      .property<float>("normalizedValue", &Slider::normalizedValue, &Slider::setNormalizedValue);
}

// Brings the stored value into the range without calling onValueChanged, so loading a scene does
// not count as a change.
void Slider::awake() {
  awoken_ = true;
  value_ = ui::clampSliderValue(range(), value_);
  showValue();
}

void Slider::setValue(float value) {
  if (!awoken_) {
    value_ = value;  // a scene file may give the value before the range: kept to it at awake
    return;
  }
  const float kept = ui::clampSliderValue(range(), value);
  // Compared after clamping, so a finger dragged on past the end, or within one whole-number step,
  // calls nothing.
  const bool changed = kept != value_;
  value_ = kept;
  showValue();
  // Comes last, so that a listener reading the value or setting it again finds the value and the
  // picture already up to date.
  if (changed) onValueChanged.invoke();
}

void Slider::follow(const PointerData& pointer) {
  if (!reacts()) return;
  const ui::PlacedRect placed = ui::placeElement(gameObject(), ui::currentScreen());
  setNormalizedValue(ui::sliderNormalizedAt(direction, placed.local, placed.toLocal(pointer.position)));
}

// The fill spans from the min end to the value, the handle sits at the value.
void Slider::showValue() const {
  const float n = normalizedValue();
  const int axis = isVertical(direction) ? 1 : 0;
  // At n = 0.3 the fill spans 0..0.3 of its parent, or 0.7..1 when reversed, so it grows from the
  // min end either way.
  const float from = isReversed(direction) ? 1.0f - n : 0.0f;
  const float to = isReversed(direction) ? 1.0f : n;
  if (GameObject* fill = fillRect.get()) {
    if (auto* rt = fill->getComponent<RectTransform>()) {
      rt->anchorMin = Vec2{0.0f};
      rt->anchorMax = Vec2{1.0f};
      rt->anchorMin[axis] = from;
      rt->anchorMax[axis] = to;
    }
  }
  if (GameObject* handle = handleRect.get()) {
    if (auto* rt = handle->getComponent<RectTransform>()) {
      const float at = isReversed(direction) ? 1.0f - n : n;
      rt->anchorMin = Vec2{0.0f};
      rt->anchorMax = Vec2{1.0f};
      // Both anchors meet at one point along the slider, so the handle's length there is its
      // sizeDelta alone; across the slider it stretches with its parent.
      rt->anchorMin[axis] = at;
      rt->anchorMax[axis] = at;
    }
  }
}

}  // namespace busline
