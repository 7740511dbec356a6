// Real frames from the GL backend through SDL's offscreen driver, checked
// pixel by pixel where the scene puts known things.
#include <cstdio>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/camera_math.h"
#include "platform/render/city_block.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "scratch_file.h"

namespace busline::render {
namespace {

// Draws small scenes with the real GL renderer into an offscreen window and checks single pixels,
// pixel counts and frame statistics. The tests share one window and one renderer, created once for
// the suite. A test opens a frame with beginScene(), adds boxes, lamps or UI, and calls finish(),
// which ends the frame, reads the picture back and saves it as a PNG. pixelOf() runs world points
// through the same camera to tell where to look. Renderer settings outlive a frame, so tests that
// change the shadow samples, smoothing or render scale put them back.
constexpr glm::ivec2 kFrame{640, 360};

class GlFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window::WindowSettings settings;
    settings.size = kFrame;
    settings.offscreen = true;
    settings.vsync = false;
    std::string error;
    // Ownership passes from the smart pointer to the static raw pointer, so TearDownTestSuite has
    // to delete it and can choose the order. The window comes before the backend because GL calls
    // need a context to work in.
    window_ = window::Window::open(settings, &error).release();
    ASSERT_NE(window_, nullptr) << error;
    auto backend = makeGlBackend(&error);
    ASSERT_NE(backend, nullptr) << error;
    renderer_ = new Renderer(std::move(backend));
  }
  static void TearDownTestSuite() {
    delete renderer_;  // before the context goes
    delete window_;
  }

  static CameraView camera() {
    CameraView c;
    // The camera stands 2 m up and 6 m back. A positive turn about x tips +z towards the ground,
    // so it looks 10 degrees downwards.
    c.world = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 2.0f, -6.0f}), glm::radians(10.0f), glm::vec3(1, 0, 0));
    return c;
  }
  // Where a world point shows in the picture, top row first.
  static glm::ivec2 pixelOf(glm::vec3 world) {
    const CameraView c = camera();
    // The width is cast before dividing: as integers 640 / 360 would give 1 and every computed
    // pixel would be off sideways. The lens values come from the same CameraView that beginScene()
    // hands to the renderer.
    const glm::mat4 vp = perspectiveProjection(c.fieldOfView, static_cast<float>(kFrame.x) / kFrame.y, c.nearPlane, c.farPlane) *
                         viewFromCameraWorld(c.world);
    const glm::vec3 ndc = projectToNdc(vp, world, nullptr);
    // Maps -1..1 to pixels and flips y, since NDC grows upwards and picture rows grow downwards.
    // NDC (0, 0) becomes (320, 180) and y = 1 becomes row 0. A point outside the view gives a
    // pixel outside the picture, so callers must pick visible ones.
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kFrame.x), static_cast<int>((0.5f - ndc.y * 0.5f) * kFrame.y)};
  }
  // The scale applies first and the move second, so the size does not stretch the centre's
  // coordinates.
  static glm::mat4 boxAt(glm::vec3 centre, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), centre), size); }
  // A white board turned 27 degrees in front of the camera: slanted edges for
  // smoothing and scaling to show on.
  void drawSlantedBox() {
    Material white;
    white.colour = {0.95f, 0.95f, 0.95f, 1.0f};
    // Unlit, so the face has one flat colour and any change across it comes from smoothing or
    // scaling, not from light.
    white.unlit = true;
    const glm::mat4 turned = glm::rotate(boxAt({0, 2, 8}, {1, 1, 1}), glm::radians(27.0f), glm::vec3(0, 0, 1));
    // The size goes on innermost, before the turn. Scaling an already turned box unevenly would
    // shear it.
    renderer_->drawMesh(renderer_->builtinMesh(MeshKind::Box, glm::vec3(1)).mesh, white, glm::scale(turned, {4, 4, 0.2f}));
  }

  void beginScene(const Environment& environment, const DirectionalLight& sun) {
    // The frame must be opened first: the environment, sun, camera and ground that follow belong
    // to it, as does whatever the test draws before finish().
    renderer_->beginFrame(window_->drawableSize());
    renderer_->setEnvironment(environment);
    renderer_->setSun(sun);
    renderer_->addCamera(camera());
    Material grass;
    grass.colour = {0.25f, 0.65f, 0.25f, 1.0f};
    renderer_->drawMesh(renderer_->builtinMesh(MeshKind::Plane, glm::vec3(1)).mesh, grass, boxAt({0, 0, 40}, {200, 1, 200}));
  }
  void drawBox(glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    Material m;
    m.colour = colour;
    renderer_->drawMesh(renderer_->builtinMesh(MeshKind::Box, glm::vec3(1)).mesh, m, boxAt(centre, size));
  }
  Image finish(const char* pngName) {
    renderer_->endFrame();
    // Pixels are read only after endFrame(), when the frame has been drawn.
    Image shot = renderer_->readPixels();
    const std::string path = testing::scratchFile(pngName);
    std::string error;
    // An expectation, not an assertion, because the function returns a value. A failed write is
    // reported and the picture is still returned for the pixel checks.
    EXPECT_TRUE(writePng(path, shot, &error)) << error;
    std::printf("wrote %s\n", path.c_str());
    return shot;
  }

  static inline window::Window* window_ = nullptr;
  static inline Renderer* renderer_ = nullptr;
};

