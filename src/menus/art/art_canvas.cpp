/*
 * Paints shapes by testing sample points: a shape method works out its bounding box, forEachSample
 * walks the fine grid inside it, and blendSample lays the accepted samples over what is already
 * there. Order therefore matters, as later paint covers earlier paint. The clip disc is shared
 * state that affects every blended shape until it is lifted, though not clear. finish averages
 * each block of samples into one RGBA8 pixel, in the layout that writePng expects.
 */
#include "menus/art/art_canvas.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace busline::art {

// Bits above the low 24 are ignored, so opacity comes only from `alpha`. For example 0xff8a2a
// gives about 1.0, 0.54, 0.16.
Colour rgb(int hex, float alpha) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

Colour mix(Colour a, Colour b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// samples_ is sized from ss_, so ss_ must stay declared before it. Samples start transparent, and
// unpainted areas stay so.
Canvas::Canvas(int width, int height, int supersample)
    : width_(width), height_(height), ss_(std::max(1, supersample)),
      samples_(static_cast<size_t>(width * ss_) * static_cast<size_t>(height * ss_), Colour(0.0f)) {}

// Replaces colour and alpha outright instead of blending, and ignores the clip disc.
void Canvas::clear(Colour colour) { std::fill(samples_.begin(), samples_.end(), colour); }

void Canvas::clipToDisc(Point centre, float radius) {
  clipCentre_ = centre;
  clipRadius_ = radius;
}

void Canvas::blendSample(int sx, int sy, Colour colour, float alpha) {
  if (sx < 0 || sy < 0 || sx >= width_ * ss_ || sy >= height_ * ss_) return;
  if (clipRadius_ >= 0.0f) {
    // Converts the sample's centre to picture units: at 3 samples per pixel, sample 4 lies at 4.5
    // / 3 = 1.5.
    const Point p = (Point(static_cast<float>(sx), static_cast<float>(sy)) + 0.5f) / static_cast<float>(ss_) - clipCentre_;
    if (p.x * p.x + p.y * p.y > clipRadius_ * clipRadius_) return;
  }
  Colour& dst = samples_[static_cast<size_t>(sy) * static_cast<size_t>(width_ * ss_) + static_cast<size_t>(sx)];
  const float a = std::clamp(colour.a * alpha, 0.0f, 1.0f);
  const float outA = a + dst.a * (1.0f - a);
  // Two transparent layers would divide by zero below.
  if (outA <= 0.0f) return;
  // Source-over for straight alpha: white at 0.5 over opaque black gives mid grey at alpha 1,
  // while over nothing it stays white at alpha 0.5.
  const glm::vec3 rgbOut = (glm::vec3(colour) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
  dst = Colour(rgbOut, outA);
}

void Canvas::forEachSample(float x0, float y0, float x1, float y1,
                           const std::function<void(int, int, Point)>& visit) {
  const float s = static_cast<float>(ss_);
  // Rounding outward can include centres just outside the box: x0 = 0.6 at 3 samples per pixel
  // starts at sample 1, centred on 0.5. Shapes with exact edges must test the point themselves.
  const int sx0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) * s)));
  const int sy0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) * s)));
  const int sx1 = std::min(width_ * ss_, static_cast<int>(std::ceil(std::max(x0, x1) * s)));
  const int sy1 = std::min(height_ * ss_, static_cast<int>(std::ceil(std::max(y0, y1) * s)));
  for (int sy = sy0; sy < sy1; ++sy) {
    for (int sx = sx0; sx < sx1; ++sx) {
      visit(sx, sy, Point((static_cast<float>(sx) + 0.5f) / s, (static_cast<float>(sy) + 0.5f) / s));
    }
  }
}

void Canvas::verticalGradient(float x0, float y0, float x1, float y1, Colour top, Colour bottom) {
  const float span = std::max(1e-3f, y1 - y0);
  forEachSample(x0, y0, x1, y1, [&](int sx, int sy, Point p) {
    blendSample(sx, sy, mix(top, bottom, (p.y - y0) / span), 1.0f);
  });
}

void Canvas::rect(float x0, float y0, float x1, float y1, Colour colour) {
  forEachSample(x0, y0, x1, y1, [&](int sx, int sy, Point p) {
    // The right and bottom edges are excluded, so touching rectangles never blend the same sample
    // twice.
    if (p.x >= std::min(x0, x1) && p.x < std::max(x0, x1) && p.y >= std::min(y0, y1) && p.y < std::max(y0, y1)) {
      blendSample(sx, sy, colour, 1.0f);
    }
  });
}

void Canvas::roundedRect(float x0, float y0, float x1, float y1, float radius, Colour colour) {
  roundedRect(x0, y0, x1, y1, radius, colour, colour);
}

