#include "platform/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace busline::ui {

Rect Rect::intersection(const Rect& other) const {
  Rect r{glm::max(min, other.min), glm::min(max, other.max)};
  r.max = glm::max(r.max, r.min);  // disjoint rectangles give an empty one, never a negative size
  return r;
}

Affine2 Affine2::inverse() const {
  const glm::mat2 inv = glm::inverse(linear);
  return Affine2{inv, -(inv * origin)};
}

Affine2 Affine2::operator*(const Affine2& inner) const {
  return Affine2{linear * inner.linear, origin + linear * inner.origin};
}

Affine2 Affine2::translation(Vec2 offset) { return Affine2{glm::mat2{1.0f}, offset}; }

Affine2 Affine2::rotation(float degreesAnticlockwise) {
  const float r = glm::radians(degreesAnticlockwise);
  const float c = std::cos(r);
  const float s = std::sin(r);
  // glm is column-major: the first column is the image of the x axis.
  return Affine2{glm::mat2{c, s, -s, c}, Vec2{0.0f}};
}

Affine2 Affine2::scaling(Vec2 factors) {
  return Affine2{glm::mat2{factors.x, 0.0f, 0.0f, factors.y}, Vec2{0.0f}};
}

}  // namespace busline::ui
