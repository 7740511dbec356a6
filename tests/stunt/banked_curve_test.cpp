// Banked curves: each one smooth mesh, drawn and driven on alike, leaning
// into the curve most in its middle and not at all where it meets the flat
// decks; more of them on later courses; and driven round by the autopilot
// with all four wheels on the deck at every physics step.

#include <algorithm>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "city/gameplay_script.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/render/render_components.h"
#include "platform/time.h"
#include "stunt/stunt_driver.h"
#include "stunt/stunt_route.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

class BankedCurves : public StuntFixture {
 protected:
  std::vector<GameObject*> curves() {
    std::vector<GameObject*> found;
    scene().forEachObject([&](GameObject& o) {
      if (o.name().rfind("BankedCurve", 0) == 0) found.push_back(&o);
      return true;
    });
    return found;
  }
};

// The tilt of the deck's top (degrees from level) at each triangle facing up.
std::vector<float> topTilts(const MeshRenderer& mesh) {
  std::vector<float> tilts;
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const Vec3 a = mesh.vertices[static_cast<size_t>(mesh.triangles[t])];
    const Vec3 b = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 1])];
    const Vec3 c = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 2])];
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    if (n.y > 0.5f) tilts.push_back(glm::degrees(std::acos(std::min(n.y, 1.0f))));
  }
  return tilts;
}

TEST_F(BankedCurves, EachIsOneSmoothMeshThatIsAlsoItsCollisionMesh) {
  for (int environment : {0, 1, 2}) {
    size_t previous = 0;
    for (int course : {0, 15, 29}) {
      openCourse(environment, course);
      const std::vector<GameObject*> found = curves();
      EXPECT_GE(found.size(), previous) << environment << "/" << course;
      if (course == 29) {
        EXPECT_GT(found.size(), previous) << environment;
      }
      previous = found.size();
      for (GameObject* curve : found) {
        const auto* mesh = curve->getComponent<MeshRenderer>();
        const auto* collider = curve->getComponent<MeshCollider>();
        ASSERT_TRUE(mesh && collider) << curve->path();
        EXPECT_EQ(mesh->mesh, "custom");
        EXPECT_EQ(collider->meshShape(), MeshColliderShape::Custom);
        EXPECT_EQ(collider->vertices(), mesh->vertices) << curve->path();
        EXPECT_EQ(collider->triangles(), mesh->triangles) << curve->path();
        EXPECT_EQ(mesh->uvs.size(), mesh->vertices.size()) << "the deck's texture follows the curve";
        const std::vector<float> tilts = topTilts(*mesh);
        ASSERT_GE(tilts.size(), 40u) << "a deck of many cross-sections, not a few pieces";
        EXPECT_LT(*std::min_element(tilts.begin(), tilts.end()), 1.0f) << "all but level where it meets the decks";
        EXPECT_GT(*std::max_element(tilts.begin(), tilts.end()), 5.0f) << "leaning in its middle";
        EXPECT_LT(*std::max_element(tilts.begin(), tilts.end()), 7.0f);
      }
    }
  }
}

// What lies under the vehicle, past its own body.
std::optional<RaycastHit> groundUnder(const PhysicsSystem& physics, const GameObject& vehicle) {
  const RigidBody* own = vehicle.getComponent<RigidBody>();
  Vec3 from = vehicle.position() + Vec3(0.0f, 1.0f, 0.0f);
  const Vec3 to = vehicle.position() - Vec3(0.0f, 4.0f, 0.0f);
  for (int tries = 0; tries < 4; ++tries) {
    auto hit = physics.raycast(from, to);
    if (!hit || hit->rigidBody != own) return hit;
    from = hit->point - Vec3(0.0f, 0.01f, 0.0f);
  }
  return std::nullopt;
}

struct CurveRun {
  int environment;
  int course;
  int vehicle;
};

class DrivingRound : public BankedCurves, public ::testing::WithParamInterface<CurveRun> {};

// The autopilot drives the whole course a physics step a frame; wherever the
// vehicle is above a banked curve, each of its four wheels touches the deck.
TEST_P(DrivingRound, AllFourWheelsStayOnTheDeckAtEveryStepOfEveryCurve) {
  const CurveRun run = GetParam();
  openCourse(run.environment, run.course, run.vehicle);
  startRun();
  const auto& route = *scene().findObjectOfType<StuntCourseRoute>();
  const StuntDriver driver(route.positions(), route.wantedSpeeds());
  VehicleController& car = vehicle();
  auto& input = *vehicleObject().getComponent<VehicleInput>();
  const PhysicsSystem& physics = *PhysicsSystem::of(engine());
  ASSERT_EQ(car.wheelCount(), 4);
  // The nitro as the autopilot of the scenarios presses it: held while the button shows and it is wanted.
  bool held = false;
  const auto boost = [&](bool wanted) {
    const bool canPress = shown("Canvas/NitroButton");
    if (wanted && canPress && !held) level().NitroButtonClickedDown();
    if (held && (!wanted || !canPress)) level().NitroButtonClickedUp();
    held = wanted && canPress;
  };
  int stepsOnCurves = 0;
  const int steps = static_cast<int>(level().LevelTime / Time::kFixedStep);
  for (int frame = 0; frame < steps && !shown("Canvas/GameCompleteDialog"); ++frame) {
    const GameObject& body = car.gameObject();
    const StuntDriveDemand demand = driver.demand(body.position(), body.forward(), car.forwardSpeed());
    input.SetSteerInput(demand.steer);
    input.SetRaceInput(demand.race);
    boost(demand.wantsBoost);
    engine().runFrame(Time::kFixedStep);
    const Vec3 at = body.position();
    const auto below = groundUnder(physics, body);
    if (!below || below->collider->gameObject().name().rfind("BankedCurve", 0) != 0) continue;
    ++stepsOnCurves;
    for (int wheel = 0; wheel < 4; ++wheel) {
      ASSERT_TRUE(car.wheelState(wheel).grounded) << "wheel " << wheel << " off the deck of "
                                                   << below->collider->gameObject().name() << " at (" << at.x << ", "
                                                   << at.y << ", " << at.z << ")";
    }
  }
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog")) << "the course driven to its finish";
  EXPECT_GT(stepsOnCurves, 150) << "round its curves";
}

INSTANTIATE_TEST_SUITE_P(LastCourses, DrivingRound,
                         ::testing::Values(CurveRun{0, 29, 0}, CurveRun{0, 22, 7}, CurveRun{1, 29, 6},
                                           CurveRun{2, 29, 13}),
                         [](const auto& instance) {
                           return "Environment" + std::to_string(instance.param.environment) + "Course" +
                                  std::to_string(instance.param.course) + "Vehicle" + std::to_string(instance.param.vehicle);
                         });

}  // namespace
}  // namespace busline::test
