/*
 * Renders texts with SDL_ttf and keeps two maps: open fonts, and finished textures by TextKey. get
 * returns a stored entry or makes one through font and renderToTexture, while renderImage and
 * measure share the fonts but store no result. The library starts when a font is first needed.
 * endFrame advances the frame counter that entries are aged by, so it belongs once at the end of
 * each frame.
 */
#include "platform/render/text_cache.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace busline::render {

struct TextCache::Font {
  TTF_Font* handle = nullptr;
  ~Font() {
    if (handle) TTF_CloseFont(handle);
  }
};

namespace {

int wrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// Copies an SDL surface row by row: its pitch is not width * 4.
Image imageFromSurface(SDL_Surface* rendered) {
  // RGBA32 means the bytes r, g, b, a in that order on any machine, so whole rows can be copied.
  // The converted surface is freed here; `rendered` stays the caller's to free.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row, source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

TextCache::TextCache(GpuBackend& backend, std::string fontPath) : backend_(backend), fontPath_(std::move(fontPath)) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    backend_.destroyTexture(entry.fill);
    if (entry.outline) backend_.destroyTexture(entry.outline);
  }
  entries_.clear();
  // Fonts must close while SDL_ttf is still running. Left to the map's own destruction, they would
  // close after TTF_Quit.
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TextCache::Font* TextCache::font(int pixelSize, int outlinePixels, TextAlign align) {
  // One failure to start the library or open a font stops every later request, which also keeps
  // the error from being logged again.
  if (fontFailed_) return nullptr;
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      spdlog::error("text: SDL_ttf does not start ({}); texts will not be drawn", TTF_GetError());
      fontFailed_ = true;
      return nullptr;
    }
    ttfStarted_ = true;
  }
  // Outline and alignment are set on the font handle itself, so each combination needs its own
  // handle; sharing one would change how other texts come out.
  const auto key = std::make_tuple(pixelSize, outlinePixels, static_cast<int>(align));
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  auto font = std::make_unique<Font>();
  font->handle = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (!font->handle) {
    spdlog::error("text: cannot open font {} ({}); texts will not be drawn. Install fonts-dejavu-core.", fontPath_, TTF_GetError());
    fontFailed_ = true;
    return nullptr;
  }
  TTF_SetFontOutline(font->handle, outlinePixels);
  TTF_SetFontWrappedAlign(font->handle, wrappedAlign(align));
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextureId TextCache::renderToTexture(Font& f, const TextKey& key, glm::ivec2* size) {
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f.handle, key.text.c_str(), white, static_cast<Uint32>(std::max(0, key.wrapPixels)));
  if (!surface) {
    spdlog::warn("text: cannot render \"{}\": {}", key.text, TTF_GetError());
    return 0;
  }
  const Image image = imageFromSurface(surface);
  SDL_FreeSurface(surface);
  if (image.empty()) return 0;
  *size = {image.width, image.height};
  return backend_.createTexture(image, TextureUse::Sprite);
}

Image TextCache::renderImage(std::string_view text, int pixelSize) {
  Font* f = text.empty() || pixelSize <= 0 ? nullptr : font(pixelSize, 0, TextAlign::Left);
  if (!f) return {};
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f->handle, copy.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return {};
  Image image = imageFromSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

// The pointer stays valid while other texts are added, since map nodes do not move, but endFrame
// may erase the entry. Do not keep it across frames.
const RenderedText* TextCache::get(const TextKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return nullptr;
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsedFrame = frame_;
    return &it->second;
  }
  Font* fill = font(key.pixelSize, 0, key.align);
  if (!fill) return nullptr;
  RenderedText entry;
  entry.fill = renderToTexture(*fill, key, &entry.fillSize);
  // A failed text is not stored, so the next call tries again.
  if (!entry.fill) return nullptr;
  if (key.outlinePixels > 0) {
    // If the outline cannot be made its id stays 0 and the fill is still returned.
    if (Font* outline = font(key.pixelSize, key.outlinePixels, key.align))
      entry.outline = renderToTexture(*outline, key, &entry.outlineSize);
  }
  entry.lastUsedFrame = frame_;
  return &entries_.emplace(key, entry).first->second;
}

glm::ivec2 TextCache::measure(std::string_view text, int pixelSize, int wrapPixels) {
  if (text.empty() || pixelSize <= 0) return {0, 0};
  Font* f = font(pixelSize, 0, TextAlign::Left);
  if (!f) return {0, 0};
  const std::string copy(text);
  // TTF_SizeUTF8 measures a single line, so it serves only when nothing can break the text.
  if (wrapPixels <= 0 && copy.find('\n') == std::string::npos) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f->handle, copy.c_str(), &w, &h);
    return {w, h};
  }
  // Line breaking is only known by rendering; measuring wrapped text is rare.
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f->handle, copy.c_str(), white, static_cast<Uint32>(std::max(0, wrapPixels)));
  if (!s) return {0, 0};
  const glm::ivec2 size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

void TextCache::endFrame(std::uint64_t maxAgeFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With the default of 120, an entry last used in frame 10 survives the call in frame 130 and
    // goes in frame 131. Its textures are destroyed first, because RenderedText holds only their
    // ids.
    if (frame_ - it->second.lastUsedFrame > maxAgeFrames) {
      backend_.destroyTexture(it->second.fill);
      if (it->second.outline) backend_.destroyTexture(it->second.outline);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Advanced after the sweep, so entries used in this frame had age 0 in it.
  ++frame_;
}

}  // namespace busline::render