bool near(glm::u8vec4 pixel, glm::vec3 expected, int tolerance) {
  // Expected colours run from 0 to 1 and are rounded to bytes, so 0.85 becomes 217. The tolerance
  // holds for each channel on its own, and alpha is not compared.
  const glm::ivec3 e(glm::round(expected * 255.0f));
  return std::abs(pixel.r - e.r) <= tolerance && std::abs(pixel.g - e.g) <= tolerance && std::abs(pixel.b - e.b) <= tolerance;
}
std::string describe(glm::u8vec4 p) { return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b); }
bool reddest(glm::u8vec4 p) { return p.r > p.g + 60 && p.r > p.b + 60; }
// The margin over green is smaller because the blue box holds more green (0.2) than red (0.1). The
// sums are done as int, so adding to a bright byte cannot wrap round.
bool bluest(glm::u8vec4 p) { return p.b > p.r + 60 && p.b > p.g + 30; }

TEST_F(GlFrame, SkyGroundAndCubesLandWhereTheLeftHandedCameraPutsThem) {
  Environment env;
  env.skyColour = {0.3f, 0.5f, 0.9f, 1.0f};
  // Fog is off so that distance does not shift the colours being checked.
  env.fog = false;
  beginScene(env, DirectionalLight{});
  drawBox({0, 1, 6}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});  // ahead
  drawBox({4, 1, 6}, {2, 2, 2}, {0.1f, 0.2f, 0.9f, 1});  // to the right (+x)
  const Image shot = finish("gl_frame_cubes.png");
  ASSERT_EQ(shot.width, kFrame.x);

  // The sky pales from overhead down to the horizon.
  const glm::u8vec4 high = shot.pixel(kFrame.x / 2, 2), low = shot.pixel(kFrame.x / 2, 100);
  EXPECT_GT(high.b, high.r + 60) << describe(high);
  // Red is the sky colour's weakest channel, so paling towards the horizon shows there most
  // clearly.
  EXPECT_GT(low.r, high.r + 10) << describe(low) << " under " << describe(high);
  const glm::u8vec4 ground = shot.pixel(kFrame.x / 2, kFrame.y - 5);
  EXPECT_GT(ground.g, ground.r + 30) << describe(ground);
  // A box centred at z = 6 and 2 m deep has its near face at z = 5, which is the face the camera
  // sees.
  const glm::ivec2 red = pixelOf({0, 1, 5});
  EXPECT_TRUE(reddest(shot.pixel(red.x, red.y))) << describe(shot.pixel(red.x, red.y));
  const glm::ivec2 blue = pixelOf({4, 1, 5});
  EXPECT_GT(blue.x, kFrame.x / 2) << "+x must be on the right of the picture";
  EXPECT_TRUE(bluest(shot.pixel(blue.x, blue.y))) << describe(shot.pixel(blue.x, blue.y));
}

