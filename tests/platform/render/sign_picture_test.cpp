// A destination sign's picture: amber words on a dark panel, shrunk to fit.
#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/render/sign_picture.h"

namespace busline::render {
namespace {

// All three channels must pass: strong red, fair green, little blue. White fails on its blue, and
// the dark panel on its red.
bool amber(glm::u8vec4 p) { return p.r > 150 && p.g > 90 && p.b < 80; }

// Counts over the full height from column `from` up to but not including `to`, so 504 to 512 takes
// in the last eight columns of a 512 wide sign.
int amberInColumns(const Image& sign, int from, int to) {
  int count = 0;
  for (int y = 0; y < sign.height; ++y)
    for (int x = from; x < to; ++x) count += amber(sign.pixel(x, y)) ? 1 : 0;
  return count;
}

TEST(SignPicture, WordsGlowAmberOnADarkPanelAndLongOnesShrinkToFit) {
  auto backend = makeNullBackend();
  TextCache texts(*backend, kDefaultFontPath);
  for (const char* words : {"1 Downtown", "10 Central Avenue", "27 Harbour Warehouses via Old Market Square"}) {
    const Image sign = signPicture(texts, words);
    ASSERT_EQ(sign.width, 512);
    ASSERT_EQ(sign.height, 96);
    EXPECT_GT(amberInColumns(sign, 200, 312), 100) << words << ": the middle glows";
    // Counts cannot be negative, so a sum of zero proves both margins dark at once.
    EXPECT_EQ(amberInColumns(sign, 0, 8) + amberInColumns(sign, 504, 512), 0) << words << ": a dark margin each side";
    for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(511, 95)}) EXPECT_LT(sign.pixel(corner.x, corner.y).r, 40);
  }
  const Image blank = signPicture(texts, "");
  EXPECT_EQ(amberInColumns(blank, 0, 512), 0) << "no words: the dark panel";
}

}  // namespace
}  // namespace busline::render
