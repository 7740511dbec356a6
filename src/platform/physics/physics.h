#pragma once
// The physics module for game code: rigid bodies, colliders and their
// contact hooks, rays and gravity (PhysicsSystem), and the vehicle package
// (wheels, controller, input, manager, follow camera, pause).

#include "platform/physics/collider.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rigidbody_pause.h"
#include "platform/physics/stunt_flag.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/physics/vehicle_manager.h"
#include "platform/physics/vehicle_wheel.h"