TEST_F(GlFrame, TheSunCastsAShadowUnderARaisedBox) {
  // Four samples a pixel (soft edges), and one as low quality takes.
  for (int samples : {4, 1}) {
    renderer_->setShadowSamples(samples);
    Environment env;
    env.fog = false;
    DirectionalLight sun;
    // The slight lean moves the shadow only about 0.15 m towards +z, from a box 3 m up. The ground
    // at z = 8.2 therefore lies near the shadow's middle, and x = 3 lies 2 m outside the box's
    // edge at x = 1.
    sun.direction = {0.0f, -1.0f, 0.05f};
    beginScene(env, sun);
    // The underside is at 2.75 m, above the camera's 2 m, so the camera looks beneath the box and
    // sees the shaded ground.
    drawBox({0, 3, 8}, {2, 0.5f, 2}, {0.8f, 0.8f, 0.8f, 1});
    const Image shot = finish(samples == 1 ? "gl_frame_shadow_1.png" : "gl_frame_shadow.png");
    const glm::ivec2 under = pixelOf({0, 0, 8.2f});
    const glm::ivec2 beside = pixelOf({3, 0, 8.2f});
    const glm::u8vec4 shaded = shot.pixel(under.x, under.y), lit = shot.pixel(beside.x, beside.y);
    EXPECT_LT(shaded.g + 40, lit.g) << samples << " samples: under " << describe(shaded) << " beside " << describe(lit);
  }
  // The loop ends with one sample. The renderer is shared, so later tests would otherwise draw
  // with that setting.
  renderer_->setShadowSamples(4);
}

// A night street: the ground is dark but for the pool under a street light
// and the patch a spot light aims at; without lamps the same frame is dark all over.
TEST_F(GlFrame, LampsLightTheGroundAroundThemAtNight) {
  Environment night;
  night.fog = false;
  night.night = true;
  // Sky and horizon get the same colour, which leaves no gradient.
  night.skyColour = night.horizonColour = {0.02f, 0.03f, 0.08f, 1};
  night.ambientColour = {0.12f, 0.12f, 0.16f, 1};
  DirectionalLight moon;
  moon.intensity = 0.05f;
  const auto street = [&](bool lamps) {
    beginScene(night, moon);
    if (lamps) {
      Lamp post;
      post.position = {-3, 5, 10};
      post.range = 10.0f;
      post.intensity = 1.5f;
      renderer_->addLamp(post);
      Lamp headlight;
      headlight.kind = LampKind::Spot;
      headlight.position = {3, 1, 2};
      // From 1 m up, falling 0.35 for each metre forwards, the beam's centre meets the ground near
      // z = 4.9. The sample at z = 5.5 is about 3 degrees off that line, well inside the cone.
      headlight.direction = glm::normalize(glm::vec3(0, -0.35f, 1));
      headlight.cone = 40.0f;
      headlight.range = 20.0f;
      headlight.intensity = 2.0f;
      renderer_->addLamp(headlight);
    }
    return finish(lamps ? "gl_frame_night_lamps.png" : "gl_frame_night_dark.png");
  };
  const Image lit = street(true);
  // The statistics describe the latest frame, so they are read before the dark one is drawn. The
  // count of 0 after that also shows that lamps do not carry over from one frame to the next.
  EXPECT_EQ(renderer_->lastFrameStats().lamps, 2);
  const Image dark = street(false);
  EXPECT_EQ(renderer_->lastFrameStats().lamps, 0);
  const glm::ivec2 underPost = pixelOf({-3, 0, 10}), aimedAt = pixelOf({3, 0, 5.5f}), beside = pixelOf({-1, 0, 4});
  // About 25 m from the post and 29 m from the spot light, against ranges of 10 and 20 m.
  const glm::ivec2 farOff = pixelOf({12, 0, 30});
  EXPECT_GT(lit.pixel(underPost.x, underPost.y).g, dark.pixel(underPost.x, underPost.y).g + 40) << describe(lit.pixel(underPost.x, underPost.y));
  EXPECT_GT(lit.pixel(aimedAt.x, aimedAt.y).g, lit.pixel(beside.x, beside.y).g + 40) << "the cone lights ahead of the spot light only";
  // near() expects colours from 0 to 1, so the dark frame's bytes are divided by 255 first.
  EXPECT_TRUE(near(lit.pixel(farOff.x, farOff.y), glm::vec3(dark.pixel(farOff.x, farOff.y)) / 255.0f, 2)) << "beyond the lamps' reach the night is as dark";
}

