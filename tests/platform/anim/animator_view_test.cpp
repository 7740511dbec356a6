// Animators out of every camera's view: what waits and what does not. A
// limb that carries only meshes keeps its pose until the figure is seen; the
// figure's own transform, a child with another component on it, and shown or
// hidden parts are written every frame; a quiet figure sleeps until a
// parameter is set or it may be seen. Seen again, the limb is where the same
// figure's limb is when it was seen all along.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/anim_module.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/render_components.h"
#include "platform/scene.h"

namespace busline {
namespace {

// Stands in for anything but a mesh on a child: a collider, a light.
class Marker : public Component {
 public:
  static void describe(ClassBuilder<Marker>& /*c*/) {}
};

constexpr float kFrame = 1.0f / 60.0f;

// Two figures alike, one by the camera and one a kilometre away. Each swings
// its leg while "walk" is set and stands still otherwise; it also moves
// itself, turns a child that carries a Marker, and shows its hat at 0.5 s.
std::string figure(const char* name, float x) {
  return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "children": [
   {"name": "Figure", "components": [{"type": "Animator",
      "parameters": [{"name": "walk", "type": "bool", "default": true}],
      "states": [{"name": "Walk", "clip": "walk"}, {"name": "Idle", "clip": "idle"}],
      "transitions": [{"from": "Walk", "to": "Idle", "conditions": [{"bool": "walk", "equals": false}]},
                      {"from": "Idle", "to": "Walk", "conditions": [{"bool": "walk", "equals": true}]}],
      "clips": [{"name": "walk", "length": 0.6, "loop": true, "tracks": [
          {"path": "Leg", "property": "rotation", "keys": [[0, [30, 0, 0]], [0.3, [-30, 0, 0]], [0.6, [30, 0, 0]]]},
          {"path": "Lamp", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.6, [0, 90, 0]]]},
          {"property": "position", "keys": [[0, [0, 0, 0]], [0.6, [0, 0, 1]]]},
          {"path": "Hat", "property": "active", "keys": [[0, false], [0.5, true]]}]},
        {"name": "idle", "length": 0.5, "loop": true, "tracks": [
          {"path": "Leg", "property": "rotation", "keys": [[0, [10, 0, 0]], [0.5, [-10, 0, 0]]]}]}]}],
    "children": [{"name": "Leg", "children": [{"name": "Shape", "components": [{"type": "MeshRenderer"}]}]},
                 {"name": "Lamp", "components": [{"type": "Marker"}]},
                 {"name": "Hat"}]}]})";
}

class AnimatorViewTest : public ::testing::Test {
 protected:
  AnimatorViewTest() {
    Registry& registry = Registry::instance();
    if (!registry.find("Marker")) registry.add<Marker>("Marker");
    if (!registry.find("MeshRenderer")) registry.add<MeshRenderer>("MeshRenderer");
    if (!registry.find("Camera")) registry.add<Camera>("Camera");
    setupLog({spdlog::level::warn, std::nullopt});
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes" / "view_test.json")
        << R"({"objects": [{"name": "Eye", "components": [{"type": "Camera"}]},
                       {"name": "FarEye", "active": false, "position": [1000, 0, -5], "components": [{"type": "Camera"}]}, )"
        << figure("Near", 2.0f) << ", "
        << figure("Far", 1000.0f) << "]}";
    installAnim(engine, ModuleOptions{});
    engine.scenes().setBuildList({{"ViewTest", assets / "scenes" / "view_test.json"}});
    engine.scenes().loadNow("ViewTest");
  }
  ~AnimatorViewTest() override { std::filesystem::remove_all(assets); }

  GameObject& object(const std::string& path) { return *engine.scene().findPath(path); }
  // A part of the near or the far figure ("" for the figure itself).
  GameObject& near(const std::string& part = "") { return object("Near/Figure" + (part.empty() ? "" : "/" + part)); }
  GameObject& far(const std::string& part = "") { return object("Far/Figure" + (part.empty() ? "" : "/" + part)); }
  AnimatorSystem& system() { return *engine.subsystem<AnimatorSystem>(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }
  static bool same(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }
  // Brings the far figure into view too, as a second camera would.
  void lookAtFar() { object("FarEye").setActive(true); }

  std::filesystem::path assets =
      std::filesystem::temp_directory_path() / ("busline_animator_view_test-" + std::to_string(::getpid()));
  Engine engine{{assets, nullptr, true}};
};

TEST_F(AnimatorViewTest, OutOfViewOnlyTheLimbsWait) {
  const Quat legAtStart = far("Leg").localRotation();
  frames(32);  // 0.53 s: mid-stride, the hat shown
  EXPECT_TRUE(same(far("Leg").localRotation(), legAtStart)) << "the far leg waits";
  EXPECT_FALSE(same(near("Leg").localRotation(), legAtStart)) << "the near leg swings";
  EXPECT_TRUE(same(far("Lamp").localRotation(), near("Lamp").localRotation()))
      << "a child with more than meshes turns anyway";
  EXPECT_NEAR(far().localPosition().z, near().localPosition().z, 1e-5f) << "the figure moves anyway";
  EXPECT_TRUE(far("Hat").activeSelf()) << "parts are shown anyway";
  lookAtFar();
  frames(1);
  EXPECT_TRUE(same(far("Leg").localRotation(), near("Leg").localRotation()))
      << "seen, the leg is where it would have been";
}

TEST_F(AnimatorViewTest, AQuietFigureSleepsUntilAParameterOrTheViewWakesIt) {
  frames(2);
  EXPECT_EQ(system().sleeping(), 0u) << "a walk that moves its figure is written every frame";
  far().getComponent<Animator>()->setBool("walk", false);
  near().getComponent<Animator>()->setBool("walk", false);
  frames(3);
  EXPECT_EQ(system().sleeping(), 1u) << "standing out of view, the far figure sleeps";
  frames(50);
  EXPECT_NEAR(far().getComponent<Animator>()->stateTime(),
              near().getComponent<Animator>()->stateTime(), 1e-4f)
      << "its clock reads as if it ran";
  far().getComponent<Animator>()->setBool("walk", true);
  near().getComponent<Animator>()->setBool("walk", true);
  EXPECT_EQ(system().sleeping(), 0u) << "a parameter wakes it";
  frames(20);
  far().getComponent<Animator>()->setBool("walk", false);
  near().getComponent<Animator>()->setBool("walk", false);
  frames(30);
  ASSERT_EQ(system().sleeping(), 1u);
  lookAtFar();
  frames(1);
  EXPECT_EQ(system().sleeping(), 0u) << "the view wakes it";
  EXPECT_EQ(far().getComponent<Animator>()->currentState(), "Idle");
  EXPECT_TRUE(same(far("Leg").localRotation(), near("Leg").localRotation()))
      << "seen, the leg is where it would have been";
}

}  // namespace
}  // namespace busline
