#pragma once
// A plain 8 t city bus for the vehicle tests: its origin is on the road under
// its middle, the body box above the wheels, rear-wheel drive.

#include "world_fixture.h"

namespace busline::physics::testing {

struct TestBus {
  BodyId body;
  VehicleId vehicle;
  ColliderId shell;
};

inline VehicleDef testBusDef() {
  VehicleDef def;
  const float x = 1.05f;
  const float y = 1.0f;
  def.wheels = {WheelDef{{-x, y, 3.8f}, 0.5f, true, false, false}, WheelDef{{x, y, 3.8f}, 0.5f, true, false, false},
                WheelDef{{-x, y, -3.5f}, 0.5f, false, true, true}, WheelDef{{x, y, -3.5f}, 0.5f, false, true, true}};
  return def;
}

inline TestBus makeTestBus(PhysicsWorld& world, const Pose& at, const VehicleDef& def = testBusDef()) {
  BodyDef body;
  body.pose = at;
  body.mass = 8000.0f;
  body.centerOfMass = glm::vec3(0.0f, 1.2f, 0.0f);
  body.angularDrag = 0.0f;
  body.canSleep = false;
  TestBus bus;
  bus.body = world.createBody(body);
  bus.shell = world.createCollider(colliderDef(BoxShape{{1.25f, 1.5f, 5.5f}}, bus.body, Pose{{0.0f, 2.0f, 0.0f}}));
  bus.vehicle = world.createVehicle(bus.body, def);
  return bus;
}

}  // namespace busline::physics::testing
