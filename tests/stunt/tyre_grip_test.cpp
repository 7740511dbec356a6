// The grip forces on a free body (no gravity from the world, so every change
// of velocity is the grip's own), one physics step at a time.

#include <glm/geometric.hpp>

#include "platform/physics/rigid_body.h"
#include "stunt/tyre_grip.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

constexpr float kStep = 0.02f;
constexpr float kMass = 1000.0f;
constexpr float kGravity = 9.81f;

class TyreGripForces : public StuntFixture {
 protected:
  template <class Grip>
  Grip* make() {
    GameObject* car = scene().createObject("Car");
    body_ = car->addComponent<RigidBody>();
    body_->setUseGravity(false);
    body_->setMass(kMass);
    Grip* grip = car->addComponent<Grip>();
    engine().runFrame(kStep);
    return grip;
  }
  // The change of velocity over one physics step from `velocity`.
  Vec3 changeOverOneStep(Vec3 velocity) {
    body_->setVelocity(velocity);
    engine().runFrame(kStep);
    return body_->velocity() - velocity;
  }
  RigidBody* body_ = nullptr;
};

// Side force: xVel * tireGrip * -140 * dt newtons; downforce: |zVel| * downforce * dt.
TEST_F(TyreGripForces, WhileGrippingSlidingIsOpposedAndSpeedPressesDownEitherWay) {
  make<HandleTyreGrip>();
  const float sideways = changeOverOneStep({2.0f, 0.0f, 0.0f}).x;
  EXPECT_NEAR(sideways, 2.0f * 1000.0f * -140.0f * kStep / kMass * kStep, 2e-3f);
  const Vec3 forwards = changeOverOneStep({0.0f, 0.0f, 10.0f});
  EXPECT_NEAR(forwards.y, -(10.0f * 55000.0f) * kStep / kMass * kStep, 2e-3f);
  EXPECT_NEAR(forwards.x, 0.0f, 1e-5f);
  EXPECT_NEAR(changeOverOneStep({0.0f, 0.0f, -10.0f}).y, forwards.y, 1e-4f);
}

struct Airborne {
  const char* variant;
  float factor;
};

class AirborneGrip : public TyreGripForces, public ::testing::WithParamInterface<Airborne> {};

TEST_P(AirborneGrip, AfterThreeTenthsOfASecondExtraGravityPullsDown) {
  const Airborne a = GetParam();
  TyreGripBase* grip = a.factor == 1.0f ? static_cast<TyreGripBase*>(make<HandleTyreGrip>())
                                        : static_cast<TyreGripBase*>(make<HandleTyreGrip1>());
  for (int i = 0; i < 20; ++i) engine().runFrame(kStep);
  ASSERT_GT(grip->airTime(), TyreGripBase::kGripTime);
  EXPECT_EQ(grip->tiresOnGround(), 0);
  const Vec3 change = changeOverOneStep({0.0f, 0.0f, 10.0f});
  EXPECT_NEAR(change.y, -kGravity * a.factor * kStep, 2e-3f);
  EXPECT_NEAR(change.z, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Variants, AirborneGrip,
                         ::testing::Values(Airborne{"GripAssist", 1.0f}, Airborne{"WheelCounting", 2.0f}),
                         [](const auto& instance) { return std::string(instance.param.variant); });

// The physics step comes before the frame update that counts the time on.
TEST_F(TyreGripForces, AtExactlyThreeTenthsWithNoWheelNothingIsAdded) {
  HandleTyreGrip* grip = make<HandleTyreGrip>();
  grip->setAirTime(TyreGripBase::kGripTime);
  const Vec3 change = changeOverOneStep({3.0f, 0.0f, 10.0f});
  EXPECT_NEAR(glm::length(change), 0.0f, 1e-6f);
  EXPECT_GT(grip->airTime(), TyreGripBase::kGripTime);
}

TEST_F(TyreGripForces, AVehicleWhoseWheelsAllHaveTransformsNeverLeavesGrip) {
  openCourse(0, 0);
  auto* grip = vehicleObject().addComponent<HandleTyreGrip1>();
  runSeconds(1.0f);
  EXPECT_EQ(grip->tiresOnGround(), 4);
  EXPECT_EQ(grip->airTime(), 0.0f);
}

}  // namespace
}  // namespace busline::test
