/*
 * Runs a Renderer on a backend that writes its requests into a vector, then checks the frame's
 * statistics and the recorded calls against numbers worked out by hand. A typical test begins a
 * frame, adds a camera, submits meshes, quads, text or particles and ends the frame; the counts
 * are read after that, from endFrame or lastFrameStats. Tests of mesh validation, texture lookup
 * and capsule sharing need no frame. The last test checks how a picture name that climbs out of
 * the textures folder is resolved.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/city_block.h"
#include "platform/render/renderer.h"
#include "recording_backend.h"

namespace busline::render {
namespace {

using testing::RecordedCall;
using testing::RecordingBackend;

class RendererCounts : public ::testing::Test {
 protected:
  RendererCounts() : renderer(std::make_unique<RecordingBackend>(calls)) {}

  // The copies keep the order in which the backend was called, so index 0 is the earliest call of
  // that name.
  std::vector<RecordedCall> callsNamed(const std::string& what) const {
    std::vector<RecordedCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [&](const RecordedCall& c) { return c.what == what; });
    return out;
  }
  // Everything but the depth stays at its default, which includes clearing with the sky: a frame
  // with this camera has one sky call besides its meshes.
  CameraView cameraAtOrigin(float depth = 0.0f) const {
    CameraView c;
    c.depth = depth;
    return c;
  }
  // The boxes share one mesh and one material, so they can go out as instances of a single call.
  // The camera looks along +z: a centre at z = 10 is in view, one at z = -10 is behind it.
  void frameWithBoxes(const std::vector<glm::vec3>& centres, Material material = {}) {
    renderer.beginFrame({1280, 720});
    renderer.addCamera(cameraAtOrigin());
    const MeshId box = renderer.builtinMesh(MeshKind::Box, glm::vec3(1.0f)).mesh;
    for (glm::vec3 c : centres) renderer.drawMesh(box, material, glm::translate(glm::mat4(1.0f), c));
    renderer.endFrame();
  }

  // Must stay above renderer: the backend is built with this vector, and members are constructed
  // in declaration order and destroyed in reverse, so the vector outlives the backend that writes
  // to it.
  std::vector<RecordedCall> calls;
  Renderer renderer;
};

TEST_F(RendererCounts, CityBlockOf300BoxesFitsIn150DrawCalls) {
  const CityBlock block = makeCityBlock(renderer);
  ASSERT_EQ(block.boxes.size(), static_cast<std::size_t>(kCityBlockBoxes));
  renderer.beginFrame({1280, 720});
  submitCityBlock(renderer, block);
  const FrameStats stats = renderer.endFrame();
  // The budget covers the whole frame, shadow and overlay calls included, not just what the camera
  // sees.
  EXPECT_LE(stats.drawCalls, 150);
  EXPECT_GT(stats.shadowDrawCalls, 0);
  EXPECT_EQ(stats.drawCalls, stats.shadowDrawCalls + stats.sceneDrawCalls + stats.overlayDrawCalls);
  // The block submits one mesh besides its boxes. A submitted mesh ends up either drawn or culled,
  // so the sum holds wherever the camera looks.
  EXPECT_EQ(stats.meshInstances + stats.culledInstances, kCityBlockBoxes + 1);
  EXPECT_GT(stats.triangles, 0);
  // What the renderer counted is what it asked the backend for.
  EXPECT_EQ(static_cast<int>(callsNamed("meshes").size() + callsNamed("shadow").size() + callsNamed("sky").size()), stats.drawCalls);
}

// Instancing saves calls but not triangles: three boxes cost one scene call and one shadow call,
// yet the total is 2 * 36 + 1 = 73 triangles.
TEST_F(RendererCounts, TrianglesAreMeshTrianglesTimesInstances) {
  frameWithBoxes({{0, 0, 10}, {2, 0, 10}, {-2, 0, 10}});
  const FrameStats& stats = renderer.lastFrameStats();
  EXPECT_EQ(stats.sceneDrawCalls, 2) << "the boxes in one call, then the sky";
  EXPECT_EQ(stats.shadowDrawCalls, 1);
  // 12 triangles a box, 3 boxes, drawn for the shadow and for the camera; one for the sky.
  EXPECT_EQ(stats.triangles, 2 * 3 * 12 + 1);
}

TEST_F(RendererCounts, MeshesOutsideTheViewAreCulled) {
  // One box is ahead of the camera, one behind it, and one 500 units to the side at a depth of 10,
  // far outside the view.
  frameWithBoxes({{0, 0, 10}, {0, 0, -10}, {500, 0, 10}});
  EXPECT_EQ(renderer.lastFrameStats().meshInstances, 1);
  EXPECT_EQ(renderer.lastFrameStats().culledInstances, 2);
  EXPECT_EQ(callsNamed("meshes").at(0).count, 1u);
}

TEST_F(RendererCounts, TransparentMeshesDrawAfterOpaqueOnesAndCastNoShadow) {
  renderer.beginFrame({1280, 720});
  renderer.addCamera(cameraAtOrigin());
  const MeshId box = renderer.builtinMesh(MeshKind::Box, glm::vec3(1.0f)).mesh;
  Material glass;
  glass.colour = {0.5f, 0.7f, 1.0f, 0.4f};
  // The glass is submitted first and stands nearer, at 8 against 12, so an opaque mesh at the
  // front of the record proves that the renderer reorders them. The alpha of 0.4 is what makes the
  // material transparent.
  renderer.drawMesh(box, glass, glm::translate(glm::mat4(1.0f), {0, 0, 8}));
  renderer.drawMesh(box, Material{}, glm::translate(glm::mat4(1.0f), {0, 0, 12}));
  renderer.endFrame();
  const auto meshes = callsNamed("meshes");
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_FALSE(meshes[0].transparent);
  EXPECT_TRUE(meshes[1].transparent);
  ASSERT_EQ(callsNamed("shadow").size(), 1u);
  EXPECT_EQ(callsNamed("shadow")[0].count, 1u);
}

TEST_F(RendererCounts, CamerasDrawInDepthOrderAfterTheShadowAndBeforeTheOverlay) {
  renderer.beginFrame({1280, 720});
  // The camera with the higher depth is added first, so the expected order can't come from the
  // order of the addCamera calls.
  CameraView mirror = cameraAtOrigin(5.0f);
  mirror.clear = ClearMode::DepthOnly;
  mirror.viewport = {0.7f, 0.7f, 0.3f, 0.3f};
  renderer.addCamera(mirror);
  renderer.addCamera(cameraAtOrigin(-1.0f));
  UiQuad quad;
  renderer.drawQuad(quad);
  renderer.endFrame();
  std::vector<std::string> order;
  // Names are compared whole, so this leaves out shadow draws but keeps the "shadow pass" entry
  // that the order depends on.
  for (const RecordedCall& c : calls)
    if (c.what != "shadow") order.push_back(c.what);
  // Only the camera that clears with the sky draws it.
  EXPECT_EQ(order, (std::vector<std::string>{"frame", "shadow pass", "camera", "sky", "camera", "overlay pass", "overlay", "end"}));
  const auto cameras = callsNamed("camera");
  EXPECT_EQ(cameras[0].camera.clear, ClearMode::Sky);
  EXPECT_EQ(cameras[1].camera.clear, ClearMode::DepthOnly);
  // Viewport fractions become pixels of the 1280x720 frame: 0.7 * 1280 = 896, 0.7 * 720 = 504, 0.3
  // * 1280 = 384 and 0.3 * 720 = 216.
  EXPECT_EQ(cameras[1].camera.viewport, glm::ivec4(896, 504, 384, 216));
}

TEST_F(RendererCounts, OverlayQuadsShareCallsUntilTextureBlendOrClipChanges) {
  renderer.beginFrame({1280, 720});
  UiQuad plain, ring;
  ring.texture = renderer.texture("ring");
  renderer.drawQuad(plain);
  renderer.drawQuad(plain);  // joins the first call
  renderer.drawQuad(ring);   // new texture
  renderer.pushClip({0, 0, 100, 100});
  renderer.drawQuad(ring);  // new clip
  renderer.popClip();
  UiQuad glow = ring;
  glow.blend = Blend::Additive;
  renderer.drawQuad(glow);  // new blend
  renderer.endFrame();
  const auto overlay = callsNamed("overlay");
  ASSERT_EQ(overlay.size(), 4u);
  // Two quads of two triangles with three corners each give 12, which shows that both plain quads
  // went into this call.
  EXPECT_EQ(overlay[0].count, 12u);
  EXPECT_TRUE(overlay[2].clipped);
  EXPECT_FALSE(overlay[3].clipped);
  EXPECT_EQ(renderer.lastFrameStats().overlayDrawCalls, 4);
  // Five quads were submitted; merging two of them lowers the calls to four but leaves the
  // triangles at ten.
  EXPECT_EQ(renderer.lastFrameStats().triangles, 5 * 2);
}

TEST_F(RendererCounts, EmptyFillsAndInvisibleQuadsDrawNothing) {
  renderer.beginFrame({1280, 720});
  UiQuad empty;
  empty.fill = FillMode::Radial;
  empty.fillAmount = -0.5f;  // clamps to 0
  renderer.drawQuad(empty);
  UiQuad clear;
  clear.colour.a = 0.0f;
  renderer.drawQuad(clear);
  renderer.pushClip({10, 10, 0, 50});  // nothing can show through a zero-width clip
  // A default quad is visible on its own, so only the clip can keep this one from being drawn.
  renderer.drawQuad(UiQuad{});
  renderer.popClip();
  renderer.endFrame();
  EXPECT_EQ(renderer.lastFrameStats().overlayDrawCalls, 0);
}

TEST_F(RendererCounts, TextsAreCachedByStringAndDroppedWhenUnused) {
  UiText text;
  text.text = "Level 12";
  text.fontSize = 32;
  // The same string in three frames must reuse one cache entry instead of adding one a frame.
  for (int frame = 0; frame < 3; ++frame) {
    renderer.beginFrame({1280, 720});
    renderer.drawText(text);
    renderer.endFrame();
  }
  EXPECT_EQ(renderer.cachedTexts(), 1u);
  EXPECT_EQ(renderer.lastFrameStats().overlayDrawCalls, 1);
  // 130 frames in a row without the text are enough for its entry to be dropped. If the cache is
  // made to keep texts longer, this loop has to grow with it.
  for (int frame = 0; frame < 130; ++frame) {
    renderer.beginFrame({1280, 720});
    renderer.endFrame();
  }
  EXPECT_EQ(renderer.cachedTexts(), 0u);
}

TEST_F(RendererCounts, OutlinedTextIsTwoQuadsAndMeasuresLikeItsFont) {
  renderer.beginFrame({1280, 720});
  UiText text;
  text.text = "GO";
  text.fontSize = 40;
  text.outlineWidth = 2;
  renderer.drawText(text);
  renderer.endFrame();
  // The outline and the glyphs are separate quads that don't share a call, so one text costs two.
  EXPECT_EQ(renderer.lastFrameStats().overlayDrawCalls, 2);
  const glm::vec2 one = renderer.measureText("GO", 40);
  const glm::vec2 two = renderer.measureText("GO\nGO", 40);
  EXPECT_GT(one.x, 20.0f);
  EXPECT_NEAR(one.y, 47.0f, 6.0f);  // DejaVu's line height is about 1.16 em
  EXPECT_GT(two.y, one.y * 1.8f);
  // The last argument is the width at which lines wrap; one unit of slack allows for rounding.
  EXPECT_LT(renderer.measureText("GO GO GO GO", 40, 100).x, 101.0f);
}

TEST_F(RendererCounts, AnOpaqueMeshBetweenCameraAndLightHidesItsFlare) {
  struct Case {
    const char* what;
    glm::vec3 boxAt;
    glm::vec4 colour;
    bool flareShows;
  };
  const glm::vec3 light{0, 2, 30};
  // The boxes are scaled to 4 by 4 by 1. The line from the camera at the origin to the light
  // passes y = 1 at z = 15, so a wall centred at y = 2, spanning 0 to 4, blocks it, while the box
  // at x = 10 starts at x = 8 and misses it. A box that encloses the light or stands beyond it
  // must not count as an obstacle.
  const Case cases[] = {
      {"nothing in the way", {10, 0, 15}, {1, 1, 1, 1}, true},
      {"a wall in the way", {0, 2, 15}, {1, 1, 1, 1}, false},
      {"a glass wall in the way", {0, 2, 15}, {1, 1, 1, 0.3f}, true},
      {"the lamp around the light", light, {1, 1, 1, 1}, true},
      {"behind the light", {0, 2, 40}, {1, 1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    calls.clear();
    renderer.beginFrame({1280, 720});
    renderer.addCamera(cameraAtOrigin());
    Material m;
    m.colour = c.colour;
    renderer.drawMesh(renderer.builtinMesh(MeshKind::Box, glm::vec3(1)).mesh, m,
                      glm::scale(glm::translate(glm::mat4(1.0f), c.boxAt), glm::vec3(4, 4, 1)));
    LensFlareView flare;
    flare.position = light;
    renderer.drawLensFlare(flare);
    renderer.endFrame();
    // The frame has no other overlay content, so the overlay count alone tells whether the flare
    // was drawn.
    EXPECT_EQ(renderer.lastFrameStats().overlayDrawCalls, c.flareShows ? 1 : 0) << c.what;
  }
}

TEST_F(RendererCounts, MalformedMeshDataIsRefused) {
  MeshData bad;
  bad.vertices.resize(3);
  // Three vertices allow indices 0 to 2, so 7 is out of range. A refused mesh gets id 0, and the
  // message names the offending index.
  bad.indices = {0, 1, 7};
  std::string error;
  EXPECT_EQ(renderer.createMesh(bad, &error), 0u);
  EXPECT_NE(error.find("index 7"), std::string::npos);
}

TEST_F(RendererCounts, UnknownPicturesAreUntexturedAndAskedForOnce) {
  renderer.setTextureFolder("/nonexistent");
  // Id 0 stands for no texture, and asking again gives the same answer.
  EXPECT_EQ(renderer.texture("ui/missing"), 0u);
  EXPECT_EQ(renderer.texture("ui/missing"), 0u);
  // This name resolves although the folder doesn't exist, so it doesn't depend on a picture file
  // there.
  EXPECT_NE(renderer.texture("road"), 0u);
  EXPECT_EQ(renderer.texture("road"), renderer.texture("road"));
}

// Heights of 2 to 1 and 1 to 0.5 have the same ratio, so one mesh serves both through scaling. A
// ratio of 4 needs its own mesh, because stretching the first would deform its round ends.
TEST_F(RendererCounts, CapsulesKeepRoundEndsByRatio) {
  const BuiltinMesh tall = renderer.builtinMesh(MeshKind::Capsule, {1.0f, 2.0f, 1.0f});
  const BuiltinMesh tallAgain = renderer.builtinMesh(MeshKind::Capsule, {0.5f, 1.0f, 0.5f});
  const BuiltinMesh taller = renderer.builtinMesh(MeshKind::Capsule, {1.0f, 4.0f, 1.0f});
  EXPECT_EQ(tall.mesh, tallAgain.mesh);
  EXPECT_NE(tall.mesh, taller.mesh);
  EXPECT_EQ(taller.scale, glm::vec3(1.0f, 4.0f, 1.0f));
}

TEST_F(RendererCounts, ParticlesAreOneSpriteCallPerSystem) {
  ParticleSystem rain(presetSettings(ParticlePreset::Rain));
  glm::mat4 above = glm::translate(glm::mat4(1.0f), {0, 10, 10});
  // Ten steps of 1/60 s let the system emit before the frame; the sprite count is then compared
  // with the particles alive at that moment.
  for (int i = 0; i < 10; ++i) rain.update(1.0f / 60.0f, above);
  renderer.beginFrame({1280, 720});
  renderer.addCamera(cameraAtOrigin());
  renderer.drawParticles(rain);
  renderer.endFrame();
  const auto sprites = callsNamed("sprites");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].count, rain.particles().size());
}

TEST(NullBackend, CountsWhatTheRendererWouldDraw) {
  // This backend records nothing and has no picture to read back, so the statistics must come from
  // the renderer's own counting.
  Renderer renderer(makeNullBackend());
  const CityBlock block = makeCityBlock(renderer);
  renderer.beginFrame({1280, 720});
  submitCityBlock(renderer, block);
  const FrameStats stats = renderer.endFrame();
  EXPECT_GT(stats.sceneDrawCalls, 0);
  EXPECT_LE(stats.drawCalls, 150);
  EXPECT_TRUE(renderer.readPixels().empty());
}

}  // namespace
}  // namespace busline::render

namespace busline::render {
namespace {

// Scenes name pictures relative to the textures folder ("../images/logo");
// they must load whether or not that folder exists.
TEST(RendererPictures, NameWithDotDotResolvesWithoutTheTexturesFolder) {
  const auto root = std::filesystem::path(::testing::TempDir()) / ("busline-pictures-" + std::to_string(::getpid()));
  // Only the images folder is created. The system can't open a path through a missing "textures"
  // directory, even one that leaves it again with "..", so the name has to be simplified before
  // the file is looked up.
  std::filesystem::create_directories(root / "images");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // renderer looks for it.
  std::ofstream(root / "images" / "logo.png") << "not decoded by the null backend";
  std::vector<testing::RecordedCall> calls;
  Renderer renderer(std::make_unique<testing::RecordingBackend>(calls));
  renderer.setTextureFolder((root / "textures").string());
  EXPECT_NE(renderer.texture("../images/logo"), 0u);
  // Simplifying the path is not enough to get a texture: a name without a file behind it still
  // gives 0.
  EXPECT_EQ(renderer.texture("../images/missing"), 0u);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace busline::render
