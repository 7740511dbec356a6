// Draws the menu pictures into a folder (assets/images of the source tree):
//   busline_menu_art <folder> [name ...]
// With names, only those pictures are drawn.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "menus/art/art_pictures.h"

namespace {

// Fixed system paths: if either font is absent, the Font constructor throws and main ends with 1
// before drawing anything.
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

int main(int argc, char** argv) {
  using namespace busline::art;
  if (argc < 2) {
    std::cerr << "usage: busline_menu_art <folder> [picture ...]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // With only a folder given, both ends of the range are equal and the list is empty, which
  // selects every picture.
  const std::vector<std::string> wanted(argv + 2, argv + argc);
  try {
    std::filesystem::create_directories(folder);
    const Font bold(kBoldFont);
    const Font regular(kRegularFont);
    // Fonts holds references, so both Font objects must live until the last picture is drawn.
    const Fonts fonts{bold, regular};
    for (const Picture& picture : menuPictures()) {
      if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), picture.name) == wanted.end()) continue;
      // Wide pictures take fewer samples to limit memory: 1280 by 720 at 3 is already 3840 by 2160
      // samples.
      const int supersample = picture.width > 512 ? 3 : 4;
      Canvas canvas(picture.width, picture.height, supersample);
      picture.draw(canvas, fonts);
      std::string error;
      const std::string file = (folder / (picture.name + ".png")).string();
      if (!writePng(file, picture.width, picture.height, canvas.finish(), &error)) {
        std::cerr << "busline_menu_art: " << error << "\n";
        // Stops at the first failed write; pictures finished earlier stay in the folder.
        return 1;
      }
      std::cout << file << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "busline_menu_art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
