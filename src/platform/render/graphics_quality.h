#pragma once
// Graphics quality: how much the renderer spends on a frame. The player's
// choice is the progress store key "GraphicsQuality" (0 low, 1 medium, 2 high);
// the render system reads it every frame and applies a change at once. Until
// the key is set, the machine decides: a measured frame rate where there is
// one, else low on a software renderer (Mesa's llvmpipe or softpipe, where
// multisampling costs more than it gives) and medium elsewhere.

#include <optional>
#include <string_view>

#include "platform/render/mesh_detail.h"

namespace busline::render {

inline constexpr std::string_view kGraphicsQualityKey = "GraphicsQuality";

enum class GraphicsQuality { Low = 0, Medium = 1, High = 2 };

struct QualitySettings {
  int multisamples = 0;       // of the window; 0 for none
  int shadowMapSize = 1024;   // texels along each side of the sun's shadow map
  float drawDistance = 0.0f;  // metres from the camera; meshes farther are not drawn
  // Of the window along each side, where the 3D scene is drawn before it is
  // stretched onto the window; the UI is always drawn at the window's size.
  float renderScale = 1.0f;
  int lamps = 4;              // lamps nearest the camera that light a night frame
  bool fxaa = false;          // smooths edges where the frame has no multisampling
  // Texture filtering of the meshes' surfaces: samples along a slope (1 for
  // none) and whether to blend the two nearest mipmap levels.
  int anisotropy = 1;
  bool blendMipmaps = false;
  int shadowSamples = 1;      // of the shadow map per pixel: 1 (hard edges) or 4 (softer)
  // Round shapes this few pixels in radius take builds with fewer facets.
  DetailReach detail;
};

QualitySettings qualitySettings(GraphicsQuality quality);

// A stored value, clamped to the levels there are.
GraphicsQuality graphicsQualityFromInt(int stored);

// The GL_RENDERER text of a renderer that draws on the CPU.
bool isSoftwareRenderer(std::string_view rendererName);

// Frames per second measured at low quality pick the highest level that keeps
// the game smooth; without a measurement, the kind of renderer decides.
GraphicsQuality defaultGraphicsQuality(std::optional<float> measuredFramesPerSecond, bool softwareRenderer);

}  // namespace busline::render
