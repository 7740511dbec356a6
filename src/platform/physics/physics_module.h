#pragma once
// Installs the physics module: registers the physics and vehicle components
// (RigidBody, Collider, BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider, VehicleWheel, VehicleController, VehicleInput,
// VehicleManager, FollowCamera, RigidbodyPause) and adds the physics system.

#include "platform/module_options.h"

namespace busline {

class Engine;

void installPhysics(Engine& engine, const ModuleOptions& options);

}  // namespace busline
