#pragma once
// The render module's components, as scenes and game code use them.
//
//   MeshRenderer    draws a shape ("box", "plane", "sphere", "cylinder",
//                   "capsule", "wedge"/"ramp") of `size` metres on its object,
//                   or a mesh given as `vertices` and `triangles` ("mesh":
//                   "custom"), in `color`, optionally with a picture
//                   (`texture`, repeated every `tiling` metres).
//   Camera          a perspective view along the object's forward (+z), or an
//                   orthographic one (`orthographic`, a plan or a map). It
//                   draws the meshes of the layers in its `cullingMask` (one
//                   bit a layer; by default layer 0, the world), so a map's
//                   own marks show on the map only.
//                   Cameras draw in ascending `depth`; the camera tagged
//                   "MainCamera" is the main one (shadows and lens flares follow
//                   it). A camera renders while its object is shown and it is
//                   enabled.
//   Light           the sun: parallel light along the object's forward; or a
//                   lamp ("kind" Point or Spot) lighting what lies within its
//                   `range`, a spot light in a `cone` along the forward. A
//                   lamp marked `nightOnly` lights only a scene whose
//                   environment says night (street lights, headlights).
//   ParticleEmitter rain, snow, smoke, sparks or a burst; restarted each time
//                   it is enabled or its object is shown.
//   LensFlare       a glow with ghosts where its object is (or towards the sun).
//
// Each draws only while enabled and its object is active in the hierarchy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"
#include "platform/render/particles.h"
#include "platform/render/prepared_mesh.h"
#include "platform/render/render_types.h"

namespace busline {

namespace render {
struct MeshCell;
}

class MeshRenderer : public Component {
 public:
  std::string mesh = "box";   // shape name, or "custom" for vertices and triangles
  Vec3 size{1.0f};            // metres along the object's own axes
  Color color{1.0f};          // alpha below 1 draws see-through
  std::string texture;        // "" for none; see platform/render/procedural_textures.h
  float tiling = 0.0f;        // metres per repeat of the texture; 0 stretches it over each face
  bool castShadows = true;
  bool unlit = false;         // ignores the sun, shadows and fog (lamps, signs)
  int layer = 0;              // 0..31, for the cameras' culling masks; set before it is shown
  // "custom" mesh: corners in metres (scaled by size) and three vertex indices
  // per triangle, wound clockwise as seen from outside. Changing them rebuilds
  // the mesh on the next frame: fine for shapes that change now and then.
  // uvs: the texture's place at each vertex (one per vertex, or none), for a
  // texture that follows the surface; used where tiling is 0.
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec2> uvs;

  static void describe(ClassBuilder<MeshRenderer>& c);

  // The mesh id the renderer last drew this with; 0 until drawn or when the
  // data is wrong. Cached per renderer; rebuilt when the fields change.
  struct Resolved {
    std::uint64_t renderer = 0;  // the serial of the renderer it was made for
    std::string mesh;
    Vec3 size{0.0f};
    std::vector<Vec3> vertices;  // the custom data the mesh was built from
    std::vector<int> triangles;
    std::vector<Vec2> uvs;
    render::MeshId id = 0;
    Vec3 scale{1.0f};
    std::string texture;
    render::TextureId textureId = 0;
  };
  Resolved& resolved() { return resolved_; }

  // Where the render system's grid keeps it while it is shown.
  struct GridPlace {
    std::int64_t cell = 0;
    bool large = false;
    int slot = -1;            // in its cell's list (or the large ones); -1 when not kept
    render::MeshCell* filedIn = nullptr;  // its cell; none for a large one
    int layer = 0;            // the layer it was filed under
    std::uint64_t followed = 0;  // the round of moves that last placed it
    // Its object's world matrix and largest axis scale, kept until it or a parent moves.
    Mat4 world{1.0f};
    float stretch = 1.0f;
    // What it was last handed to the renderer as, and what from: made again
    // when its place, mesh or material changes, or for another renderer.
    render::MeshId preparedMesh = 0;
    Vec3 preparedScale{1.0f};
    render::Material preparedMaterial;
    // Read for every renderer a walk comes by, so kept side by side.
    std::uint64_t seen = 0;  // the walk that last drew it, so two cameras draw it once
    bool worldKnown = false;
    std::uint64_t preparedFor = 0;  // the renderer's serial; 0: not prepared
    render::PreparedMesh prepared;
  };
  GridPlace& gridPlace() { return gridPlace_; }
  const GridPlace& gridPlace() const { return gridPlace_; }

