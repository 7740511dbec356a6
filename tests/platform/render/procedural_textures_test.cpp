/*
 * Draws built-in textures by name and judges them by single pixels whose place shows whether the
 * pattern is right. Road and ring samples are placed by fractions of the image size, not fixed
 * coordinates.
 */
#include <gtest/gtest.h>

#include "platform/render/procedural_textures.h"

namespace busline::render {
namespace {

// Mean of the colour channels from 0 to 1, ignoring alpha. The bytes are added as int, so white
// gives 765 / 765 = 1 without wrapping.
float brightness(glm::u8vec4 p) { return (p.r + p.g + p.b) / (3.0f * 255.0f); }

TEST(BuiltinTextures, EveryNameDrawsAPictureAndOthersDoNot) {
  for (std::string_view name : builtinTextureNames()) {
    const Image image = makeBuiltinTexture(name);
    EXPECT_FALSE(image.empty()) << name;
    EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width * image.height * 4)) << name;
  }
  EXPECT_TRUE(makeBuiltinTexture("marble").empty());
}

TEST(BuiltinTextures, RoadHasDarkAsphaltEdgeLinesAndADashedCentre) {
  const Image road = makeBuiltinTexture("road");
  const int w = road.width, h = road.height;
  EXPECT_LT(brightness(road.pixel(w / 4, h / 4)), 0.4f) << "asphalt";
  EXPECT_GT(brightness(road.pixel(w * 6 / 100, h / 2)), 0.8f) << "edge line";
  // The same column is read a quarter and three quarters down, to hit a dash and then a gap.
  EXPECT_GT(brightness(road.pixel(w / 2, h / 4)), 0.8f) << "dash";
  EXPECT_LT(brightness(road.pixel(w / 2, h * 3 / 4)), 0.4f) << "gap between dashes";
}

TEST(BuiltinTextures, RingIsHollowAndOpaqueOnItsBand) {
  const Image ring = makeBuiltinTexture("ring");
  const int c = ring.width / 2;
  EXPECT_EQ(ring.pixel(c, c).a, 0) << "centre";
  EXPECT_EQ(ring.pixel(c, ring.height * 5 / 100).a, 255) << "band near the top";
  EXPECT_EQ(ring.pixel(0, 0).a, 0) << "corner";
}

TEST(BuiltinTextures, GrassIsGreen) {
  const Image grass = makeBuiltinTexture("grass");
  const glm::u8vec4 p = grass.pixel(10, 10);
  EXPECT_GT(p.g, p.r);
  EXPECT_GT(p.g, p.b);
}

}  // namespace
}  // namespace busline::render
