#include "platform/ui/scroll_math.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace busline::ui {
namespace {

// Along one axis the content's lower edge sits at viewMin - n * hidden for n in 0..1, where
// hidden is how much longer the content is than the viewport (negative when shorter).
float clampAxis(float viewMin, float hidden, float contentMin) {
  const float a = viewMin;
  const float b = viewMin - hidden;
  return std::clamp(contentMin, std::min(a, b), std::max(a, b));
}

float normalizedAxis(float viewMin, float hidden, float contentMin) {
  if (std::abs(hidden) < 1e-4f) return 0.0f;  // content fits exactly: nothing to scroll
  return std::clamp((viewMin - contentMin) / hidden, 0.0f, 1.0f);
}

}  // namespace

Vec2 clampContentMin(const Rect& viewport, Vec2 contentSize, Vec2 contentMin) {
  const Vec2 hidden = contentSize - viewport.size();
  return {clampAxis(viewport.min.x, hidden.x, contentMin.x), clampAxis(viewport.min.y, hidden.y, contentMin.y)};
}

Vec2 normalizedScroll(const Rect& viewport, Vec2 contentSize, Vec2 contentMin) {
  const Vec2 hidden = contentSize - viewport.size();
  return {normalizedAxis(viewport.min.x, hidden.x, contentMin.x),
          normalizedAxis(viewport.min.y, hidden.y, contentMin.y)};
}

Vec2 contentMinFor(const Rect& viewport, Vec2 contentSize, Vec2 normalized) {
  const Vec2 n = glm::clamp(normalized, Vec2{0.0f}, Vec2{1.0f});
  return viewport.min - n * (contentSize - viewport.size());
}

}  // namespace busline::ui
