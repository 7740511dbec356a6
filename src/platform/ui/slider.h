#pragma once
// Slider: a value between minValue and maxValue, shown by stretching fillRect from the min
// end and moving handleRect along the slider; a finger pressed or dragged on it sets the
// value from where it is along the slider's own rectangle. A loading bar is a slider from 0
// to 100 that is not interactable.
//
// Scene fields: those of Selectable, minValue, maxValue, wholeNumbers, value (kept within
// the range), direction ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"),
// fillRect, handleRect (objects with a RectTransform, children of the slider or of an area
// inside it), onValueChanged (called when the value changes).

#include "platform/event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider_math.h"

namespace busline {

class Slider : public Selectable {
 public:
  static void describe(ClassBuilder<Slider>& c);

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  ui::SliderDirection direction = ui::SliderDirection::LeftToRight;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  Event onValueChanged;

  float value() const { return value_; }
  void setValue(float value);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const { return ui::sliderNormalized(range(), value_); }
  void setNormalizedValue(float normalized) { setValue(ui::sliderValueAt(range(), normalized)); }

  void awake() override;
  [[nodiscard]] bool takesDrags() const override { return true; }
  void handlePointerDown(const PointerData& pointer) override { follow(pointer); }
  void handleDrag(const PointerData& pointer) override { follow(pointer); }

 private:
  ui::SliderRange range() const { return {minValue, maxValue, wholeNumbers}; }
  void follow(const PointerData& pointer);
  void showValue() const;

  float value_ = 0.0f;
  bool awoken_ = false;
};

}  // namespace busline
