#pragma once
// Plain 2D geometry for the UI: points, axis-aligned rectangles and the affine maps that
// carry an element's own space into its parent's. Canvas and screen points have x to the
// right and y up (origin at the bottom left), so a positive angle turns anticlockwise.

#include <array>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace busline::ui {

using Vec2 = glm::vec2;

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  [[nodiscard]] Vec2 size() const { return max - min; }
  [[nodiscard]] Vec2 center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so a tap on the border of a button still hits it.
  [[nodiscard]] bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  [[nodiscard]] Rect intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// p' = origin + linear * p. Composition reads right to left: (a * b)(p) = a(b(p)).
struct Affine2 {
  glm::mat2 linear{1.0f};
  Vec2 origin{0.0f};

  [[nodiscard]] Vec2 apply(Vec2 p) const { return origin + linear * p; }
  [[nodiscard]] Affine2 inverse() const;
  [[nodiscard]] Affine2 operator*(const Affine2& inner) const;

  static Affine2 translation(Vec2 offset);
  static Affine2 rotation(float degreesAnticlockwise);
  static Affine2 scaling(Vec2 factors);
};

// Corners in the order bottom-left, bottom-right, top-right, top-left.
using Quad = std::array<Vec2, 4>;

}  // namespace busline::ui
