#include "platform/ui/canvas_scaling.h"

#include <algorithm>
#include <cmath>

namespace busline::ui {
namespace {

// Below this a canvas would be too small to lay out; also guards against a zero-sized window.
constexpr float kSmallestScale = 1e-3f;

float blendedScale(const CanvasScaling& s, Vec2 screenPixels) {
  const float widthScale = screenPixels.x / s.referenceResolution.x;
  const float heightScale = screenPixels.y / s.referenceResolution.y;
  if (widthScale <= 0.0f || heightScale <= 0.0f) return kSmallestScale;
  const float match = std::clamp(s.matchWidthOrHeight, 0.0f, 1.0f);
  const float logScale = std::lerp(std::log2(widthScale), std::log2(heightScale), match);
  return std::exp2(logScale);
}

}  // namespace

float canvasScale(const CanvasScaling& scaling, Vec2 screenPixels) {
  const float scale = scaling.mode == ScaleMode::ConstantPixelSize ? scaling.constantScale
                                                                    : blendedScale(scaling, screenPixels);
  return std::max(scale, kSmallestScale);
}

ScreenMapping::ScreenMapping(const CanvasScaling& scaling, Vec2 screenPixels)
    : scale_(canvasScale(scaling, screenPixels)), screenPixels_(screenPixels) {}

}  // namespace busline::ui