// FXAA: the stair steps along a slanted edge become in-between colours,
// while flat areas keep exactly the colour they were drawn in.
TEST_F(GlFrame, SmoothingBlendsStairStepsAndLeavesFlatAreasAlone) {
  Environment env;
  env.fog = false;
  const auto slantedBox = [&](bool smooth) {
    renderer_->setSmoothing(smooth);
    beginScene(env, DirectionalLight{});
    drawSlantedBox();
    Image shot = finish(smooth ? "gl_frame_fxaa_on.png" : "gl_frame_fxaa_off.png");
    // Smoothing is switched off after each shot, so neither the next picture nor the next test
    // inherits it.
    renderer_->setSmoothing(false);
    return shot;
  };
  const Image sharp = slantedBox(false);
  EXPECT_EQ(renderer_->lastFrameStats().smoothingDrawCalls, 0);
  const Image smooth = slantedBox(true);
  EXPECT_EQ(renderer_->lastFrameStats().smoothingDrawCalls, 1);
  // Only pixels along the box's edges change, and plenty of them do.
  int changed = 0;
  for (int y = 0; y < sharp.height; ++y)
    for (int x = 0; x < sharp.width; ++x) {
      // Widened to signed integers before subtracting; bytes would wrap on a negative difference
      // and count as large changes.
      const glm::ivec4 a(sharp.pixel(x, y)), b(smooth.pixel(x, y));
      if (glm::any(glm::greaterThan(glm::abs(a - b), glm::ivec4(20)))) ++changed;
    }
  EXPECT_GT(changed, 200) << "the edges are smoothed";
  // A fortieth of the 640x360 picture is 5760 pixels. Smoothing that altered whole areas would go
  // far past it.
  EXPECT_LT(changed, sharp.width * sharp.height / 40) << "and nothing else";
  const glm::ivec2 middle = pixelOf({0, 2, 7.8f});
  // Comparing the described colours asks for exact equality in red, green and blue, and prints
  // both values when it fails.
  EXPECT_EQ(describe(smooth.pixel(middle.x, middle.y)), describe(sharp.pixel(middle.x, middle.y)));
}

// Pixels of two pictures that differ by more than a rounding.
int differingPixels(const Image& a, const Image& b) {
  // Both pictures must have the same size, as the loops take their limits from the first. A pixel
  // counts once, however many of its channels differ.
  int differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      differing += glm::any(glm::greaterThan(glm::abs(glm::ivec4(a.pixel(x, y)) - glm::ivec4(b.pixel(x, y))), glm::ivec4(2)));
  return differing;
}

