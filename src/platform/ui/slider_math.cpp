/*
 * Converts between a slider's value, its 0..1 fraction and a point on its track. Values are kept
 * in range by clampSliderValue, and sliderValueAt ends there too, so a fraction also snaps to
 * whole numbers.
 */
#include "platform/ui/slider_math.h"

#include <algorithm>
#include <cmath>

namespace busline::ui {

float clampSliderValue(const SliderRange& range, float value) {
  // NaN compares false with everything and would pass straight through the clamp.
  if (std::isnan(value)) value = range.min;
  const float low = std::min(range.min, range.max);
  const float high = std::max(range.min, range.max);
  const float clamped = std::clamp(value, low, high);
  // Rounding can step outside a fractional range, hence the second clamp: in 0..2.5, 2.5 rounds to
  // 3 and is brought back to 2.
  return range.wholeNumbers ? std::clamp(std::round(clamped), std::ceil(low), std::floor(high)) : clamped;
}

float sliderNormalized(const SliderRange& range, float value) {
  if (range.max == range.min) return 0.0f;
  // Holds for a range that runs downwards too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
  return std::clamp((value - range.min) / (range.max - range.min), 0.0f, 1.0f);
}

float sliderValueAt(const SliderRange& range, float normalized) {
  return clampSliderValue(range, std::lerp(range.min, range.max, std::clamp(normalized, 0.0f, 1.0f)));
}

float sliderNormalizedAt(SliderDirection direction, const Rect& track, Vec2 localPoint) {
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  const float length = track.size()[axis];
  if (length <= 0.0f) return 0.0f;
  const float t = std::clamp((localPoint[axis] - track.min[axis]) / length, 0.0f, 1.0f);
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  return reversed ? 1.0f - t : t;
}

}  // namespace busline::ui