  void onEnable() override;
  void onDisable() override;

 private:
  Resolved resolved_;
  GridPlace gridPlace_;
};

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;   // vertical, degrees
  float nearClip = 0.3f;       // metres
  float farClip = 1000.0f;
  float depth = 0.0f;          // draw order: lower first
  CameraClear clearFlags = CameraClear::Sky;
  Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};  // with SolidColor
  Vec2 viewportPosition{0.0f};  // bottom left of the picture it draws into, 0..1
  Vec2 viewportSize{1.0f};      // 0..1 of the screen
  bool orthographic = false;
  float orthographicSize = 5.0f;  // metres from the centre of the picture to its top edge
  int cullingMask = 1;            // bit k draws layer k; -1 draws every layer

  static void describe(ClassBuilder<Camera>& c);

  // The shown, enabled camera tagged "MainCamera" of the running scene.
  static Camera* main();
  bool isMain() const;

  // What the renderer draws for this camera, from its object's transform.
  render::CameraView view() const;

  // Where a world point appears, in screen points (1280x720 reference scaled
  // to the screen, origin bottom left, as the UI uses them); z is the distance
  // in front of the camera in metres (negative: behind). `screenPoints` is the
  // size of the screen in points (the UI's screen size).
  Vec3 worldToScreenPoint(Vec3 world, Vec2 screenPoints) const;
};

enum class LightKind { Directional, Point, Spot };

class Light : public Component {
 public:
  LightKind kind = LightKind::Directional;
  Color color{1.0f, 0.97f, 0.9f, 1.0f};
  float intensity = 0.85f;
  bool shadows = true;
  float shadowDistance = 90.0f;  // metres around the main camera that get shadows
  float range = 12.0f;           // lamps: metres at which their light has faded out
  float cone = 60.0f;            // spot lights: degrees across
  bool nightOnly = false;        // lamps: dark by day

  static void describe(ClassBuilder<Light>& c);
  bool isLamp() const { return kind != LightKind::Directional; }
  render::DirectionalLight sun() const;
  render::Lamp lamp() const;
};

class ParticleEmitter : public Component {
 public:
  std::string preset = "smoke";  // rain, snow, smoke, sparks, burst
  // Overrides of the preset; negative keeps the preset's value.
  float rate = -1.0f;          // particles per second
  float lifetime = -1.0f;      // seconds
  float speed = -1.0f;         // m/s along the object's up (+y)
  float startSize = -1.0f;     // metres
  float endSize = -1.0f;
  Color startColor{-1.0f};     // alpha below 0 keeps the preset's
  Color endColor{-1.0f};
  Vec3 area{-1.0f};            // half extents of the birth box, metres
  int maxParticles = -1;
  bool playOnShow = true;

  static void describe(ClassBuilder<ParticleEmitter>& c);

  void awake() override;
  void onEnable() override;
  void update() override;

  void Play();
  void Stop();
  void Clear();
  const render::ParticleSystem& particles() const { return system_; }

 private:
  render::ParticleSettings settings() const;
  render::ParticleSystem system_;
};

class LensFlare : public Component {
 public:
  Color color{1.0f, 0.95f, 0.8f, 1.0f};
  float brightness = 1.0f;  // 0..1
  float size = 220.0f;      // screen points across the main glow
  bool followSun = false;   // place it towards the sun instead of at the object

  static void describe(ClassBuilder<LensFlare>& c);
};

}  // namespace busline
