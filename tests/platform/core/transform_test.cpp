// The game's axes: x right, y up, z forward; a positive turn about y turns
// forward towards right; Euler angles apply z, then x, then y.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "test_scene.h"

namespace busline::test {
namespace {

// Euler angles in degrees, and where the turn they describe takes kForward and kUp.
struct TurnCase {
  Vec3 euler;
  Vec3 forward;
  Vec3 up;
};

class EulerTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurn, MovesTheAxesTheGameExpects) {
  const TurnCase c = GetParam();
  const Quat q = quatFromEuler(c.euler);
  // Forward alone would miss a roll: the {0, 0, 90} row leaves it at {0, 0, 1} and shows only in
  // up. The two axes together settle the whole rotation.
  const Vec3 f = q * kForward;
  const Vec3 u = q * kUp;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(f[i], c.forward[i], 1e-5f) << "forward";
    EXPECT_NEAR(u[i], c.up[i], 1e-5f) << "up";
  }
}

// The last row tells the order of the turns apart: z takes up to {-1, 0, 0}, then y takes that to
// {0, 0, 1}. With y first, up would end at {-1, 0, 0}.
INSTANTIATE_TEST_SUITE_P(Turns, EulerTurn,
                         ::testing::Values(TurnCase{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // right turn
                                           TurnCase{{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},  // left turn
                                           TurnCase{{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // nose down
                                           TurnCase{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll anticlockwise
                                           TurnCase{{0, 90, 90}, {1, 0, 0}, {0, 0, 1}}));  // z first, then y

TEST(Euler, RoundTripsIntoZeroTo360) {
  for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(0, 270, 90), Vec3(45, 0, 0)}) {
    const Vec3 back = eulerFromQuat(quatFromEuler(e));
    const Quat a = quatFromEuler(e);
    const Quat b = quatFromEuler(back);
    // Different Euler triples can describe one turn, so the rotations are compared, not the
    // angles. q and -q are the same rotation, hence the absolute value of the dot product.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  const Vec3 plain = eulerFromQuat(quatFromEuler({0, -30, 0}));
  EXPECT_NEAR(plain.y, 330.0f, 1e-3f);
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, WorldTransformsFollowParentsAndSurviveReparenting) {
  loadSceneText(R"({"objects": [
    {"name": "Bus", "position": [10, 0, 0], "euler": [0, 90, 0], "children": [{"name": "Door", "position": [0, 0, 2]}]},
    {"name": "Stop", "position": [0, 0, 5]}]})");
  GameObject* door = engine_->scene().findPath("Bus/Door");
  EXPECT_NEAR(door->position().x, 12.0f, 1e-5f) << "2 m ahead of a bus facing +x";
  // true keeps the world place, so the local one is worked out anew: {12, 0, 0} minus the stop's
  // {0, 0, 5} gives {12, 0, -5}.
  door->setParent(engine_->scene().findPath("Stop"), true);
  EXPECT_NEAR(door->position().x, 12.0f, 1e-5f);
  EXPECT_NEAR(door->localPosition().x, 12.0f, 1e-5f);
  EXPECT_NEAR(door->localPosition().z, -5.0f, 1e-5f);
  EXPECT_EQ(door->parent()->name(), "Stop");
  door->detach();
  EXPECT_EQ(door->parent(), nullptr);
  EXPECT_EQ(engine_->scene().findPath("Door"), door);
  EXPECT_EQ(engine_->scene().findPath("Bus")->childCount(), 0u);
}

// The world matrix is kept between changes: every change above an object,
// read in between or not, must reach it and its children.
TEST_F(Hierarchy, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
  loadSceneText(R"({"objects": [
    {"name": "Bus", "position": [10, 0, 0], "children": [{"name": "Wheel", "position": [1, 0, 2],
      "children": [{"name": "Nut", "position": [0, 0.5, 0]}]}]},
    {"name": "Stop", "position": [0, 0, 5]}]})");
  Scene& scene = engine_->scene();
  GameObject* bus = scene.findPath("Bus");
  GameObject* wheel = scene.findPath("Bus/Wheel");
  GameObject* nut = scene.findPath("Bus/Wheel/Nut");
  // Reads the nut, two levels below the bus, both through position() and from the matrix, whose
  // fourth column holds the translation, so that neither can lag behind unnoticed.
  auto expectAt = [&](Vec3 expected, const char* after) {
    const Vec3 at = nut->position();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], expected[i], 1e-4f) << after << ", axis " << i;
    const Vec3 fromMatrix = Vec3(nut->worldMatrix()[3]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fromMatrix[i], expected[i], 1e-4f) << after << ", matrix axis " << i;
  };
  expectAt({11, 0.5f, 2}, "loading");
  bus->setPosition({20, 0, 0});
  expectAt({21, 0.5f, 2}, "the bus moved");
  bus->setLocalPosition({20, 1, 0});  // read only the bus's own matrix in between
  (void)bus->worldMatrix();
  expectAt({21, 1.5f, 2}, "the bus rose");
  bus->setRotation(quatFromEuler({0, 90, 0}));
  // The nut sits {1, 0.5, 2} from the bus; a right turn makes that {2, 0.5, -1}, added to {20, 1,
  // 0}.
  expectAt({22, 1.5f, -1}, "the bus turned right");
  bus->setLocalScale({2, 2, 2});
  // The scale of 2 doubles the turned offset to {4, 1, -2}.
  expectAt({24, 2, -2}, "the bus grew");
  wheel->setLocalPosition({0, 0, 0});
  expectAt({20, 2, 0}, "the wheel moved to the bus's origin");
  // false keeps the local values instead, so the wheel jumps to the stop and loses the bus's turn
  // and scale.
  wheel->setParent(scene.findPath("Stop"), false);
  expectAt({0, 0.5f, 5}, "the wheel went to the stop, keeping its local place");
  // detach() keeps the world place; had it kept the local {0, 0, 0}, the nut would be at {0, 0.5,
  // 0}.
  wheel->detach();
  expectAt({0, 0.5f, 5}, "the wheel stood alone where it was");
}