TEST_F(GlFrame, ASmallerSceneIsStretchedOverTheWholeFrameUnderASharpUi) {
  Environment red;
  red.skyColour = red.horizonColour = {0.9f, 0.1f, 0.1f, 1};
  red.fog = false;
  beginScene(red, DirectionalLight{});
  finish("gl_frame_before_scaled.png");  // the window holds red where a scaled frame might fail to reach

  Environment blue = red;
  blue.skyColour = blue.horizonColour = {0.1f, 0.2f, 0.8f, 1};
  // At 0.7 the scene is drawn at about 448x252 and then enlarged to the 640x360 frame.
  renderer_->setRenderScale(0.7f);
  beginScene(blue, DirectionalLight{});
  // One frame pixel high on the 1280x720 canvas drawn at half size.
  UiQuad line;
  // Canvas y grows upwards from the bottom, so 680 to 682 lies 38 to 40 units below the top. At
  // half size that is exactly row 19.
  line.rect = {0, 680, 1280, 2};
  line.colour = {1, 1, 1, 1};
  renderer_->drawQuad(line);
  const Image shot = finish("gl_frame_scaled.png");
  // Restored before the checks, so a failing one cannot leave the shared renderer scaled. The
  // picture and the statistics are already fixed by then.
  renderer_->setRenderScale(1.0f);
  // The enlarging pass is counted as a smoothing draw call even though this test does not turn
  // smoothing on.
  EXPECT_EQ(renderer_->lastFrameStats().smoothingDrawCalls, 1) << "the scene is stretched once";

  const int right = kFrame.x - 1, bottom = kFrame.y - 1;
  for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(right, 0)})
    EXPECT_TRUE(near(shot.pixel(corner.x, corner.y), blue.skyColour, 6)) << "sky corner " << describe(shot.pixel(corner.x, corner.y));
  // A scaled frame that stopped short of an edge would leave the earlier red picture showing in a
  // corner, and neither the sky check nor this green one would accept it.
  for (glm::ivec2 corner : {glm::ivec2(0, bottom), glm::ivec2(right, bottom)}) {
    const glm::u8vec4 p = shot.pixel(corner.x, corner.y);
    EXPECT_TRUE(p.g > p.r + 30 && p.g > p.b + 30) << "ground corner " << describe(p);
  }
  // The line covers exactly one row, white, with the sky right above and below it.
  int whiteRows = 0;
  for (int y = 0; y < 60; ++y) {
    const glm::u8vec4 p = shot.pixel(kFrame.x / 2, y);
    if (near(p, {1, 1, 1}, 2)) ++whiteRows;
    else EXPECT_TRUE(near(p, blue.skyColour, 6)) << "row " << y << ": " << describe(p);
  }
  // A line drawn into the smaller scene would be enlarged with it and blur over neighbouring rows,
  // giving no pure white row or more than one.
  EXPECT_EQ(whiteRows, 1) << "the UI is drawn at the frame's own size";
}

TEST_F(GlFrame, AChangedRenderScaleDrawsTheSceneAtTheNewSize) {
  Environment env;
  env.fog = false;
  const auto slantedBox = [&](float scale) {
    renderer_->setRenderScale(scale);
    beginScene(env, DirectionalLight{});
    drawSlantedBox();
    Image shot = finish("gl_frame_rescaled.png");
    renderer_->setRenderScale(1.0f);
    return shot;
  };
  const Image full = slantedBox(1.0f);
  const Image half = slantedBox(0.5f);
  const Image fullAgain = slantedBox(1.0f);
  // Going back and forth between sizes catches a scene image left over from the previous scale:
  // each repeat has to match its first picture exactly.
  const Image halfAgain = slantedBox(0.5f);
  const Image third = slantedBox(0.33f);
  EXPECT_GT(differingPixels(full, half), 200) << "half the size blurs the box's edges";
  EXPECT_EQ(differingPixels(full, fullAgain), 0) << "back at full size the window is drawn straight again";
  EXPECT_EQ(differingPixels(half, halfAgain), 0);
  // Half size is 320x180 and a third about 211x119, so reusing the half-size image would give no
  // difference here.
  EXPECT_GT(differingPixels(half, third), 200) << "a third is drawn at its own size, not half's";
}

