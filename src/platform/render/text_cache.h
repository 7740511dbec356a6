#pragma once
// Texts rendered by SDL2_ttf into textures, kept by string, pixel size,
// outline and wrap width. An entry not drawn for a while is dropped, so a
// speedometer that changes every frame does not fill the GPU.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <glm/vec2.hpp>

#include "platform/render/gpu_backend.h"
#include "platform/render/ui_painter.h"

namespace busline::render {

struct TextKey {
  std::string text;
  int pixelSize = 0;
  int outlinePixels = 0;
  int wrapPixels = 0;  // 0: break only at "\n"
  TextAlign align = TextAlign::Left;
  auto operator<=>(const TextKey&) const = default;
};

struct RenderedText {
  TextureId fill = 0;     // white glyphs, tinted when drawn
  TextureId outline = 0;  // 0 without outline
  glm::ivec2 fillSize{0};  // pixels
  glm::ivec2 outlineSize{0};
  std::uint64_t lastUsedFrame = 0;
};

class TextCache {
 public:
  TextCache(GpuBackend& backend, std::string fontPath);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // nullptr when the text is empty or the font cannot be opened (logged once).
  const RenderedText* get(const TextKey& key);
  // The text in white on clear, as a picture rather than a texture (for
  // pictures made of text, like a bus's destination sign); empty when it
  // cannot be rendered.
  Image renderImage(std::string_view text, int pixelSize);
  // Size in pixels without making a texture.
  glm::ivec2 measure(std::string_view text, int pixelSize, int wrapPixels);

  // Drops entries unused for `maxAgeFrames` frames and advances the clock.
  void endFrame(std::uint64_t maxAgeFrames = 120);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Font;
  Font* font(int pixelSize, int outlinePixels, TextAlign align);
  TextureId renderToTexture(Font& font, const TextKey& key, glm::ivec2* size);

  GpuBackend& backend_;
  std::string fontPath_;
  bool fontFailed_ = false;
  bool ttfStarted_ = false;
  std::map<std::tuple<int, int, int>, std::unique_ptr<Font>> fonts_;
  std::map<TextKey, RenderedText> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace busline::render
