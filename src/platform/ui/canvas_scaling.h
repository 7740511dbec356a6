#pragma once
// How the UI fits the window.
//
// Screen points: the 1280x720 reference screen stretched evenly to the window, with the spare
// length of the longer side added (a 1280x800 window is 1280x800 points, 2560x1440 pixels are
// 1280x720 points). Origin at the bottom left, y up. These are the units of the renderer's 2D
// layer and of every position the UI hands to game code; the input's finger points are the
// same points counted from the top left.
//
// Canvas units: what a canvas lays its elements out in. By default a canvas matches the screen
// points; a canvas may instead fit its reference resolution by width or height, or keep a
// constant pixel size. Either way screen = canvas * pointsPerCanvasUnit.

#include "platform/ui/ui_geometry.h"

namespace busline::ui {

inline constexpr Vec2 kReferenceScreen{1280.0f, 720.0f};

enum class ScaleMode {
  Expand,              // the reference resolution fits inside the screen; the canvas gets the rest
  MatchWidthOrHeight,  // blends fitting the width and fitting the height, see matchWidthOrHeight
  ConstantPixelSize    // one canvas unit is `constantScale` pixels on every screen
};

struct CanvasScaling {
  ScaleMode mode = ScaleMode::Expand;
  Vec2 referenceResolution = kReferenceScreen;
  // 0 fits the reference width to the screen, 1 the height; values between blend the two
  // scales geometrically, so a screen twice as wide and half as high keeps the scale at 1.
  float matchWidthOrHeight = 0.0f;
  float constantScale = 1.0f;
};

// Window pixels per canvas unit for a window of `pixels` (width, height).
float pixelsPerCanvasUnit(const CanvasScaling& scaling, Vec2 pixels);

class UiScreen {
 public:
  explicit UiScreen(Vec2 pixels = kReferenceScreen);

  [[nodiscard]] Vec2 pixels() const { return pixels_; }
  [[nodiscard]] float pixelsPerPoint() const { return pixelsPerPoint_; }
  [[nodiscard]] Vec2 size() const { return pixels_ / pixelsPerPoint_; }

  [[nodiscard]] float pointsPerCanvasUnit(const CanvasScaling& scaling) const;
  [[nodiscard]] Vec2 canvasSize(const CanvasScaling& scaling) const;

  // Between screen points (from the bottom left) and the same points counted from the top left.
  [[nodiscard]] Vec2 fromTopLeft(Vec2 topLeftPoint) const { return {topLeftPoint.x, size().y - topLeftPoint.y}; }
  [[nodiscard]] Vec2 toTopLeft(Vec2 point) const { return {point.x, size().y - point.y}; }

 private:
  Vec2 pixels_;
  float pixelsPerPoint_;
};

}  // namespace busline::ui
