#pragma once
// Plain value types shared by the renderer, its backends and the render
// components. Colours are linear RGBA in 0..1; lengths in metres; angles in
// degrees.

#include <cstdint>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace busline::render {

// Handles into a backend's tables. 0 is "none".
using MeshId = std::uint32_t;
using TextureId = std::uint32_t;

struct Material {
  glm::vec4 colour{1.0f};
  TextureId texture = 0;  // 0: untextured
  // Metres covered by one repeat of the texture on each face; 0 uses the
  // mesh's own 0..1 coordinates (stretched over each face).
  float tiling = 0.0f;
  bool unlit = false;       // ignores light, shadow and fog (signs, lamps)
  bool castsShadow = true;  // opaque meshes only; transparent ones never do
  int layer = 0;            // 0..31: drawn by the cameras whose culling mask has this bit
  bool operator==(const Material&) const = default;
};

// Texels along each side of the sun's shadow map. 1024 over the 108 m the
// default shadow distance covers is about 10 cm a texel.
inline constexpr int kShadowMapSize = 1024;

// What a scene sets: the sky behind everything (a gradient from the horizon
// up), fog towards the horizon colour and the ambient light that fills shadows.
struct Environment {
  glm::vec4 skyColour{0.53f, 0.72f, 0.90f, 1.0f};      // overhead
  glm::vec4 horizonColour{0.75f, 0.85f, 0.95f, 1.0f};  // where the sky meets the ground
  glm::vec4 ambientColour{0.36f, 0.38f, 0.42f, 1.0f};
  bool fog = true;
  glm::vec4 fogColour{0.75f, 0.85f, 0.95f, 1.0f};  // the horizon's, so far things melt into it
  float fogStart = 60.0f;  // metres from the camera where fog begins
  float fogEnd = 320.0f;   // metres where it hides everything
  // Night: lamps marked for the night (street lights, headlights) light the scene.
  bool night = false;
  // Rain on the ground, 0 (dry) to 1: upward faces darken and mirror the sky.
  float wetness = 0.0f;
};

// The sun: parallel light shining along `direction` (from the light into the
// scene, need not be normalised).
struct DirectionalLight {
  glm::vec3 direction{-0.35f, -0.85f, 0.4f};
  glm::vec4 colour{1.0f, 0.97f, 0.9f, 1.0f};
  float intensity = 0.85f;
  bool shadows = true;
  float shadowDistance = 90.0f;  // metres around the camera that cast and get shadows
};

// A lamp that lights what is near it: a point light shines all round, a spot
// light in a cone along `direction`. Its light fades to nothing at `range`.
enum class LampKind { Point, Spot };
struct Lamp {
  LampKind kind = LampKind::Point;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // spot lights: where the cone points
  glm::vec4 colour{1.0f, 0.85f, 0.6f, 1.0f};
  float intensity = 1.0f;
  float range = 12.0f;  // metres
  float cone = 60.0f;   // spot lights: degrees across the cone
};

// Sky: the environment's gradient; Colour: flat clearColour.
enum class ClearMode { Sky, Colour, DepthOnly, None };

// One view of the 3D scene. Cameras draw in ascending `depth`; the one drawn
// first clears with the sky unless told otherwise.
struct CameraView {
  glm::mat4 world{1.0f};  // the camera's transform; it looks along its local +z
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;
  float depth = 0.0f;
  // Part of the framebuffer, as fractions from the bottom left.
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColour{0.0f, 0.0f, 0.0f, 1.0f};
  // The main camera: the sun's shadow map and lens flares follow it. Without
  // one they follow the first camera drawn.
  bool main = false;
  // Above 0: an orthographic view, this many metres from the picture's centre
  // to its top edge (a map); 0: a perspective view of `fieldOfView`.
  float orthographicSize = 0.0f;
  // The layers it draws, one bit a layer: by default only layer 0, the world.
  std::uint32_t cullingMask = 1u;
};

// Whether a camera draws meshes of `layer`.
inline bool drawsLayer(const CameraView& camera, int layer) {
  return layer >= 0 && layer < 32 && (camera.cullingMask >> layer & 1u) != 0;
}

// Counted by every backend alike, so headless runs and tests see the same
// numbers as the screen.
struct FrameStats {
  int drawCalls = 0;      // every draw the GPU is asked for, shadow and UI included
  int shadowDrawCalls = 0;
  int sceneDrawCalls = 0;  // lit meshes and sprites in camera passes
  int overlayDrawCalls = 0;
  int smoothingDrawCalls = 0;  // the FXAA pass
  std::int64_t triangles = 0;  // all passes
  int meshInstances = 0;       // meshes drawn in camera passes, after culling
  int culledInstances = 0;     // meshes outside every camera's view
  int cameras = 0;
  int lamps = 0;  // lamps that lit this frame's meshes
};

}  // namespace busline::render