// Placing a child by a world position uses the parent's kept inverse: after
// every change above the parent, read in between or not, the child lands
// where it was put.
TEST_F(Hierarchy, AChildPutAtAWorldPositionLandsThereAfterEveryChangeAboveIt) {
  loadSceneText(R"({"objects": [
    {"name": "Town", "position": [5, 0, 0], "children": [{"name": "Traffic", "position": [0, 0, 3],
      "children": [{"name": "Car"}]}]}]})");
  Scene& scene = engine_->scene();
  GameObject* town = scene.findPath("Town");
  GameObject* traffic = scene.findPath("Town/Traffic");
  GameObject* car = scene.findPath("Town/Traffic/Car");
  auto expectPutAt = [&](Vec3 target, const char* after) {
    // The target has to be turned into a local position through the parent's inverse; an outdated
    // inverse would store a wrong one and the read below would miss the target.
    car->setPosition(target);
    const Vec3 at = car->position();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], target[i], 1e-4f) << after << ", axis " << i;
  };
  expectPutAt({1, 0, 1}, "loading");
  expectPutAt({2, 0, 7}, "a second time, nothing changed");
  town->setPosition({-4, 1, 0});
  expectPutAt({2, 0, 7}, "the town moved");
  traffic->setRotation(quatFromEuler({0, 90, 0}));
  expectPutAt({3, 0, -2}, "the traffic turned");
  (void)traffic->worldMatrix();
  town->setLocalScale({2, 2, 2});
  expectPutAt({3, 0, -2}, "the town grew");
  // Town's scale and position drop out of the chain while Traffic keeps its local values, so the
  // inverse used until now no longer fits.
  traffic->setParent(nullptr, false);
  expectPutAt({-6, 2, 9}, "the traffic stood alone");
}

// The renderer and physics follow the scene's list of moved objects each frame:
// a transform set to what it already holds must stay off it, a change of any
// part must not.
TEST_F(Hierarchy, OnlyAChangedTransformCountsAsMoved) {
  loadSceneText(R"({"objects": [
    {"name": "Bus", "position": [10, 0, 0], "euler": [0, 90, 0], "children": [{"name": "Door", "position": [0, 0, 2]}]}]})");
  Scene& scene = engine_->scene();
  GameObject* bus = scene.findPath("Bus");
  GameObject* door = scene.findPath("Bus/Door");
  scene.forgetMoved();
  // The two world cases go through the bus's turn of 90 degrees and back, where rounding could
  // creep in, and must still leave the list empty.
  const std::vector<std::pair<const char*, std::function<void()>>> sameAgain = {
      {"local position", [&] { bus->setLocalPosition(bus->localPosition()); }},
      {"local rotation", [&] { bus->setLocalRotation(bus->localRotation()); }},
      {"local scale", [&] { bus->setLocalScale(bus->localScale()); }},
      {"world position", [&] { door->setPosition(door->position()); }},
      {"world rotation", [&] { door->setRotation(door->rotation()); }}};
  for (const auto& [what, setAgain] : sameAgain) {
    scene.forgetMoved();
    setAgain();
    EXPECT_TRUE(scene.movedObjects().empty()) << what << " set to what it holds";
  }
  // The changes build on one another, so their order counts: each value has to differ from what
  // the earlier ones left, as 70 degrees does after 80.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"local position", [&] { bus->setLocalPosition({10, 0, 1}); }},
      {"local rotation", [&] { bus->setLocalRotation(quatFromEuler({0, 80, 0})); }},
      {"local scale", [&] { bus->setLocalScale({2, 2, 2}); }},
      {"Euler angles", [&] { bus->setLocalEulerAngles({0, 70, 0}); }},
      {"world position", [&] { door->setPosition(door->position() + Vec3(0, 1, 0)); }},
      {"world rotation", [&] { door->setRotation(quatFromEuler({0, 10, 0}) * door->rotation()); }}};
  for (const auto& [what, change] : changes) {
    scene.forgetMoved();
    change();
    // One entry even when the bus carries its door along: the child isn't listed as well.
    EXPECT_EQ(scene.movedObjects().size(), 1u) << what;
  }
  // The world case raised the door by 1, which is 0.5 locally under a bus scaled by 2. The bus
  // stays at height 0 and turns only about y, so 1 remains.
  const Vec3 doorAt = door->position();
  EXPECT_NEAR(doorAt.y, 1.0f, 1e-4f) << "the door's world place follows the changes";
}

}  // namespace
}  // namespace busline::test
