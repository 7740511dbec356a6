// The render components in a headless engine on the null backend: what is
// drawn follows enabled flags, shown objects and the main camera tag.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "app/modules.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "scratch_file.h"

namespace busline {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A running engine with one main camera at the origin looking along +z, so a box at z = 10 is
// straight ahead. The raw pointers are borrowed from the engine and its scene.
class RenderComponents : public ::testing::Test {
 protected:
  RenderComponents() : engine({BUSLINE_TEST_ASSETS, nullptr, true}) {
    installRender(engine, {true, false});
    system = renderSystem(engine);
    camera = engine.scene().createObject("Main Camera");
    camera->setTag("MainCamera");
    // A flat clear: no sky pass in the counts, only what the tests draw.
    camera->addComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  }
  // Returns the renderer rather than the object, which tests reach through gameObject() when they
  // need to hide it.
  MeshRenderer* box(const char* name, Vec3 at) {
    GameObject* o = engine.scene().createObject(name);
    o->setPosition(at);
    return o->addComponent<MeshRenderer>();
  }
  // The result is a reference, not a copy: compare its numbers before running another frame.
  const render::FrameStats& frame() {
    engine.runFrame(kFrame);
    return system->lastFrameStats();
  }

  Engine engine;
  RenderSystem* system = nullptr;
  GameObject* camera = nullptr;
};

TEST_F(RenderComponents, MeshRenderersDrawOnlyWhileEnabledAndShown) {
  MeshRenderer* a = box("A", {0, 0, 10});
  MeshRenderer* b = box("B", {2, 0, 10});
  EXPECT_EQ(frame().meshInstances, 2);
  // Two separate switches are tried: a is disabled as a component, b is hidden through its object.
  // Either one must stop the drawing, and undoing both brings back the two boxes.
  a->setEnabled(false);
  EXPECT_EQ(frame().meshInstances, 1);
  b->gameObject().setActive(false);
  EXPECT_EQ(frame().meshInstances, 0);
  a->setEnabled(true);
  b->gameObject().setActive(true);
  EXPECT_EQ(frame().meshInstances, 2);
}

TEST_F(RenderComponents, OnlyMeshRenderersNearACameraAreGatheredAndTheyFollowTheirMoves) {
  GameObject* holder = engine.scene().createObject("Far");
  holder->setPosition({0, 0, 5000});
  GameObject* child = engine.scene().createObject("Box", holder);
  MeshRenderer* far = child->addComponent<MeshRenderer>();
  far->size = {4, 4, 4};
  const render::FrameStats& away = frame();
  // Drawn plus culled is the number handed to the renderer. Zero means the box was left out
  // earlier; a box merely outside the view would still count as culled.
  EXPECT_EQ(away.meshInstances + away.culledInstances, 0) << "five kilometres off: not even handed to the renderer";
  // The renderer sits on the child, so its place in the world changes through the parent as well:
  // 0 + 10 puts it 10 m ahead.
  holder->setPosition({0, 0, 0});
  child->setLocalPosition({0, 0, 10});
  EXPECT_EQ(frame().meshInstances, 1) << "moved with its parent into view";
  camera->setPosition({0, 0, -6000});
  const render::FrameStats& left = frame();
  EXPECT_EQ(left.meshInstances + left.culledInstances, 0) << "the camera went away";
  camera->setPosition({0, 0, 0});
  // The box is 4 m deep around z = 10, so it spans 8 to 12 m from the camera.
  system->setDrawDistance(12.0f);
  const render::FrameStats& near = frame();
  EXPECT_EQ(near.meshInstances + near.culledInstances, 1) << "10 m away, within the draw distance";
  child->setLocalPosition({0, 0, 900});
  const render::FrameStats& beyond = frame();
  EXPECT_EQ(beyond.meshInstances + beyond.culledInstances, 0) << "beyond the draw distance";
  // At z = 900 and 2000 m deep the box runs from -100 to 1900, so it reaches the camera although
  // its centre lies far beyond the 12 m draw distance.
  far->size = {2000, 1, 2000};
  far->setEnabled(false);
  far->setEnabled(true);  // placed again as a large one: the ground reaches every camera
  EXPECT_EQ(frame().meshInstances, 1);
}

TEST_F(RenderComponents, ACameraRendersWhileItsObjectIsShown) {
  box("A", {0, 0, 10});
  EXPECT_EQ(frame().cameras, 1);
  camera->setActive(false);
  EXPECT_EQ(frame().cameras, 0);
  EXPECT_EQ(frame().meshInstances, 0);
  camera->setActive(true);
  // The object is shown again at this point, so the missing camera is due to the component's own
  // flag.
  camera->getComponent<Camera>()->setEnabled(false);
  EXPECT_EQ(frame().cameras, 0);
}

TEST_F(RenderComponents, TheCameraTaggedMainCameraIsMain) {
  GameObject* other = engine.scene().createObject("Mirror");
  other->addComponent<Camera>()->depth = -5.0f;
  EXPECT_EQ(Camera::main(), camera->getComponent<Camera>());
  camera->setTag("Untagged");
  // The main camera is found by its tag alone: with no tagged camera there is none, even though
  // both cameras go on rendering, as the next check shows.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(frame().cameras, 2);
}

TEST_F(RenderComponents, WorldPointsMapToScreenPointsOfTheMainCamera) {
  const Camera* main = camera->getComponent<Camera>();
  const Vec2 screen{1280, 720};
  const Vec3 ahead = main->worldToScreenPoint({0, 0, 10}, screen);
  EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
  EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
  // z is the distance ahead of the camera in world units, not a depth between 0 and 1.
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  EXPECT_GT(main->worldToScreenPoint({3, 1, 10}, screen).x, 640.0f);
  // A point above the centre gets a larger y, so screen y grows upwards here, unlike finger
  // points, which count from the top.
  EXPECT_GT(main->worldToScreenPoint({3, 1, 10}, screen).y, 360.0f);
  // A point behind the camera is told by its negative z, so callers need to look at z before using
  // x and y.
  EXPECT_LT(main->worldToScreenPoint({0, 0, -3}, screen).z, 0.0f);
}

// A map: an orthographic camera high above that draws only its own layer. The
// world's camera never draws the map's marks, the map never the world, and the
// map's frame is a box: what lies inside it is drawn however far below.
TEST_F(RenderComponents, AMapCameraDrawsItsOwnLayerInsideItsOrthographicFrame) {
  constexpr int kMapLayer = 8;
  GameObject* mapObject = engine.scene().createObject("Map Camera");
  mapObject->setPosition({0, 400, 0});
  mapObject->setEulerAngles({90, 0, 0});
  Camera* map = mapObject->addComponent<Camera>();
  map->orthographic = true;
  map->orthographicSize = 100.0f;
  map->farClip = 500.0f;
  map->cullingMask = 1 << kMapLayer;
  map->clearFlags = CameraClear::SolidColor;
  map->viewportSize = {0.25f, 0.25f * 16.0f / 9.0f};  // square on a 16:9 screen
  camera->setPosition({0, 2, -20});

  box("House", {0, 0, 10});
  MeshRenderer* mark = box("Mark", {0, 0, 10});
  mark->layer = kMapLayer;
  EXPECT_EQ(frame().meshInstances, 2) << "each drawn once, by its own camera";

  camera->getComponent<Camera>()->setEnabled(false);
  EXPECT_EQ(frame().meshInstances, 1) << "the map alone draws its mark, not the house";

  // 90 m off the centre, 400 m below: a perspective view of 60 degrees would
  // still see it, and so does the map; 120 m off is outside the map's frame.
  mark->gameObject().setPosition({90, 0, -90});
  EXPECT_EQ(frame().meshInstances, 1);
  mark->gameObject().setPosition({120, 0, 0});
  EXPECT_EQ(frame().meshInstances, 0);
  EXPECT_NEAR(map->worldToScreenPoint({0, 0, 100}, {1280, 720}).y, 0.25f * 16.0f / 9.0f * 720.0f, 0.5f)
      << "the top of the frame is orthographicSize north of its centre";
}

TEST_F(RenderComponents, UnknownMeshNamesAndBrokenCustomMeshesDrawNothing) {
  box("A", {0, 0, 10})->mesh = "teapot";
  MeshRenderer* custom = box("B", {0, 0, 10});
  custom->mesh = "custom";
  custom->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  // Index 5 is past the last of three vertices, so the whole mesh is refused.
  custom->triangles = {0, 1, 5};
  EXPECT_EQ(frame().meshInstances, 0);
  // The public vectors are edited in place with no further call, so the next frame has to notice
  // the change by itself.
  custom->triangles = {0, 1, 2};  // a change of data is picked up
  EXPECT_EQ(frame().meshInstances, 1);
  EXPECT_EQ(system->lastFrameStats().triangles, 2) << "one triangle, in the shadow pass and the camera pass";
  custom->vertices.push_back({1, 1, 0});
  custom->triangles.insert(custom->triangles.end(), {1, 3, 2});
  // Two triangles in two passes make 4.
  EXPECT_EQ(frame().triangles, 4);
}

TEST_F(RenderComponents, ParticleEmittersStartOverEachTimeTheyAreShown) {
  GameObject* smoke = engine.scene().createObject("Smoke");
  smoke->setPosition({0, 0, 10});
  ParticleEmitter* emitter = smoke->addComponent<ParticleEmitter>();
  emitter->preset = "burst";
  // Hiding and showing the object starts the emitter over, now with the preset set after the
  // component was added.
  smoke->setActive(false);
  smoke->setActive(true);
  frame();
  const std::size_t burst = emitter->particles().particles().size();
  EXPECT_GT(burst, 0u);
  // 200 frames of 1/60 s are about 3.3 s, long enough for the burst to end.
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(emitter->particles().particles().size(), 0u) << "a burst dies out";
  smoke->setActive(false);
  smoke->setActive(true);
  frame();
  // The same count as the first time shows a full new burst, not a few leftovers.
  EXPECT_EQ(emitter->particles().particles().size(), burst);
  EXPECT_EQ(system->lastFrameStats().sceneDrawCalls, 1) << "one sprite call for the emitter";
}

// Street lights and headlights are kept for the night; a lamp that is not
// lights by day too; the sun is never taken for a lamp.
TEST_F(RenderComponents, LampsMarkedForTheNightLightOnlyANightScene) {
  const auto lamp = [&](const char* name, Vec3 at, bool nightOnly) {
    GameObject* o = engine.scene().createObject(name);
    o->setPosition(at);
    Light* light = o->addComponent<Light>();
    light->kind = LightKind::Point;
    light->nightOnly = nightOnly;
    return light;
  };
  engine.scene().createObject("Sun")->addComponent<Light>();
  for (int i = 0; i < 10; ++i) lamp("StreetLight", {0, 6, 5.0f * static_cast<float>(i)}, true);
  Light* glow = lamp("Glow", {0, 1, 2}, false);
  engine.store().setInt(render::kGraphicsQualityKey, 0);
  EXPECT_EQ(frame().lamps, 1) << "by day only the lamp not kept for the night";
  engine.scene().setEnvironmentJson(R"({"night": true})");
  EXPECT_EQ(frame().lamps, 4) << "at night the low quality's four nearest";
  engine.store().setInt(render::kGraphicsQualityKey, 2);
  EXPECT_EQ(frame().lamps, 8) << "high quality lights eight";
  glow->setEnabled(false);
  camera->setPosition({0, 0, 20});  // the eighth and ninth nearest as near as each other
  EXPECT_EQ(frame().lamps, 7) << "the lamp at the edge of the eight nearest has faded out";
}

TEST_F(RenderComponents, LensFlaresDrawOnlyWhileEnabled) {
  GameObject* lamp = engine.scene().createObject("Lamp");
  lamp->setPosition({0, 2, 30});
  LensFlare* flare = lamp->addComponent<LensFlare>();
  // The lamp stands 2 m up and 30 m ahead, in the camera's view, and its flare is the only thing
  // in the overlay.
  EXPECT_EQ(frame().overlayDrawCalls, 1);
  flare->setEnabled(false);
  EXPECT_EQ(frame().overlayDrawCalls, 0);
}

TEST_F(RenderComponents, AHeadlessRunWithoutPixelsRefusesScreenshots) {
  // Stops here if no hook is set, since the next line calls it. A refusal comes back as text
  // saying what is wrong.
  ASSERT_TRUE(engine.hooks().screenshot);
  const std::string problem = engine.hooks().screenshot(render::testing::scratchFile("none.png"));
  EXPECT_NE(problem.find("no pixels"), std::string::npos) << problem;
}

}  // namespace
}  // namespace busline