TEST_F(GlFrame, FogHidesFarThingsInTheFogColour) {
  Environment env;
  env.fogColour = env.horizonColour = {0.7f, 0.7f, 0.75f, 1};
  env.fogStart = 20.0f;
  env.fogEnd = 60.0f;
  beginScene(env, DirectionalLight{});
  drawBox({0, 4, 6}, {1, 1, 1}, {0.9f, 0.1f, 0.1f, 1});
  drawBox({0, 30, 150}, {60, 60, 2}, {0.9f, 0.1f, 0.1f, 1});
  const Image shot = finish("gl_frame_fog.png");
  // The wall is 155 m from the camera, far past fogEnd at 60, so only fog colour remains. The
  // point is at x = 10 because the small box near the camera covers the wall's middle.
  const glm::ivec2 farWall = pixelOf({10, 30, 149});
  EXPECT_TRUE(near(shot.pixel(farWall.x, farWall.y), env.fogColour, 3)) << describe(shot.pixel(farWall.x, farWall.y));
  // This face is 11.5 m ahead, before fogStart at 20, so it keeps its own red.
  const glm::ivec2 close = pixelOf({0, 4, 5.5f});
  EXPECT_TRUE(reddest(shot.pixel(close.x, close.y))) << describe(shot.pixel(close.x, close.y));
}

// Rain is drawn by a build of the mesh shader of its own: a wet frame's
// ground darkens and takes a sheen of the sky, a box's side stays as dry.
TEST_F(GlFrame, RainWetsTheGroundAndLeavesSidesAlone) {
  const auto street = [&](float wetness) {
    Environment env;
    env.fog = false;
    // Magenta is strong where the grass is weak. A sheen of it raises red, while the wet darkening
    // lowers green, so the two effects can be told apart in separate channels.
    env.horizonColour = {0.9f, 0.3f, 0.9f, 1};  // a sheen that shows
    env.wetness = wetness;
    beginScene(env, DirectionalLight{});
    drawBox({3, 1, 6}, {2, 2, 2}, {0.8f, 0.8f, 0.8f, 1});
    return finish(wetness > 0.0f ? "gl_frame_wet.png" : "gl_frame_dry.png");
  };
  const Image dry = street(0.0f), wet = street(1.0f);
  // The side point sits just in front of the box's near face at z = 5. The ground point at x = -2
  // is clear of the box, which spans x = 2 to 4.
  const glm::ivec2 ground = pixelOf({-2, 0, 10}), side = pixelOf({3, 1, 4.99f});
  const glm::u8vec4 dryGround = dry.pixel(ground.x, ground.y), wetGround = wet.pixel(ground.x, ground.y);
  EXPECT_GT(wetGround.r, dryGround.r + 8) << "the sky's sheen: " << describe(wetGround) << " over " << describe(dryGround);
  EXPECT_LT(wetGround.g + 8, dryGround.g) << "darkened: " << describe(wetGround) << " over " << describe(dryGround);
  EXPECT_TRUE(near(wet.pixel(side.x, side.y), glm::vec3(dry.pixel(side.x, side.y)) / 255.0f, 1)) << describe(wet.pixel(side.x, side.y));
}

