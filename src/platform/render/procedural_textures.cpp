/*
 * Paints small pictures pixel by pixel from formulas. kBuiltins pairs each name with a painter,
 * and makeBuiltinTexture runs the matching one anew on each call, so keeping the result is up to
 * the caller. Apart from the plain white fill, the painters hand a shading function to paint,
 * directly or through radial. Surface grain comes from hashNoise, which depends just on
 * coordinates and seed, so a picture comes out the same each time.
 */
#include "platform/render/procedural_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace busline::render {
namespace {

using Rgba = glm::u8vec4;

// Repeatable value noise in 0..1 from integer coordinates.
float hashNoise(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic makes the overflow wrap in a defined way. The shifts below fold the high
  // bits into the low 16, which become the result; a different seed per layer keeps the layers
  // from repeating each other's pattern.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Clamps first because converting an out-of-range float to a byte is undefined. Adding 0.5 rounds
// to nearest: 0.5 becomes 128 and 1.0 becomes 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Rgba grey(float v, float alpha = 1.0f) { return {toByte(v), toByte(v), toByte(v), toByte(alpha)}; }
Rgba rgb(float r, float g, float b) { return {toByte(r), toByte(g), toByte(b), 255}; }

Image paint(int size, const std::function<Rgba(int, int)>& shade) {
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.setPixel(x, y, shade(x, y));
  return image;
}

// Half-open, so two bands that share a limit never both claim a pixel.
bool inBand(float t, float from, float to) { return t >= from && t < to; }

Image road() {
  constexpr int kSize = 256;
  return paint(kSize, [](int x, int y) {
    // Samples at pixel centres, which keeps the left and right edge lines symmetrical about the
    // middle.
    const float u = (static_cast<float>(x) + 0.5f) / kSize;
    const float v = (static_cast<float>(y) + 0.5f) / kSize;
    const float grain = 0.26f + 0.06f * hashNoise(x, y, 1) + 0.03f * hashNoise(x / 8, y / 8, 2);
    const bool edgeLine = inBand(u, 0.05f, 0.075f) || inBand(u, 0.925f, 0.95f);
    // The line covers pixels 125 to 130 across. Filling just the first half of v makes repeated
    // pictures alternate dash and gap evenly.
    const bool centreDash = inBand(u, 0.4875f, 0.5125f) && inBand(v, 0.0f, 0.5f);
    if (edgeLine || centreDash) return grey(0.88f + 0.06f * hashNoise(x, y, 3));
    return grey(grain);
  });
}

Image windows() {
  constexpr int kSize = 128;
  return paint(kSize, [](int x, int y) {
    const float u = (static_cast<float>(x) + 0.5f) / kSize;
    const float v = (static_cast<float>(y) + 0.5f) / kSize;  // 0 at the top of the bay
    const float wall = 0.82f + 0.08f * hashNoise(x / 2, y / 2, 4);
    const bool frame = inBand(u, 0.17f, 0.83f) && inBand(v, 0.17f, 0.73f);
    // The glass lies inside the frame's rectangle too, so it has to be tested first; otherwise the
    // frame's grey would cover it.
    const bool glass = inBand(u, 0.21f, 0.79f) && inBand(v, 0.21f, 0.69f);
    if (glass) {
      // A diagonal streak, brightest where u - v is 0.1 and gone a sixth of the picture away from
      // that.
      const float glint = 0.15f * std::max(0.0f, 1.0f - std::abs(u - v - 0.1f) * 6.0f);
      return rgb(0.22f + glint, 0.30f + glint, 0.40f + glint);
    }
    if (frame) return grey(0.55f);
    return grey(wall);
  });
}

Image pavement() {
  constexpr int kSize = 128;
  constexpr int kSlab = 32;
  return paint(kSize, [](int x, int y) {
    // Joints take the first two pixels of each slab. The size must stay a multiple of kSlab (128 /
    // 32 = 4) so that slabs stay whole where the picture repeats.
    const bool joint = x % kSlab < 2 || y % kSlab < 2;
    const float slab = 0.72f + 0.06f * hashNoise(x / kSlab, y / kSlab, 5) + 0.05f * hashNoise(x, y, 6);
    return grey(joint ? 0.5f : slab);
  });
}

Image kerb() {
  constexpr int kSize = 128;
  constexpr int kStone = 64;
  return paint(kSize, [](int x, int y) {
    const bool joint = y % kStone < 2;
    // The second noise takes the stone's index, so each of the two stones gets one overall shade
    // on top of its grain.
    const float stone = 0.78f + 0.06f * hashNoise(x, y, 7) + 0.04f * hashNoise(0, y / kStone, 8);
    return grey(joint ? 0.45f : stone);
  });
}

Image kerbStriped() {
  constexpr int kSize = 128;
  return paint(kSize, [](int x, int y) {
    const bool red = (y / (kSize / 2)) % 2 == 0;
    const float shade = 0.92f + 0.08f * hashNoise(x, y, 9);
    return red ? rgb(0.85f * shade, 0.1f * shade, 0.1f * shade) : grey(shade);
  });
}

Image grass() {
  constexpr int kSize = 128;
  return paint(kSize, [](int x, int y) {
    // Blocks of 16 and 5 pixels rarely share edges, which breaks up the visible squares.
    const float patch = 0.5f * hashNoise(x / 16, y / 16, 10) + 0.5f * hashNoise(x / 5, y / 5, 11);
    const float blade = hashNoise(x, y, 12);
    const float g = 0.45f + 0.25f * patch + 0.15f * blade;
    return rgb(0.35f * g, 0.8f * g, 0.22f * g);
  });
}

// Radial pictures: white, alpha from a profile of the distance to the centre
// in 0..1 (1 at the middle of an edge).
Image radial(int size, const std::function<float(float)>& alphaAt) {
  return paint(size, [&](int x, int y) {
    const float half = static_cast<float>(size) * 0.5f;
    // Distances reach about 1.41 in the corners, so a profile should have faded out by 1 or the
    // square outline will show.
    const float dx = (static_cast<float>(x) + 0.5f - half) / half;
    const float dy = (static_cast<float>(y) + 0.5f - half) / half;
    return grey(1.0f, alphaAt(std::sqrt(dx * dx + dy * dy)));
  });
}

// Gives 1 well inside the edge, 0.5 on it and 0 outside, over a ramp `width` wide. An edge at
// 0.985 with width 2/128 fades from about 0.977 to 0.993, just short of the picture's border.
float smoothEdge(float distance, float edge, float width) { return std::clamp((edge - distance) / width + 0.5f, 0.0f, 1.0f); }

Image softDot() { return radial(64, [](float d) { return std::pow(std::max(0.0f, 1.0f - d), 1.5f); }); }

Image glow() {
  return radial(128, [](float d) {
    const float core = std::exp(-d * d * 40.0f);
    const float halo = 0.35f * std::pow(std::max(0.0f, 1.0f - d), 2.0f);
    // Core and halo add up to 1.35 at the centre, hence the cap.
    return std::min(1.0f, core + halo);
  });
}

// 256 px across, the band from 0.78 to 1.0 of the radius: thick enough for a
// countdown or progress ring.
Image ring() {
  constexpr float kPixel = 1.0f / 128.0f;
  // Multiplies a disc of the outer radius by the inverse of one with the inner radius, which
  // smooths both rims.
  return radial(256, [](float d) { return smoothEdge(d, 0.985f, 2 * kPixel) * (1.0f - smoothEdge(d, 0.78f, 2 * kPixel)); });
}

Image circle() { return radial(256, [](float d) { return smoothEdge(d, 0.985f, 2.0f / 128.0f); }); }

Image white() { return Image(4, 4, {255, 255, 255, 255}); }

struct Builtin {
  std::string_view name;
  Image (*make)();
};

// The order here is the order builtinTextureNames reports. The array size must equal the number of
// entries: a surplus slot would hold an empty name and a null function.
constexpr std::array<Builtin, 11> kBuiltins{{{"road", road},
                                              {"windows", windows},
                                              {"pavement", pavement},
                                              {"kerb", kerb},
                                              {"kerb-striped", kerbStriped},
                                              {"grass", grass},
                                              {"white", white},
                                              {"soft-dot", softDot},
                                              {"glow", glow},
                                              {"ring", ring},
                                              {"circle", circle}}};

}  // namespace

std::span<const std::string_view> builtinTextureNames() {
  // Static, because the returned span points into this array and must outlive the call.
  static const auto names = [] {
    std::array<std::string_view, kBuiltins.size()> out{};
    for (std::size_t i = 0; i < kBuiltins.size(); ++i) out[i] = kBuiltins[i].name;
    return out;
  }();
  return names;
}

Image makeBuiltinTexture(std::string_view name) {
  for (const Builtin& b : kBuiltins)
    if (b.name == name) return b.make();
  return {};
}

}  // namespace busline::render
