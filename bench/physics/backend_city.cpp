// The city on the physics backend (PhysicsWorld handles), driven as the bare one.

#include <vector>

#include "city_layout.h"
#include "city_worlds.h"
#include "platform/physics/physics_world.h"

namespace busline::citybench {
namespace {

using namespace busline::physics;

// Wheel points are measured from the body's origin, 1.2 below its centre of mass, so y = 1.0 here
// is the -0.2 that the bare Bullet city gives its wheels.
VehicleDef busDef() {
  VehicleDef def;
  def.wheels = {WheelDef{{-1.05f, 1.0f, 3.8f}, 0.5f, true, false, false},
                WheelDef{{1.05f, 1.0f, 3.8f}, 0.5f, true, false, false},
                WheelDef{{-1.05f, 1.0f, -3.5f}, 0.5f, false, true, true},
                WheelDef{{1.05f, 1.0f, -3.5f}, 0.5f, false, true, true}};
  return def;
}

ColliderDef boxDef(const Box& box, BodyId body, bool trigger) {
  ColliderDef def;
  def.shape = BoxShape{box.half};
  def.body = body;
  // A collider on a body is placed relative to that body; one without a body stands at the box's
  // own place in the world.
  def.pose.position = body ? glm::vec3(0.0f) : box.centre;
  def.trigger = trigger;
  return def;
}

class BackendCity : public City {
 public:
  BackendCity() {
    const CityLayout city = cityLayout();
    world_.createCollider(boxDef(city.ground, {}, false));
    for (const Box& b : city.buildings) world_.createCollider(boxDef(b, {}, false));
    for (const Box& z : city.zones) zones_.push_back(world_.createCollider(boxDef(z, {}, true)));
    for (const Box& c : city.cars) {
      BodyDef def;
      def.pose.position = c.centre;
      def.mass = kCarMass;
      cars_.push_back(world_.createBody(def));
      carVelocity_.push_back(kCarSpeed);
      world_.createCollider(boxDef(c, cars_.back(), false));
    }
    BodyDef bus;
    bus.pose.position = city.busStart;
    bus.mass = 8000.0f;
    bus.centerOfMass = glm::vec3(0.0f, 1.2f, 0.0f);
    bus.canSleep = false;
    bus_ = world_.createBody(bus);
    ColliderDef shell = boxDef(Box{{}, {1.25f, 1.5f, 5.5f}}, bus_, false);
    // 2.0 above the body's origin is 0.8 above the centre of mass set earlier.
    shell.pose.position = glm::vec3(0.0f, 2.0f, 0.0f);
    world_.createCollider(shell);
    vehicle_ = world_.createVehicle(bus_, busDef());
    // Set once: step() does not send the inputs again, and a new lap leaves them as they are.
    world_.setVehicleInputs(vehicle_, VehicleInputs{0.0f, kBusThrottle, 0.0f, 0.0f});
    busStart_ = city.busStart;
  }

  void step() override {
    for (std::size_t i = 0; i < cars_.size(); ++i) {
      const glm::vec3 v = world_.velocity(cars_[i]);
      carVelocity_[i] = laneVelocity(world_.pose(cars_[i]).position.z, carVelocity_[i]);
      // The sideways and lane speeds are forced; the vertical one is kept so that gravity still
      // acts on the car.
      world_.setVelocity(cars_[i], glm::vec3(0.0f, v.y, carVelocity_[i]));
    }
    // True on the very first step too, as steps_ starts at 0. Both velocities are cleared, or the
    // bus would begin a lap with the speed of the last one.
    if (steps_ % kBusLapSteps == 0) {
      world_.setPose(bus_, Pose{busStart_});
      world_.setVelocity(bus_, glm::vec3(0.0f));
      world_.setAngularVelocity(bus_, glm::vec3(0.0f));
    }
    world_.step();
    // Entries add up over the whole life of the city; a new lap does not reset the sum.
    for (const ContactEvent& e : world_.contacts()) enters_ += e.kind == ContactKind::TriggerEnter ? 1 : 0;
    ++steps_;
  }

  long zoneEnters() const override { return enters_; }

 private:
  PhysicsWorld world_;
  std::vector<ColliderId> zones_;
  std::vector<BodyId> cars_;
  std::vector<float> carVelocity_;
  BodyId bus_;
  VehicleId vehicle_;
  glm::vec3 busStart_{0.0f};
  long steps_ = 0;
  long enters_ = 0;
};

}  // namespace

std::unique_ptr<City> makeBackendCity() { return std::make_unique<BackendCity>(); }

}  // namespace busline::citybench
