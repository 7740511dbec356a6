/*
 * Draws a line of text by turning it into a coverage mask and blending that mask onto the canvas
 * in up to three layers. drawText converts all measures to supersampled pixels, finds the starting
 * point from the text's width, has rasterise build the letters and, for an outline, has dilate
 * grow them. paint then lays down shadow, outline and letters in that order. Font owns the file's
 * bytes and the stb_truetype data that refers to them, so it must outlive each call.
 */
#include "menus/art/art_text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace busline::art {

namespace {

const stbtt_fontinfo& fontInfo(const Font& font) { return *static_cast<const stbtt_fontinfo*>(font.info()); }

// Coverage of the letters in supersampled pixels, with its place on the canvas.
struct Mask {
  int width = 0;
  int height = 0;
  int left = 0;  // supersampled canvas pixel of column 0
  int top = 0;   // supersampled canvas pixel of row 0
  std::vector<float> alpha;

  float at(int x, int y) const {
    // Outside the mask there is no coverage, which lets dilate look past the edges without checks
    // of its own.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return alpha[static_cast<size_t>(y * width + x)];
  }
};

// Must add up advances, kerning and spacing just as rasterise moves its pen, or aligned text would
// be off and the mask the wrong width.
float advanceOf(const stbtt_fontinfo& info, const std::string& text, float scale, float spacing) {
  float width = 0.0f;
  for (size_t i = 0; i < text.size(); ++i) {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info, text[i], &advance, &bearing);
    width += static_cast<float>(advance) * scale + spacing;
    if (i + 1 < text.size()) width += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, text[i], text[i + 1])) * scale;
  }
  // Spacing belongs between letters only, so the one added after the last is taken off: three
  // letters with spacing 2 gain 4, not 6.
  return width - spacing;
}

Mask rasterise(const stbtt_fontinfo& info, const std::string& text, float originX, float baselineY, float scale,
               float spacing, int pad) {
  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  Mask mask;
  const float width = advanceOf(info, text, scale, spacing);
  mask.left = static_cast<int>(std::floor(originX)) - pad;
  mask.top = static_cast<int>(std::floor(baselineY - static_cast<float>(ascent) * scale)) - pad;
  mask.width = static_cast<int>(std::ceil(width)) + 2 * pad + 4;
  // stb_truetype gives the descent as a negative number below the baseline, so subtracting it adds
  // to the height.
  mask.height = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * scale)) + 2 * pad + 4;
  mask.alpha.assign(static_cast<size_t>(mask.width * mask.height), 0.0f);
  float pen = originX;
  for (size_t i = 0; i < text.size(); ++i) {
    int gw = 0;
    int gh = 0;
    int gx = 0;
    int gy = 0;
    // The glyph is rendered with the pen's fraction and placed by its whole part: a pen at 10.4
    // gives shift 0.4 and column 10. Without this, letter gaps would be uneven.
    const float shift = pen - std::floor(pen);
    unsigned char* glyph = stbtt_GetCodepointBitmapSubpixel(&info, scale, scale, shift, 0.0f, text[i], &gw, &gh, &gx, &gy);
    const int ox = static_cast<int>(std::floor(pen)) + gx - mask.left;
    const int oy = static_cast<int>(std::lround(baselineY)) + gy - mask.top;
    for (int y = 0; y < gh; ++y) {
      for (int x = 0; x < gw; ++x) {
        const int mx = ox + x;
        const int my = oy + y;
        if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
        float& a = mask.alpha[static_cast<size_t>(my * mask.width + mx)];
        // Neighbouring glyph boxes may overlap after kerning. Taking the larger coverage keeps the
        // earlier letter and avoids values above 1.
        a = std::max(a, static_cast<float>(glyph[y * gw + x]) / 255.0f);
      }
    }
    stbtt_FreeBitmap(glyph, nullptr);
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info, text[i], &advance, &bearing);
    pen += static_cast<float>(advance) * scale + spacing;
    if (i + 1 < text.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, text[i], text[i + 1])) * scale;
  }
  return mask;
}

// The letters grown by `radius` supersampled pixels (a disc), for outlines.
Mask dilate(const Mask& mask, int radius) {
  Mask out = mask;
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // Radius 1 gives 5 offsets and radius 2 gives 13, so the work per pixel grows with the
      // square of the outline.
      if (dx * dx + dy * dy <= radius * radius) disc.emplace_back(dx, dy);
    }
  }
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      float a = 0.0f;
      for (const auto& [dx, dy] : disc) {
        // Reads the untouched mask and writes to the copy; working in place would let grown pixels
        // grow again.
        a = std::max(a, mask.at(x + dx, y + dy));
        if (a >= 1.0f) break;
      }
      out.alpha[static_cast<size_t>(y * mask.width + x)] = a;
    }
  }
  return out;
}

void paint(Canvas& canvas, const Mask& mask, int offsetX, int offsetY, Colour colour) {
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const float a = mask.at(x, y);
      if (a > 0.0f) canvas.blendSample(mask.left + x + offsetX, mask.top + y + offsetY, colour, a);
    }
  }
}

}  // namespace

Font::Font(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": the font cannot be read");
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype keeps a pointer into data_ rather than a copy, so data_ must not change after
  // this.
  auto* info = new stbtt_fontinfo;
  if (!stbtt_InitFont(info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
    // The destructor does not run when a constructor throws, so the memory has to be released
    // here.
    delete info;
    throw std::runtime_error(file + ": not a TrueType font");
  }
  info_ = info;
}

Font::~Font() { delete static_cast<stbtt_fontinfo*>(info_); }

void drawText(Canvas& canvas, const Font& font, const std::string& text, Point baseline, const TextStyle& style) {
  const stbtt_fontinfo& info = fontInfo(font);
  const float ss = static_cast<float>(canvas.supersample());
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, style.size * ss);
  const float spacing = style.letterSpacing * ss;
  const float width = advanceOf(info, text, scale, spacing);
  float originX = baseline.x * ss;
  if (style.align == Align::Centre) originX -= width / 2.0f;
  if (style.align == Align::Right) originX -= width;
  const int outline = static_cast<int>(std::lround(style.outline * ss));
  // The padding gives the outline room to grow on every side, with two pixels to spare.
  const Mask letters = rasterise(info, text, originX, baseline.y * ss, scale, spacing, outline + 2);
  const Mask outer = outline > 0 ? dilate(letters, outline) : letters;
  if (style.shadowOffset != Point(0.0f)) {
    // The shadow is cast from the outlined shape, so it matches the full width of what is painted
    // over it.
    paint(canvas, outer, static_cast<int>(std::lround(style.shadowOffset.x * ss)),
          static_cast<int>(std::lround(style.shadowOffset.y * ss)), style.shadowColour);
  }
  if (outline > 0) paint(canvas, outer, 0, 0, style.outlineColour);
  paint(canvas, letters, 0, 0, style.colour);
}

}  // namespace busline::art