void Canvas::roundedRect(float x0, float y0, float x1, float y1, float radius, Colour top, Colour bottom) {
  // Capping the radius at half of each side keeps the clamp ranges below in order.
  const float r = std::min({radius, (x1 - x0) / 2.0f, (y1 - y0) / 2.0f});
  const float span = std::max(1e-3f, y1 - y0);
  forEachSample(x0, y0, x1, y1, [&](int sx, int sy, Point p) {
    // Measures from the nearest point of the box shrunk by r. With a corner at (0, 0) and r = 22,
    // sample (3, 3) is compared with (22, 22): 722 exceeds 484, so it is cut off.
    const float cx = std::clamp(p.x, x0 + r, x1 - r);
    const float cy = std::clamp(p.y, y0 + r, y1 - r);
    const float dx = p.x - cx;
    const float dy = p.y - cy;
    if (dx * dx + dy * dy <= r * r && p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1) {
      blendSample(sx, sy, mix(top, bottom, (p.y - y0) / span), 1.0f);
    }
  });
}

void Canvas::ellipse(Point centre, Point radii, Colour colour) {
  forEachSample(centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y,
                [&](int sx, int sy, Point p) {
                  const Point d = (p - centre) / radii;
                  if (d.x * d.x + d.y * d.y <= 1.0f) blendSample(sx, sy, colour, 1.0f);
                });
}

void Canvas::circle(Point centre, float radius, Colour colour) { ellipse(centre, Point(radius), colour); }

void Canvas::ring(Point centre, float outer, float inner, Colour colour) {
  forEachSample(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, [&](int sx, int sy, Point p) {
    const Point d = p - centre;
    const float distance2 = d.x * d.x + d.y * d.y;
    if (distance2 <= outer * outer && distance2 >= inner * inner) blendSample(sx, sy, colour, 1.0f);
  });
}

void Canvas::polygon(const std::vector<Point>& corners, Colour colour) {
  if (corners.size() < 3) return;
  Point lo = corners.front();
  Point hi = corners.front();
  for (const Point& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  forEachSample(lo.x, lo.y, hi.x, hi.y, [&](int sx, int sy, Point p) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point& a = corners[i];
      const Point& b = corners[j];
      // Each edge crossed to the right of the point flips `inside`. Comparing y on one side only
      // counts a shared corner once and skips level edges, which would divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    if (inside) blendSample(sx, sy, colour, 1.0f);
  });
}

void Canvas::line(Point a, Point b, float width, Colour colour) {
  const float r = width / 2.0f;
  const Point lo = glm::min(a, b) - Point(r);
  const Point hi = glm::max(a, b) + Point(r);
  const Point ab = b - a;
  // The lower limit lets a segment of no length paint a dot.
  const float length2 = std::max(1e-6f, ab.x * ab.x + ab.y * ab.y);
  forEachSample(lo.x, lo.y, hi.x, hi.y, [&](int sx, int sy, Point p) {
    // Clamping to the segment makes the round ends: from (0, 0) to (10, 0), point (13, 4) is
    // measured from the end, 5 away.
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f, 1.0f);
    const Point d = p - (a + ab * t);
    if (d.x * d.x + d.y * d.y <= r * r) blendSample(sx, sy, colour, 1.0f);
  });
}

void Canvas::glow(Point centre, float radius, Colour colour) {
  forEachSample(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
                [&](int sx, int sy, Point p) {
                  const Point d = p - centre;
                  const float t = 1.0f - std::sqrt(d.x * d.x + d.y * d.y) / radius;
                  // Squaring makes the light fall off quickly: halfway out only a quarter of the
                  // colour's alpha is left.
                  if (t > 0.0f) blendSample(sx, sy, colour, t * t);
                });
}

std::vector<std::uint8_t> Canvas::finish() const {
  std::vector<std::uint8_t> out(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  const float count = static_cast<float>(ss_ * ss_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      glm::vec3 premultiplied(0.0f);
      float alpha = 0.0f;
      for (int j = 0; j < ss_; ++j) {
        for (int i = 0; i < ss_; ++i) {
          const Colour& s = samples_[static_cast<size_t>(y * ss_ + j) * static_cast<size_t>(width_ * ss_) +
                                     static_cast<size_t>(x * ss_ + i)];
          // Weighting by alpha keeps empty samples from darkening edges: 3 opaque white samples
          // out of 9 give pure white at alpha 85.
          premultiplied += glm::vec3(s) * s.a;
          alpha += s.a;
        }
      }
      const glm::vec3 colour = alpha > 0.0f ? premultiplied / alpha : glm::vec3(0.0f);
      const float a = alpha / count;
      std::uint8_t* px = &out[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f));
      px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    }
  }
  return out;
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error) {
  stbi_write_png_compression_level = 9;
  // `rgba` must hold width * height * 4 bytes with no padding between rows. `error` may be null.
  if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    if (error) *error = path + ": the picture cannot be written";
    return false;
  }
  return true;
}

}  // namespace busline::art
