#pragma once
// The menu pictures, each drawn onto a fresh canvas of its own size.

#include <functional>
#include <string>
#include <vector>

#include "menus/art/art_canvas.h"
#include "menus/art/art_text.h"

namespace busline::art {

struct Fonts {
  const Font& bold;
  const Font& regular;
};

struct Picture {
  std::string name;  // file name under assets/images, without ".png"
  int width;
  int height;
  std::function<void(Canvas&, const Fonts&)> draw;
};

std::vector<Picture> menuPictures();

}  // namespace busline::art
