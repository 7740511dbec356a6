#pragma once
// Words painted into the menu pictures with a TrueType font (DejaVu Sans),
// with an optional outline and drop shadow.

#include <string>
#include <vector>

#include "menus/art/art_canvas.h"

namespace busline::art {

class Font {
 public:
  // Throws std::runtime_error naming the file when it cannot be read.
  explicit Font(const std::string& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const void* info() const { return info_; }

 private:
  std::vector<unsigned char> data_;
  void* info_ = nullptr;  // stbtt_fontinfo
};

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 48.0f;             // pixel height of the font's em box
  Colour colour{1.0f};
  float outline = 0.0f;           // pixels around the letters; 0 for none
  Colour outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  Point shadowOffset{0.0f};       // pixels; zero for no shadow
  Colour shadowColour{0.0f, 0.0f, 0.0f, 0.45f};
  float letterSpacing = 0.0f;     // extra pixels between letters
  Align align = Align::Centre;
};

// `baseline` is the left, centre or right end of the baseline, by `style.align`.
void drawText(Canvas& canvas, const Font& font, const std::string& text, Point baseline, const TextStyle& style);

}  // namespace busline::art
