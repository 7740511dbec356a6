/*
 * Allocates and addresses a tightly packed RGBA8 buffer; reads outside the picture give
 * transparent black, and writes outside it are dropped.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cstddef>

namespace busline::render {

// Negative sizes stay in width and height, so empty() reports them, while the buffer and the fill
// treat them as zero.
Image::Image(int w, int h, glm::u8vec4 fill) : width(w), height(h) {
  rgba.resize(static_cast<std::size_t>(std::max(0, w)) * static_cast<std::size_t>(std::max(0, h)) * 4);
  fillRect(0, 0, w, h, fill);
}

glm::u8vec4 Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. Widening before
  // multiplying avoids int overflow.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::setPixel(int x, int y, glm::u8vec4 colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  rgba[i] = colour.r;
  rgba[i + 1] = colour.g;
  rgba[i + 2] = colour.b;
  rgba[i + 3] = colour.a;
}

void Image::fillRect(int x0, int y0, int x1, int y1, glm::u8vec4 colour) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width);
  y1 = std::min(y1, height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) setPixel(x, y, colour);
}

}  // namespace busline::render
