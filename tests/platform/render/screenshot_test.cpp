// Renders the test scene offscreen through the render and UI modules (scene
// file, components, the render system and its screenshot hook)
// and checks pixels where the scene puts things: sky, grass, road, cubes, a
// UI title and a filled ring.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/modules.h"
#include "platform/engine.h"
#include "platform/render/camera_math.h"
#include "platform/render/image.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/ui/ui_module.h"
#include "scratch_file.h"

namespace busline {
namespace {

class Screenshot : public ::testing::Test {
 protected:
  Screenshot() : engine({BUSLINE_TEST_ASSETS, nullptr, true}) {
    installRender(engine, {true, true});
    installUi(engine, {true, true});
    engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_TEST_ASSETS) / "scenes" / "build.json");
    engine.scenes().loadNow("TestRender");
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0f / 60.0f);
  }
  render::Image shoot(const std::string& name) {
    const std::string file = render::testing::scratchFile(name);
    const std::string problem = engine.hooks().screenshot(file);
    EXPECT_EQ(problem, "");
    std::string error;
    render::Image image = render::loadImageFile(file, &error);
    EXPECT_FALSE(image.empty()) << error;
    std::printf("wrote %s\n", file.c_str());
    return image;
  }
  // Where a world point of the test scene shows, for its 1280x720 main camera.
  glm::ivec2 pixelOf(Vec3 world) {
    GameObject* cameraObject = engine.scene().find("Main Camera");
    const glm::mat4 vp = render::perspectiveProjection(60.0f, 1280.0f / 720.0f, 0.3f, 1000.0f) *
                         render::viewFromCameraWorld(cameraObject->worldMatrix());
    const glm::vec3 ndc = render::projectToNdc(vp, world, nullptr);
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * 1280.0f), static_cast<int>((0.5f - ndc.y * 0.5f) * 720.0f)};
  }

  Engine engine;
};

std::string rgb(glm::u8vec4 p) { return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b); }

TEST_F(Screenshot, TestSceneShowsSkyGroundCubesTextAndRing) {
  const render::Image shot = shoot("test_render.png");
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);

  // The scene's sky overhead fading to its horizon colour at eye level.
  // The camera sees up to 20° above eye level, so the top is halfway there.
  const glm::u8vec4 top = shot.pixel(100, 0), nearHorizon = shot.pixel(100, 240);
  EXPECT_GT(top.b, 225) << rgb(top);
  EXPECT_LT(top.r + 40, nearHorizon.r) << rgb(top) << " above " << rgb(nearHorizon);
  EXPECT_NEAR(nearHorizon.r, 204, 25) << "horizon " << rgb(nearHorizon);
  EXPECT_GT(nearHorizon.b, 225) << "horizon " << rgb(nearHorizon);

  const glm::u8vec4 grass = shot.pixel(100, 700);
  EXPECT_GT(grass.g, grass.r + 40) << rgb(grass);
  EXPECT_GT(grass.g, grass.b + 40) << rgb(grass);

  const glm::ivec2 red = pixelOf({0, 1, 5});
  const glm::u8vec4 redPixel = shot.pixel(red.x, red.y);
  EXPECT_GT(redPixel.r, redPixel.g + 80) << rgb(redPixel);
  const glm::ivec2 blue = pixelOf({4, 1, 5.5f});
  EXPECT_GT(blue.x, 640) << "the cube at +x is on the right";
  const glm::u8vec4 bluePixel = shot.pixel(blue.x, blue.y);
  EXPECT_GT(bluePixel.b, bluePixel.r + 60) << rgb(bluePixel);

  const glm::ivec2 road = pixelOf({1.5f, 0.04f, 2});  // between the centre line and the edge line
  const glm::u8vec4 asphalt = shot.pixel(road.x, road.y);
  EXPECT_LT(std::abs(asphalt.r - asphalt.g), 12) << "grey road " << rgb(asphalt);
  EXPECT_LT(asphalt.r, 110) << "dark asphalt " << rgb(asphalt);
  const glm::ivec2 dash = pixelOf({0, 0.04f, 1});
  EXPECT_GT(shot.pixel(dash.x, dash.y).r, 200) << "centre dash " << rgb(shot.pixel(dash.x, dash.y));

  const glm::ivec2 hidden = pixelOf({0, 3, 4});
  const glm::u8vec4 hiddenPixel = shot.pixel(hidden.x, hidden.y);
  EXPECT_FALSE(hiddenPixel.r > 200 && hiddenPixel.g > 200 && hiddenPixel.b < 80) << "the hidden yellow cube shows";

  // The title: white glyphs with a dark outline across the top middle.
  int white = 0, dark = 0;
  for (int y = 30; y < 110; ++y)
    for (int x = 440; x < 840; ++x) {
      const glm::u8vec4 p = shot.pixel(x, y);
      white += p.r > 240 && p.g > 240 && p.b > 240;
      dark += p.r < 30 && p.g < 30 && p.b < 30;
    }
  EXPECT_GT(white, 1500);
  EXPECT_GT(dark, 400);

  // The ring, three quarters clockwise from the top: the top left quarter is empty.
  auto ringAt = [&](float dx, float dy) { return shot.pixel(1140 + static_cast<int>(dx), 720 - 140 - static_cast<int>(dy)); };
  const glm::u8vec4 right = ringAt(90, 0), bottom = ringAt(0, -90), left = ringAt(-90, 0), topLeft = ringAt(-64, 64);
  for (glm::u8vec4 p : {right, bottom, left}) {
    EXPECT_GT(p.r, 230) << rgb(p);
    EXPECT_LT(p.b, 40) << rgb(p);
  }
  EXPECT_GT(topLeft.g, topLeft.r + 40) << "the unfilled quarter shows the grass " << rgb(topLeft);
  EXPECT_GT(ringAt(0, 0).g, ringAt(0, 0).r + 40) << "the hole of the ring";
}

