/*
 * Works out how many window pixels one canvas unit covers. Each mode yields a raw scale, which is
 * raised to a small positive minimum before UiScreen divides by it to get canvas sizes.
 */
#include "platform/ui/canvas_scaling.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace busline::ui {
namespace {

// Below this a canvas would be too small to lay out; also guards against a zero-sized window.
constexpr float kSmallestScale = 1e-3f;

Vec2 fitScales(const CanvasScaling& s, Vec2 pixels) { return pixels / s.referenceResolution; }

float matchedScale(const CanvasScaling& s, Vec2 pixels) {
  const Vec2 fit = fitScales(s, pixels);
  // The logarithms below need positive input.
  if (fit.x <= 0.0f || fit.y <= 0.0f) return kSmallestScale;
  const float match = std::clamp(s.matchWidthOrHeight, 0.0f, 1.0f);
  // Averaging logarithms blends by ratio: fits of 2 and 0.5 at match 0.5 give 1 and -1, mean 0, so
  // scale 1.
  return std::exp2(std::lerp(std::log2(fit.x), std::log2(fit.y), match));
}

float unclampedScale(const CanvasScaling& s, Vec2 pixels) {
  switch (s.mode) {
    case ScaleMode::Expand: return std::min(fitScales(s, pixels).x, fitScales(s, pixels).y);
    case ScaleMode::MatchWidthOrHeight: return matchedScale(s, pixels);
    case ScaleMode::ConstantPixelSize: return s.constantScale;
  }
  return 1.0f;
}

}  // namespace

float pixelsPerCanvasUnit(const CanvasScaling& scaling, Vec2 pixels) {
  return std::max(unclampedScale(scaling, pixels), kSmallestScale);
}

// Relies on pixels_ being declared before pixelsPerPoint_, whose scale uses the clamped size:
// 2560x1440 gives 2.
UiScreen::UiScreen(Vec2 pixels)
    : pixels_(glm::max(pixels, Vec2{1.0f})), pixelsPerPoint_(pixelsPerCanvasUnit(CanvasScaling{}, pixels_)) {}

float UiScreen::pointsPerCanvasUnit(const CanvasScaling& scaling) const {
  return pixelsPerCanvasUnit(scaling, pixels_) / pixelsPerPoint_;
}

Vec2 UiScreen::canvasSize(const CanvasScaling& scaling) const {
  return pixels_ / pixelsPerCanvasUnit(scaling, pixels_);
}

}  // namespace busline::ui
