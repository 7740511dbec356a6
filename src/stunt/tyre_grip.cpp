/*
 * Adds grip, downforce or extra gravity to the vehicle's body in each physics step. The subclass's
 * update sets tiresOnGround_ and airTime_, and fixedUpdate picks the forces from them.
 */
#include "stunt/tyre_grip.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_wheel.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

// Defined in this source file, so only the two describe functions below can use it.
template <class T>
void TyreGripBase::describeFields(ClassBuilder<T>& c) {
  c.field("tireGrip", &T::tireGrip)
      .field("downforce", &T::downforce)
      .field("zVel", &T::zVel)
      .template property<float>("airTime", &T::airTime, &T::setAirTime);
}

void HandleTyreGrip1::describe(ClassBuilder<HandleTyreGrip1>& c) { describeFields(c); }
void HandleTyreGrip::describe(ClassBuilder<HandleTyreGrip>& c) { describeFields(c); }

void TyreGripBase::start() {
  xVel_ = 0.0f;
  zVel = 0.0f;
}

void TyreGripBase::fixedUpdate() {
  auto* body = gameObject().getComponent<RigidBody>();
  if (!body) return;
  const float dt = time().deltaTime();
  const GameObject& self = gameObject();
  const Vec3 velocity = body->velocity();
  // Projects the world velocity onto the vehicle's own axes, giving signed sideways and forward
  // speeds.
  xVel_ = glm::dot(velocity, self.right());
  zVel = glm::dot(velocity, self.forward());
  if (tiresOnGround_ > 0 || airTime_ < kGripTime) {
    // The negative scale turns the force against the slide: 2 m/s to the right at dt 0.02 gives 2
    // * 1000 * -140 * 0.02 = -5600 along right.
    body->addForce(self.right() * xVel_ * (tireGrip * kSideForceScale) * dt);
    // The absolute value presses the vehicle down in reverse as well.
    body->addForce(self.up() * -(std::fabs(zVel) * downforce) * dt);
  } else if (airTime_ > kGripTime) {
    auto* physics = engine().subsystem<PhysicsSystem>();
    const Vec3 gravity = physics ? physics->gravity() : Vec3(0.0f, -9.81f, 0.0f);
    // Scaling by mass makes the added acceleration the same for light and heavy vehicles.
    body->addForce(gravity * body->mass() * extraGravityFactor());
  }
}

// Wheels 0 to 3 of the vehicle on the same object that have a wheel transform.
void HandleTyreGrip1::update() {
  tiresOnGround_ = 0;
  if (auto* vehicle = gameObject().getComponent<VehicleController>()) {
    const std::vector<VehicleWheel*> wheels = vehicle->wheelComponents();
    for (size_t i = 0; i < wheels.size() && i < 4; ++i) {
      if (wheels[i]->wheelTransform) {
        airTime_ = 0.0f;
        ++tiresOnGround_;
      }
    }
  }
  if (tiresOnGround_ <= 0) airTime_ += time().deltaTime();
}

void HandleTyreGrip::update() {
  tiresOnGround_ = 0;
  // Nothing here resets the time; setAirTime(0) would start a new grip period.
  airTime_ += time().deltaTime();
}

}  // namespace busline