// The game's headless run draws only its pictures: what moved in the frames
// between two pictures is drawn where it went, not where the last one saw it.
TEST_F(Screenshot, ThePictureShowsWhatMovedSinceTheLastOne) {
  renderSystem(engine)->setDrawsFrames(false);
  const glm::ivec2 before = pixelOf({0, 1, 5});
  const glm::ivec2 after = pixelOf({-4, 1, 5});
  const glm::u8vec4 first = shoot("moved_before.png").pixel(before.x, before.y);
  EXPECT_GT(first.r, first.g + 80) << "the cube where it stood: " << rgb(first);
  engine.scene().find("Red Cube")->setPosition({-4, 1, 6});
  for (int i = 0; i < 3; ++i) engine.runFrame(1.0f / 60.0f);
  const render::Image shot = shoot("moved_after.png");
  const glm::u8vec4 there = shot.pixel(after.x, after.y), left = shot.pixel(before.x, before.y);
  EXPECT_GT(there.r, there.g + 80) << "the cube where it went: " << rgb(there);
  EXPECT_LT(left.r, left.g + 40) << "nothing red where it was: " << rgb(left);
}

TEST_F(Screenshot, FramesAreCountedAndFitTheBudget) {
  engine.runFrame(1.0f / 60.0f);
  const render::FrameStats& stats = renderSystem(engine)->lastFrameStats();
  EXPECT_EQ(stats.cameras, 1);
  EXPECT_EQ(stats.meshInstances, 4) << "ground, road, two cubes; the hidden cube is not drawn";
  EXPECT_GE(stats.overlayDrawCalls, 3) << "title outline, title, ring";
  EXPECT_GT(stats.shadowDrawCalls, 0);
}

TEST_F(Screenshot, AFileThatCannotBeWrittenIsReported) {
  const std::string problem = engine.hooks().screenshot("/nonexistent/dir/shot.png");
  EXPECT_NE(problem.find("/nonexistent/dir/shot.png"), std::string::npos) << problem;
}

// The game's own headless runs (no frame counting) render offscreen only for
// their pictures: the frames between draw nothing, and a screenshot draws the
// frame it takes.
TEST(HeadlessScreenshots, DrawOnlyTheFramesTheyTake) {
  Engine engine({BUSLINE_TEST_ASSETS, nullptr, true});
  installRender(engine, {true, true, /*countHeadlessFrames=*/false});
  installUi(engine, {true, true, false});
  engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_TEST_ASSETS) / "scenes" / "build.json");
  engine.scenes().loadNow("TestRender");
  for (int i = 0; i < 3; ++i) engine.runFrame(1.0f / 60.0f);
  RenderSystem* system = renderSystem(engine);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->lastFrameStats().drawCalls, 0);
  EXPECT_EQ(engine.hooks().screenshot(render::testing::scratchFile("headless_only.png")), "");
  EXPECT_GT(system->lastFrameStats().sceneDrawCalls, 0);
}

}  // namespace
}  // namespace busline
