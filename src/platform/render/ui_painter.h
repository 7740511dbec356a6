#pragma once
// The 2D layer: quads and texts drawn over the 3D scene, for the UI.
//
// Canvas space. Everything is given in canvas units: a 1280 x 720 reference
// screen scaled evenly to fit the framebuffer, with the spare length of the
// longer side added to the canvas (a 1280 x 800 window gives a 1280 x 800
// canvas, 2560 x 1440 pixels give 1280 x 720 at scale 2). The origin is the
// bottom left corner, x runs right and y runs up, so a positive rotation turns
// anticlockwise on screen. canvas().size is the whole screen in these units:
// anchor against it, not against 1280 x 720.
//
// Order. Quads and texts are drawn in the order they are given, after the 3D
// scene and lens flares of the frame; later ones cover earlier ones.
// Consecutive items with the same texture, blend and clip share a draw call.
//
// Getting one. A module's subsystem that also derives from OverlayDrawer
// (overlay_drawer.h) is handed the painter once a frame by the render system,
// after the 3D scene. Tests may also use a Renderer directly: it is a painter.
//
// Usage, once per frame between Renderer::beginFrame and Renderer::endFrame:
//
//   UiQuad ring;
//   ring.rect = {560, 280, 160, 160};         // x, y of the bottom left, width, height
//   ring.texture = painter.texture("ring");   // built-in ring picture
//   ring.colour = {1, 0.8f, 0, 1};
//   ring.fill = FillMode::Radial;             // a countdown ring
//   ring.fillAmount = 0.75f;                  // clamped to 0..1
//   ring.fillOrigin = FillOrigin::Top;
//   painter.drawQuad(ring);
//
//   UiText label;
//   label.text = "Level 3";
//   label.rect = {0, 600, 1280, 80};
//   label.fontSize = 48;                      // canvas units (≈ pixels at 720p)
//   label.align = TextAlign::Center;
//   label.outlineWidth = 2;
//   painter.drawText(label);
//
// Texts are rendered with DejaVu Sans at their size on screen (so they stay
// sharp at any window size) and kept in a cache by string, size and outline;
// a cached text costs no rendering. Pointer positions from SDL (window
// points, y down) convert to canvas units with windowPointToCanvas.

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_types.h"

namespace busline::render {

inline constexpr glm::vec2 kReferenceCanvasSize{1280.0f, 720.0f};

struct CanvasScale {
  float scale = 1.0f;                     // framebuffer pixels per canvas unit
  glm::vec2 size = kReferenceCanvasSize;  // the whole screen in canvas units
};

// The canvas for a framebuffer (or window) of that many pixels (or points).
CanvasScale canvasScaleFor(glm::ivec2 screenSize);

// A point in window coordinates (SDL mouse events: points from the top left)
// to canvas units (from the bottom left). `windowSize` in the same points.
glm::vec2 windowPointToCanvas(glm::vec2 windowPoint, glm::ivec2 windowSize);

// A normalised point (SDL touch events: 0..1 from the top left) to canvas units.
glm::vec2 normalisedPointToCanvas(glm::vec2 normalised, glm::ivec2 windowSize);

enum class FillMode { None, Horizontal, Vertical, Radial };

// Where filling starts. Horizontal fills use Left or Right, vertical fills
// Bottom or Top, radial fills any of the four (the ray from the centre
// towards that edge).
enum class FillOrigin { Bottom, Right, Top, Left };

enum class Blend { Alpha, Additive };

struct UiQuad {
  glm::vec4 rect{0.0f, 0.0f, 100.0f, 100.0f};  // x, y (bottom left, before rotation), width, height
  glm::vec2 pivot{0.5f, 0.5f};  // turning point as a fraction of the rect from its bottom left
  float rotation = 0.0f;        // degrees about the pivot, positive anticlockwise
  glm::vec4 colour{1.0f};       // multiplies the texture
  TextureId texture = 0;        // 0: a plain coloured quad
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // part of the picture: u0, v0, u1, v1 with v0 the bottom
  FillMode fill = FillMode::None;
  float fillAmount = 1.0f;  // clamped to 0..1; 0 draws nothing
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;  // radial only
  Blend blend = Blend::Alpha;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct UiText {
  std::string text;  // UTF-8; "\n" breaks lines
  glm::vec4 rect{0.0f, 0.0f, 400.0f, 60.0f};  // the box the text is aligned in
  glm::vec2 pivot{0.5f, 0.5f};
  float rotation = 0.0f;
  float fontSize = 24.0f;  // canvas units
  glm::vec4 colour{1.0f};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;  // break lines longer than the rect's width at spaces
  float outlineWidth = 0.0f;  // canvas units; 0 for none
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
};

class UiPainter {
 public:
  virtual ~UiPainter() = default;

  // The canvas of the frame being drawn.
  virtual CanvasScale canvas() const = 0;

  // A picture by name: a built-in one (see procedural_textures.h: "white",
  // "ring", "circle", "glow", ...) or a file under the textures folder
  // ("ui/button" loads ui/button.png). 0 when there is no such picture (the
  // problem is logged once); a quad with texture 0 draws plain colour.
  virtual TextureId texture(std::string_view name) = 0;

  virtual void drawQuad(const UiQuad& quad) = 0;
  virtual void drawText(const UiText& text) = 0;

  // Width and height in canvas units that `text` takes at `fontSize`, lines
  // broken at `wrapWidth` canvas units (0: only at "\n").
  virtual glm::vec2 measureText(std::string_view text, float fontSize, float wrapWidth = 0.0f) = 0;

  // Items drawn until the matching pop are cut to this canvas rectangle
  // (x, y, width, height), intersected with any enclosing clip: for scroll views.
  virtual void pushClip(glm::vec4 rect) = 0;
  virtual void popClip() = 0;
};

}  // namespace busline::render
