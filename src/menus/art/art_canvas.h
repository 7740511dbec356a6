#pragma once
// A small software painter for the menu pictures: filled shapes, gradients
// and glows on an RGBA picture, drawn at a multiple of the final size and
// averaged down so that every edge comes out smooth.
//
// Coordinates are pixels of the final picture, x right, y down from the top
// left; colours are straight (not premultiplied) RGBA in 0..1.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace busline::art {

using Colour = glm::vec4;
using Point = glm::vec2;

Colour rgb(int hex, float alpha = 1.0f);  // 0xRRGGBB
Colour mix(Colour a, Colour b, float t);

class Canvas {
 public:
  Canvas(int width, int height, int supersample = 3);

  int width() const { return width_; }
  int height() const { return height_; }
  int supersample() const { return ss_; }

  void clear(Colour colour);
  // Fills the box x0..x1, y0..y1 from `top` at y0 to `bottom` at y1.
  void verticalGradient(float x0, float y0, float x1, float y1, Colour top, Colour bottom);
  void rect(float x0, float y0, float x1, float y1, Colour colour);
  void roundedRect(float x0, float y0, float x1, float y1, float radius, Colour colour);
  // The same, shaded from `top` at y0 to `bottom` at y1.
  void roundedRect(float x0, float y0, float x1, float y1, float radius, Colour top, Colour bottom);
  void circle(Point centre, float radius, Colour colour);
  void ring(Point centre, float outer, float inner, Colour colour);
  void ellipse(Point centre, Point radii, Colour colour);
  // Any simple or self-touching polygon (even-odd rule).
  void polygon(const std::vector<Point>& corners, Colour colour);
  // A thick segment with round ends.
  void line(Point a, Point b, float width, Colour colour);
  // A soft radial light: full `colour` at the centre fading to nothing at `radius`.
  void glow(Point centre, float radius, Colour colour);

  // Until clearClip, only what falls inside this disc is painted.
  void clipToDisc(Point centre, float radius);
  void clearClip() { clipRadius_ = -1.0f; }

  // Blends `colour` at coverage `alpha` (0..1) into the supersampled pixel (sx, sy).
  void blendSample(int sx, int sy, Colour colour, float alpha);

  // The finished picture, RGBA8, rows top to bottom.
  std::vector<std::uint8_t> finish() const;

 private:
  // Visits every supersampled pixel centre inside the box, in final-picture units.
  void forEachSample(float x0, float y0, float x1, float y1, const std::function<void(int, int, Point)>& visit);

  int width_;
  int height_;
  int ss_;
  std::vector<Colour> samples_;  // (width * ss) x (height * ss)
  Point clipCentre_{0.0f};
  float clipRadius_ = -1.0f;  // negative: no clip
};

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error);

}  // namespace busline::art
