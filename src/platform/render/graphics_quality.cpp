#include "platform/render/graphics_quality.h"

#include <algorithm>
#include <array>

namespace busline::render {

namespace {

// Low keeps today's shadow detail, draws as far as Level1's fog reaches and
// smooths no edges (the software renderer's default, where every pass
// counts); high draws to the camera's far clip. On a software renderer
// anisotropic filtering was half of a windowed frame: low has none, takes the
// nearer mipmap and one shadow sample. There, too, the trees, poles and
// people of a street were most of a frame's triangles, each set up on one
// thread however small: low draws the far ones with fewer facets, where a
// facet spans about a pixel of their outline. Even so, shading pixels was
// most of a software renderer's frame: low draws the scene at 0.7 of the
// window along each side (half the pixels) and stretches it, with the UI
// drawn sharp on top at full size.
constexpr std::array<QualitySettings, 3> kLevels = {{
    {0, 1024, 450.0f, 0.7f, 4, false, 1, false, 1, {16.0f, 6.0f, 1.0f, 4.0f}},
    {2, 2048, 700.0f, 1.0f, 6, true, 4, true, 4, {}},
    {4, 4096, 1.0e9f, 1.0f, 8, true, 8, true, 4, {}},
}};

// Frames per second at low quality that leave room for each level above it.
constexpr float kMediumFrom = 50.0f;
constexpr float kHighFrom = 90.0f;

}  // namespace

QualitySettings qualitySettings(GraphicsQuality quality) { return kLevels[static_cast<std::size_t>(quality)]; }

GraphicsQuality graphicsQualityFromInt(int stored) {
  return static_cast<GraphicsQuality>(std::clamp(stored, 0, static_cast<int>(kLevels.size()) - 1));
}

bool isSoftwareRenderer(std::string_view rendererName) {
  for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (rendererName.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

GraphicsQuality defaultGraphicsQuality(std::optional<float> measuredFramesPerSecond, bool softwareRenderer) {
  if (measuredFramesPerSecond) {
    if (*measuredFramesPerSecond >= kHighFrom) return GraphicsQuality::High;
    if (*measuredFramesPerSecond >= kMediumFrom) return GraphicsQuality::Medium;
    return GraphicsQuality::Low;
  }
  return softwareRenderer ? GraphicsQuality::Low : GraphicsQuality::Medium;
}

}  // namespace busline::render
