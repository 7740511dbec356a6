// The render system's walk of a scene, frame by frame, with every draw written
// down: what moves, shows, hides or goes is drawn as it stands in the frame it
// happens, wherever it was before, and what no camera sees still casts its
// shadow and still hides a lens flare.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "platform/window/window.h"
#include "recording_backend.h"

namespace busline {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Drawn {
  std::vector<render::MeshInstance> seen;     // in camera passes
  std::vector<render::MeshInstance> shadows;  // in the shadow pass
  std::size_t overlayVertices = 0;
  int handedOver = 0;  // meshes the renderer was given, drawn or culled
};

// The render module's classes, registered by installing it once in an engine
// of its own (one engine at a time).
struct RenderClasses {
  RenderClasses() {
    Engine scratch({BUSLINE_TEST_ASSETS, nullptr, true});
    installRender(scratch, {true, false});
  }
};

class RenderWalk : public ::testing::Test {
 protected:
  RenderWalk() : engine({BUSLINE_TEST_ASSETS, nullptr, true}) {
    auto renderer = std::make_unique<render::Renderer>(std::make_unique<render::testing::RecordingBackend>(calls));
    engine.addSubsystem(std::make_unique<RenderSystem>(nullptr, std::move(renderer)));
    system = renderSystem(engine);
    camera = engine.scene().createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  }
  MeshRenderer* box(const char* name, Vec3 at, GameObject* parent = nullptr) {
    GameObject* o = engine.scene().createObject(name, parent);
    o->setLocalPosition(at);
    return o->addComponent<MeshRenderer>();
  }
  Drawn frame() {
    calls.clear();
    engine.runFrame(kFrame);
    Drawn d;
    for (const render::testing::RecordedCall& c : calls) {
      if (c.what == "meshes") d.seen.insert(d.seen.end(), c.instances.begin(), c.instances.end());
      if (c.what == "shadow") d.shadows.insert(d.shadows.end(), c.instances.begin(), c.instances.end());
      if (c.what == "overlay") d.overlayVertices += c.count;
    }
    d.handedOver = system->lastFrameStats().meshInstances + system->lastFrameStats().culledInstances;
    return d;
  }
  // A few frames with nothing changing, so the walk knows where everything is.
  void settle() {
    for (int i = 0; i < 3; ++i) frame();
  }
  static bool drawnAt(const std::vector<render::MeshInstance>& list, Vec3 at) {
    return std::any_of(list.begin(), list.end(),
                       [&](const render::MeshInstance& m) { return glm::distance(Vec3(m.model[3]), at) < 1e-3f; });
  }