TEST_F(GlFrame, TextAndAHalfFilledRingDrawOverTheScene) {
  Environment env;
  env.skyColour = env.horizonColour = {0.1f, 0.1f, 0.3f, 1};
  env.fog = false;
  beginScene(env, DirectionalLight{});
  // Canvas is 1280x720 at scale 0.5 for a 640x360 frame.
  UiQuad ring;
  ring.rect = {900, 400, 240, 240};
  ring.texture = renderer_->texture("ring");
  ring.colour = {1.0f, 0.85f, 0.0f, 1};
  ring.fill = FillMode::Radial;
  ring.fillOrigin = FillOrigin::Top;
  ring.fillAmount = 0.5f;  // clockwise from the top: the right half
  renderer_->drawQuad(ring);
  UiQuad bar;
  bar.rect = {40, 40, 400, 40};
  bar.colour = {0.0f, 1.0f, 0.0f, 1};
  bar.fill = FillMode::Horizontal;
  // A quarter of 400 units fills the bar from x = 40 to 140, so the check at 60 falls in the
  // filled part and the one at 300 in the empty part.
  bar.fillAmount = 0.25f;
  renderer_->drawQuad(bar);
  UiText text;
  text.text = "BUS";
  text.rect = {40, 560, 600, 120};
  text.fontSize = 100;
  text.colour = {1, 1, 1, 1};
  text.outlineWidth = 4;
  renderer_->drawText(text);
  const Image shot = finish("gl_frame_ui.png");

  // Turns canvas units into a pixel by halving them and flipping y: the ring's centre (1020, 520)
  // becomes pixel (510, 100).
  auto at = [&](float cx, float cy) { return shot.pixel(static_cast<int>(cx * 0.5f), static_cast<int>((720.0f - cy) * 0.5f)); };
  const glm::vec3 yellow{1.0f, 0.85f, 0.0f};
  // Both side checks lie 12 units in from the ring's outer edge at mid-height. Only the right one
  // may be yellow, which proves the direction of the fill as well as its amount.
  EXPECT_TRUE(near(at(900 + 240 - 12, 520), yellow, 8)) << "right of the ring " << describe(at(1128, 520));
  EXPECT_TRUE(near(at(900 + 12, 520), env.skyColour, 8)) << "left of the ring " << describe(at(912, 520));
  EXPECT_TRUE(near(at(1020, 520), env.skyColour, 8)) << "hole of the ring";
  EXPECT_TRUE(near(at(60, 60), {0, 1, 0}, 2)) << "filled quarter of the bar";
  EXPECT_FALSE(near(at(300, 60), {0, 1, 0}, 60)) << "empty part of the bar";
  // Some white glyph pixels and some black outline pixels inside the text box.
  int white = 0, black = 0;
  // The text box covers columns 20 to 320 and rows 20 to 80 of the picture; the scan takes its
  // left part, where the word begins.
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 200; ++x) {
      const glm::u8vec4 p = shot.pixel(x, y);
      white += p.r > 240 && p.g > 240 && p.b > 240;
      black += p.r < 15 && p.g < 15 && p.b < 15;
    }
  EXPECT_GT(white, 300);
  EXPECT_GT(black, 100);
}

