#pragma once
// An RGBA8 picture in memory: procedural textures, text, loaded files and
// screenshots all travel as one of these.
//
// Row 0 is the top row, as in PNG files; the GL backend flips screenshots read
// back from the framebuffer so that callers never see bottom-up rows.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace busline::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom

  Image() = default;
  Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});

  bool empty() const { return width <= 0 || height <= 0; }
  glm::u8vec4 pixel(int x, int y) const;
  void setPixel(int x, int y, glm::u8vec4 colour);
  // Covers the rectangle [x0, x1) x [y0, y1), clipped to the picture.
  void fillRect(int x0, int y0, int x1, int y1, glm::u8vec4 colour);
};

// Writes `image` as a PNG file. On failure returns false and fills `error`
// with a message naming the file.
bool writePng(const std::string& path, const Image& image, std::string* error);

// Reads a PNG or JPEG file into RGBA8. On failure returns an empty image and
// fills `error` with a message naming the file.
Image loadImageFile(const std::string& path, std::string* error);

}  // namespace busline::render
