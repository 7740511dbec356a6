/*
 * Makes the physics component classes known to the registry and gives an engine its physics
 * system.
 */
#include "platform/physics/physics_module.h"

#include "platform/engine.h"
#include "platform/physics/physics.h"

namespace busline {
namespace {

void registerPhysicsClasses() {
  Registry& r = Registry::instance();
  r.add<RigidBody>("RigidBody");
  r.add<Collider>("Collider");
  r.add<BoxCollider, Collider>("BoxCollider");
  r.add<SphereCollider, Collider>("SphereCollider");
  r.add<CapsuleCollider, Collider>("CapsuleCollider");
  r.add<MeshCollider, Collider>("MeshCollider");
  r.add<VehicleWheel>("VehicleWheel");
  r.add<VehicleController>("VehicleController");
  r.add<VehicleInput>("VehicleInput");
  r.add<VehicleManager>("VehicleManager");
  r.add<FollowCamera>("FollowCamera");
  r.add<RigidbodyPause>("RigidbodyPause");
}

}  // namespace

void installPhysics(Engine& engine, const ModuleOptions& /*options*/) {
  // The registry is shared by the whole process, so the classes are added on the first call only.
  // A second engine skips that step but still gets a PhysicsSystem of its own.
  static bool registered = false;
  if (!registered) {
    registered = true;
    registerPhysicsClasses();
  }
  engine.addSubsystem(std::make_unique<PhysicsSystem>());
}

}  // namespace busline
