/*
 * Draws a text in the glow colour on a dark panel, using the alpha of glyphs rendered by TextCache
 * as coverage. Empty glyphs give the bare panel.
 */
#include "platform/render/sign_picture.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace busline::render {
namespace {

constexpr int kWidth = 512, kHeight = 96;
constexpr glm::u8vec4 kPanel{18, 18, 20, 255};
constexpr glm::u8vec4 kGlow{255, 178, 26, 255};

}  // namespace

Image signPicture(TextCache& texts, std::string_view text) {
  Image sign(kWidth, kHeight, kPanel);
  Image glyphs;
  // Takes the first size whose width is at most 488, leaving 12 pixels each side. A text still
  // wider at 20 is cut at both edges by the bounds check below.
  for (int size = 72; size >= 20; size -= 4) {
    glyphs = texts.renderImage(text, size);
    if (glyphs.empty() || glyphs.width <= kWidth - 24) break;
  }
  if (glyphs.empty()) return sign;
  const int left = (kWidth - glyphs.width) / 2, top = (kHeight - glyphs.height) / 2;
  for (int y = 0; y < glyphs.height; ++y)
    for (int x = 0; x < glyphs.width; ++x) {
      // Rows bottom up: a box's faces take a picture's first row at their foot.
      const int sx = left + x, sy = kHeight - 1 - (top + y);
      if (sx < 0 || sy < 0 || sx >= kWidth || sy >= kHeight) continue;
      const float cover = glyphs.pixel(x, y).a / 255.0f;
      if (cover <= 0.0f) continue;
      // Alpha 51 is a cover of 0.2, so red becomes 18 + 0.2 * 237 = 65.4, stored as 65.
      const glm::vec4 mixed = glm::mix(glm::vec4(kPanel), glm::vec4(kGlow), cover);
      sign.setPixel(sx, sy, glm::u8vec4(mixed));
    }
  return sign;
}

}  // namespace busline::render