TEST_F(GlFrame, EveryShapeParticlesAndALensFlareShow) {
  Environment env;
  env.fog = false;
  beginScene(env, DirectionalLight{});
  struct Shape {
    MeshKind kind;
    glm::vec3 at, size;
    glm::vec4 colour;
  };
  const Shape shapes[] = {{MeshKind::Sphere, {-4.5f, 1, 8}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1}},
                          {MeshKind::Cylinder, {-1.5f, 1, 8}, {2, 2, 2}, {0.1f, 0.8f, 0.9f, 1}},
                          {MeshKind::Capsule, {1.5f, 1.5f, 8}, {1.5f, 3, 1.5f}, {0.9f, 0.6f, 0.1f, 1}},
                          {MeshKind::Wedge, {4.5f, 1, 8}, {2, 2, 3}, {0.7f, 0.2f, 0.8f, 1}}};
  for (const Shape& s : shapes) {
    Material m;
    m.colour = s.colour;
    const BuiltinMesh mesh = renderer_->builtinMesh(s.kind, s.size);
    // The matrix takes the scale that builtinMesh() returns for this size, not the requested size
    // itself; the two need not be equal.
    renderer_->drawMesh(mesh.mesh, m, boxAt(s.at, mesh.scale));
  }
  ParticleSystem sparks(presetSettings(ParticlePreset::Sparks));
  ParticleSystem smoke(presetSettings(ParticlePreset::Smoke));
  // Sixty updates of a sixtieth give the particle systems one simulated second before they are
  // drawn.
  for (int i = 0; i < 60; ++i) {
    sparks.update(1.0f / 60.0f, glm::translate(glm::mat4(1.0f), {-3, 0.2f, 4}));
    smoke.update(1.0f / 60.0f, glm::translate(glm::mat4(1.0f), {3, 0.2f, 4}));
  }
  renderer_->drawParticles(sparks);
  renderer_->drawParticles(smoke);
  LensFlareView flare;
  flare.position = {-6, 6, 20};
  renderer_->drawLensFlare(flare);
  const Image shot = finish("gl_frame_shapes.png");

  for (const Shape& s : shapes) {
    // A point on the face towards the camera, a little above the centre.
    const glm::ivec2 p = pixelOf(s.at + glm::vec3(0, 0.2f, -0.2f * s.size.z));
    const glm::u8vec4 c = shot.pixel(p.x, p.y);
    const glm::ivec3 want(glm::round(glm::vec3(s.colour) * 255.0f));
    // Index of the shape's strongest channel: 0 red, 1 green, 2 blue. The cylinder's (0.1, 0.8,
    // 0.9) gives 2 and the capsule's (0.9, 0.6, 0.1) gives 0.
    const int strongest = want.r > want.g ? (want.r > want.b ? 0 : 2) : (want.g > want.b ? 1 : 2);
    // Light and shade change how bright the face is, so the test asks only that the same channel
    // is still the highest.
    EXPECT_EQ(c[strongest], std::max({c.r, c.g, c.b})) << meshKindName(s.kind) << " " << describe(c);
  }
  const glm::ivec2 glow = pixelOf(flare.position);
  const glm::u8vec4 g = shot.pixel(glow.x, glow.y);
  // The three channels must average above 235, close to white. The sum is done as int and does not
  // wrap.
  EXPECT_GT(g.r + g.g + g.b, 3 * 235) << "lens flare " << describe(g);
}

TEST_F(GlFrame, CountsMatchTheNullBackendForTheSameFrame) {
  const CityBlock glBlock = makeCityBlock(*renderer_);
  renderer_->beginFrame(window_->drawableSize());
  submitCityBlock(*renderer_, glBlock);
  const FrameStats gl = renderer_->endFrame();
  finish("gl_frame_city_block.png");

  // A second renderer without GL builds and submits the same block at the same frame size. Equal
  // counts mean that figures measured headless also hold for the real backend in this scene.
  Renderer headless(makeNullBackend());
  const CityBlock nullBlock = makeCityBlock(headless);
  headless.beginFrame(window_->drawableSize());
  submitCityBlock(headless, nullBlock);
  const FrameStats none = headless.endFrame();
  EXPECT_EQ(gl.drawCalls, none.drawCalls);
  EXPECT_EQ(gl.triangles, none.triangles);
  EXPECT_LE(gl.drawCalls, 150);
}

TEST_F(GlFrame, ScreenshotsRoundTripThroughPng) {
  beginScene(Environment{}, DirectionalLight{});
  drawBox({0, 1, 6}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});
  const Image shot = finish("gl_frame_round_trip.png");
  std::string error;
  // Reads back the file that finish() has just written, so the name must match the one given
  // there.
  const Image back = loadImageFile(testing::scratchFile("gl_frame_round_trip.png"), &error);
  ASSERT_FALSE(back.empty()) << error;
  // PNG is lossless, so every byte has to return unchanged, alpha included.
  EXPECT_EQ(back.rgba, shot.rgba);
  EXPECT_FALSE(writePng("/nonexistent/folder/shot.png", shot, &error));
  // The message has to name the path that failed.
  EXPECT_NE(error.find("/nonexistent/folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace busline::render
