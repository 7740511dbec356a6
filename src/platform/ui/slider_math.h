#pragma once
// A slider's value within its range and where along the track that value sits.

#include "platform/ui/ui_geometry.h"

namespace busline::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

struct SliderRange {
  float min = 0.0f;
  float max = 1.0f;
  bool wholeNumbers = false;  // values snap to whole numbers (a level picker, a count)
};

// The value kept within min..max (either way round), rounded when whole numbers are asked for.
float clampSliderValue(const SliderRange& range, float value);
// 0 at min, 1 at max; 0 when the range is empty.
float sliderNormalized(const SliderRange& range, float value);
float sliderValueAt(const SliderRange& range, float normalized);
// Where a point, in the track's own space, falls along the track: 0..1 from the min end.
float sliderNormalizedAt(SliderDirection direction, const Rect& track, Vec2 localPoint);

}  // namespace busline::ui