  RenderClasses classes;
  std::vector<render::testing::RecordedCall> calls;
  Engine engine;
  RenderSystem* system = nullptr;
  GameObject* camera = nullptr;
};

TEST_F(RenderWalk, AMeshFromACellOutOfViewIsDrawnInTheFrameItArrives) {
  MeshRenderer* mover = box("Mover", {0, 0, -600});
  box("Neighbour", {5, 0, -600});
  settle();
  EXPECT_EQ(frame().handedOver, 0) << "600 m behind the camera: its cell is passed over";
  mover->gameObject().setPosition({0, 0, 20});
  const Drawn arrived = frame();
  EXPECT_TRUE(drawnAt(arrived.seen, {0, 0, 20}));
  EXPECT_EQ(arrived.seen.size(), 1u);
  mover->gameObject().setPosition({0, 0, -600});
  EXPECT_TRUE(frame().seen.empty()) << "and gone from view in the frame it leaves";
}

TEST_F(RenderWalk, AMeshMovedByItsParentIsDrawnWhereTheParentTookIt) {
  GameObject* arm = engine.scene().createObject("Arm");
  box("Hand", {0, 0, -40}, arm);
  settle();
  EXPECT_TRUE(frame().seen.empty());
  arm->setEulerAngles({0, 180, 0});  // swings the hand round in front of the camera
  EXPECT_TRUE(drawnAt(frame().seen, {0, 0, 40}));
  // Parent and child moved in one frame: the child is placed once, with both moves.
  arm->setPosition({10, 0, 0});
  arm->child(0)->setLocalPosition({0, 0, -30});
  const Drawn both = frame();
  EXPECT_EQ(both.seen.size(), 1u);
  EXPECT_TRUE(drawnAt(both.seen, {10, 0, 30}));
}

TEST_F(RenderWalk, AMeshHiddenShownOrDestroyedDuringAFrameIsDrawnAsItStandsAtTheRender) {
  MeshRenderer* a = box("A", {0, 0, 10});
  MeshRenderer* b = box("B", {3, 0, 10});
  settle();
  struct Case {
    const char* what;
    void (*change)(Engine&, MeshRenderer&);
    std::size_t drawn;
  };
  const Case cases[] = {
      {"its object hidden", [](Engine&, MeshRenderer& m) { m.gameObject().setActive(false); }, 1},
      {"its object shown again", [](Engine&, MeshRenderer& m) { m.gameObject().setActive(true); }, 2},
      {"disabled", [](Engine&, MeshRenderer& m) { m.setEnabled(false); }, 1},
      {"enabled again", [](Engine&, MeshRenderer& m) { m.setEnabled(true); }, 2},
      {"moved far off and back within the frame",
       [](Engine&, MeshRenderer& m) {
         m.gameObject().setPosition({0, 0, 5000});
         m.gameObject().setPosition({0, 0, 10});
       },
       2},
  };
  for (const Case& c : cases) {
    c.change(engine, *a);
    EXPECT_EQ(frame().seen.size(), c.drawn) << c.what;
  }
  engine.destroy(&a->gameObject());
  EXPECT_EQ(frame().seen.size(), 2u) << "destroyed at the end of the frame: drawn in it";
  const Drawn after = frame();
  EXPECT_EQ(after.seen.size(), 1u);
  EXPECT_TRUE(drawnAt(after.seen, b->gameObject().position()));
}

TEST_F(RenderWalk, AChangeMadeWhileOutOfViewShowsWhenItComesIntoView) {
  MeshRenderer* behind = box("Behind", {0, 0, -300});
  settle();
  behind->color = {1, 0, 0, 1};
  camera->setEulerAngles({0, 180, 0});
  const Drawn turned = frame();
  ASSERT_EQ(turned.seen.size(), 1u);
  EXPECT_EQ(turned.seen[0].colour, glm::vec4(1, 0, 0, 1));
}

TEST_F(RenderWalk, AMeshOutOfViewStillCastsItsShadowIntoView) {
  MeshRenderer* near = box("Near behind", {0, 4, -8});
  box("Far behind", {0, 4, -600});
  near->castShadows = false;
  settle();
  EXPECT_TRUE(frame().shadows.empty());
  near->castShadows = true;  // changed while out of view
  const Drawn d = frame();
  EXPECT_TRUE(d.seen.empty());
  ASSERT_EQ(d.shadows.size(), 1u);
  EXPECT_TRUE(drawnAt(d.shadows, {0, 4, -8}));
}

// A flare shows until its light is a little way off the picture's edge; a mesh
// on the way to it there is out of view, yet hides it all the same.
TEST_F(RenderWalk, AMeshJustOutOfViewStillHidesALensFlareBehindIt) {
  GameObject* light = engine.scene().createObject("Light");
  light->setPosition({452, 0, 400});  // 10 % beyond the right edge of a 16:9 picture
  light->addComponent<LensFlare>();
  settle();
  EXPECT_GT(frame().overlayVertices, 0u) << "nothing between: the flare shows";
  box("Wall", {226, 0, 200})->size = {4, 4, 4};
  settle();
  const Drawn hidden = frame();
  EXPECT_TRUE(hidden.seen.empty()) << "the wall is out of view";
  EXPECT_EQ(hidden.overlayVertices, 0u);
}

}  // namespace
}  // namespace busline
