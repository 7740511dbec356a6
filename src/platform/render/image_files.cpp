// The one translation unit that compiles stb_image and stb_image_write.
#include "platform/render/image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace busline::render {

// `image.rgba` must hold width * height * 4 bytes: empty() checks only the dimensions, and the
// encoder reads that many. `error` may be null.
bool writePng(const std::string& path, const Image& image, std::string* error) {
  if (image.empty()) {
    if (error) *error = "cannot write " + path + ": the image is empty";
    return false;
  }
  const int ok = stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
  if (!ok) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

Image loadImageFile(const std::string& path, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes stb_image expand grey or RGB files to RGBA, so the copy size below
  // holds whatever `channels` reports.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = "cannot read picture " + path + ": " + stbi_failure_reason();
    return {};
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // The pixels have been copied into `image`, so the decoder's buffer is released here; a failed
  // load returned earlier with nothing to free.
  stbi_image_free(data);
  return image;
}

}  // namespace busline::render
