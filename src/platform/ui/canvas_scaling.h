#pragma once
// How a canvas laid out for the 1280x720 reference screen fits a real screen.
//
// Screen points are pixels of the drawable area with the origin at the bottom left and y up;
// canvas points are canvas units with the same orientation. One canvas unit covers `scale`
// screen pixels, so screen = canvas * scale and the canvas spans screen / scale units.

#include "platform/ui/ui_geometry.h"

namespace busline::ui {

enum class ScaleMode {
  ConstantPixelSize,   // one canvas unit is `constantScale` pixels on every screen
  ScaleWithScreenSize  // the reference resolution is stretched to the screen, see below
};

struct CanvasScaling {
  ScaleMode mode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280.0f, 720.0f};
  // 0 fits the reference width to the screen, 1 the height; values between blend the two
  // scales geometrically, so a screen twice as wide and half as high keeps the scale at 0.5.
  float matchWidthOrHeight = 0.5f;
  float constantScale = 1.0f;
};

// Screen pixels per canvas unit for a screen of `screenPixels` (width, height).
float canvasScale(const CanvasScaling& scaling, Vec2 screenPixels);

class ScreenMapping {
 public:
  ScreenMapping() = default;
  ScreenMapping(const CanvasScaling& scaling, Vec2 screenPixels);

  [[nodiscard]] float scale() const { return scale_; }
  [[nodiscard]] Vec2 screenSize() const { return screenPixels_; }
  [[nodiscard]] Vec2 canvasSize() const { return screenPixels_ / scale_; }
  [[nodiscard]] Vec2 toCanvas(Vec2 screenPoint) const { return screenPoint / scale_; }
  [[nodiscard]] Vec2 toScreen(Vec2 canvasPoint) const { return canvasPoint * scale_; }

 private:
  float scale_ = 1.0f;
  Vec2 screenPixels_{1280.0f, 720.0f};
};

}  // namespace busline::ui
