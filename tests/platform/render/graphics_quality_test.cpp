// Graphics quality: the levels, the machine's default, and the render system
// following the store's "GraphicsQuality" at once, frame by frame.
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render/graphics_quality.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline {
namespace {

using render::GraphicsQuality;

// A measured frame rate outranks the renderer's kind: 50 fps in software still gives Medium, and
// 25 fps on hardware gives Low. Only without a measurement does the software flag decide. The
// pairs 49.9 and 50, then 89 and 90, pin both thresholds, with the higher level starting exactly
// at 50 and at 90.
TEST(GraphicsQuality, TheMachineDecidesUntilThePlayerHas) {
  struct Case {
    std::optional<float> fps;
    bool software;
    GraphicsQuality expected;
  };
  const Case cases[] = {
      {std::nullopt, true, GraphicsQuality::Low},   {std::nullopt, false, GraphicsQuality::Medium},
      {25.0f, false, GraphicsQuality::Low},         {49.9f, true, GraphicsQuality::Low},
      {50.0f, true, GraphicsQuality::Medium},       {89.0f, false, GraphicsQuality::Medium},
      {90.0f, true, GraphicsQuality::High},         {240.0f, false, GraphicsQuality::High},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(render::defaultGraphicsQuality(c.fps, c.software), c.expected)
        << (c.fps ? std::to_string(*c.fps) : "no measurement") << (c.software ? " software" : " hardware");
  }
  for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer"})
    EXPECT_TRUE(render::isSoftwareRenderer(cpu)) << cpu;
  for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)", ""})
    EXPECT_FALSE(render::isSoftwareRenderer(gpu)) << gpu;
}

TEST(GraphicsQuality, LevelsSpendMoreAsTheyGoUpAndLowHasNoMultisampling) {
  EXPECT_EQ(render::qualitySettings(GraphicsQuality::Low).multisamples, 0);
  // The list ends at Medium because the loop compares a level with the next one, reached by adding
  // 1 to its number. This needs the enumerators to be consecutive and in rising order; starting
  // from High would cast to a value past the last level.
  for (GraphicsQuality lower : {GraphicsQuality::Low, GraphicsQuality::Medium}) {
    const auto a = render::qualitySettings(lower);
    const auto b = render::qualitySettings(static_cast<GraphicsQuality>(static_cast<int>(lower) + 1));
    EXPECT_LT(a.multisamples, b.multisamples);
    EXPECT_LT(a.shadowMapSize, b.shadowMapSize);
    EXPECT_LT(a.drawDistance, b.drawDistance);
    // These two may stay equal between neighbouring levels, while the three above must strictly
    // rise.
    EXPECT_LE(a.anisotropy, b.anisotropy);
    EXPECT_LE(a.shadowSamples, b.shadowSamples);
  }
  const auto low = render::qualitySettings(GraphicsQuality::Low);
  // Low draws the scene smaller and stretches it; medium and high draw it at the window's size.
  const std::pair<GraphicsQuality, float> scales[] = {
      {GraphicsQuality::Low, 0.7f}, {GraphicsQuality::Medium, 1.0f}, {GraphicsQuality::High, 1.0f}};
  for (const auto& [quality, scale] : scales)
    EXPECT_FLOAT_EQ(render::qualitySettings(quality).renderScale, scale) << static_cast<int>(quality);
  EXPECT_EQ(low.anisotropy, 1) << "anisotropic filtering was half of a software renderer's frame";
  EXPECT_FALSE(low.blendMipmaps);
  EXPECT_EQ(low.shadowSamples, 1);
  EXPECT_EQ(render::graphicsQualityFromInt(-4), GraphicsQuality::Low);
  EXPECT_EQ(render::graphicsQualityFromInt(1), GraphicsQuality::Medium);
  EXPECT_EQ(render::graphicsQualityFromInt(9), GraphicsQuality::High) << "an out-of-range save reads as the nearest level";
}

// The scene holds a single mesh, so the count of drawn instances is 1 or 0 and tells directly
// whether the current draw distance reaches the tower.
class QualityInTheEngine : public ::testing::Test {
 protected:
  QualityInTheEngine() : engine({BUSLINE_TEST_ASSETS, nullptr, true}) {
    installRender(engine, {true, false});
    // Must follow installRender, which puts the render system into the engine that this looks it
    // up from.
    system = renderSystem(engine);
    GameObject* camera = engine.scene().createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>()->clearFlags = CameraClear::SolidColor;
    // 600 m ahead: inside the camera's far clip, beyond low's draw distance.
    GameObject* tower = engine.scene().createObject("Tower");
    tower->setPosition({0, 0, 600});
    tower->addComponent<MeshRenderer>()->size = {20, 60, 20};
  }
  // Runs one whole frame before reading the statistics, so a value stored just before the call has
  // exactly one frame to take effect.
  int drawnAfterAFrame() {
    engine.runFrame(1.0f / 60.0f);
    return system->lastFrameStats().meshInstances;
  }

  Engine engine;
  RenderSystem* system = nullptr;
};

TEST_F(QualityInTheEngine, TheStoredQualityIsAppliedAtOnceAndTheDefaultStandsWhileUnset) {
  EXPECT_EQ(drawnAfterAFrame(), 1);
  EXPECT_EQ(system->quality(), GraphicsQuality::Medium) << "no key, no window: not a software renderer";
  // Stored as the level's number, 0 for Low. The tower at 600 m was drawn at Medium a frame
  // earlier and must vanish in the very next one, with no restart or explicit apply call.
  engine.store().setInt("GraphicsQuality", 0);
  EXPECT_EQ(drawnAfterAFrame(), 0) << "low draws no farther than its distance";
  EXPECT_EQ(system->quality(), GraphicsQuality::Low);
  // Compared with the settings table rather than a literal, so tuning a level's map size leaves
  // this valid. The tower's distance is different: it must stay beyond Low's draw distance and
  // within that of Medium and High.
  EXPECT_EQ(system->renderer().shadowMapSize(), render::qualitySettings(GraphicsQuality::Low).shadowMapSize);
  EXPECT_FLOAT_EQ(system->renderer().renderScale(), render::qualitySettings(GraphicsQuality::Low).renderScale);
  EXPECT_EQ(system->lastFrameStats().smoothingDrawCalls, 1) << "the smaller scene is stretched onto the frame";
  // Going straight from Low to High shows that a change also works upwards: the tower returns and
  // the scene is back at full size.
  engine.store().setInt("GraphicsQuality", 2);
  EXPECT_EQ(drawnAfterAFrame(), 1);
  EXPECT_EQ(system->renderer().shadowMapSize(), render::qualitySettings(GraphicsQuality::High).shadowMapSize);
  EXPECT_EQ(system->drawDistance(), render::qualitySettings(GraphicsQuality::High).drawDistance);
  EXPECT_FLOAT_EQ(system->renderer().renderScale(), 1.0f);
}

}  // namespace
}  // namespace busline
