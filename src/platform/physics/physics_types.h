#pragma once
// Plain value types of the physics world: handles, poses, shapes and the
// definitions bodies and colliders are made from. No Bullet here.
//
// Axes are the game's: x right, y up, z forward; metres, kilograms, seconds.

#include <cstdint>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace busline::physics {

// Length of one fixed step of the physics world, seconds.
inline constexpr float kFixedStep = 0.02f;

// A small handle to an object of the world. The generation catches a handle
// whose object was destroyed (and whose slot may hold a new object by now):
// such a handle reads as absent instead of reaching the wrong object.
template <class Tag>
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no object

  explicit operator bool() const { return generation != 0; }
  friend bool operator==(Handle, Handle) = default;
};

using BodyId = Handle<struct BodyTag>;
using ColliderId = Handle<struct ColliderTag>;
using VehicleId = Handle<struct VehicleTag>;

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// How addForce and addTorque read their vector.
enum class ForceMode {
  Force,           // N (N·m): acts over the next step, scaled by 1/mass
  Acceleration,    // m/s² (rad/s²): acts over the next step whatever the mass
  Impulse,         // N·s (N·m·s): at once, scaled by 1/mass
  VelocityChange,  // m/s (rad/s): at once, whatever the mass
};

// Whether a vector is in world axes or in the body's own axes.
enum class Space { World, Local };

struct BoxShape {
  glm::vec3 halfExtents{0.5f};  // m
};
struct SphereShape {
  float radius = 0.5f;  // m
};
// A capsule along one local axis (0 x, 1 y, 2 z); height is tip to tip.
struct CapsuleShape {
  float radius = 0.5f;  // m
  float height = 2.0f;  // m, at least 2 * radius
  int axis = 1;
};
// Triangles for static ground and ramps (or kinematic bodies); never on a
// dynamic body.
struct MeshShape {
  std::vector<glm::vec3> vertices;     // m
  std::vector<std::uint32_t> indices;  // three per triangle
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

struct BodyDef {
  Pose pose;                      // of the body's origin, world
  float mass = 1.0f;              // kg, > 0
  float drag = 0.0f;              // 1/s: v <- v / (1 + drag * dt) each step
  float angularDrag = 0.05f;      // 1/s, likewise for the angular velocity
  bool useGravity = true;
  bool kinematic = false;         // moved by setPose/movePose, pushes dynamic bodies
  bool canSleep = true;           // false: never deactivated (vehicles)
  glm::vec3 centerOfMass{0.0f};   // from the origin, body axes, m
  float friction = 0.6f;          // combined with the other side's by product
  float restitution = 0.0f;
};

struct ColliderDef {
  Shape shape = BoxShape{};
  BodyId body{};          // none: a static collider placed at `pose` in the world
  Pose pose;              // relative to the body's origin when on a body, else world
  bool trigger = false;   // reports overlaps, pushes nothing
  float friction = 1.0f;  // static colliders only; a body's colliders use the body's
  float restitution = 0.0f;
  std::uint64_t userData = 0;  // for the owner of the collider
};

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

// One contact report of the last step. `a` and `b` are the two colliders in
// no particular order; point and normal are world space (normal from b to a),
// relativeVelocity is a's point velocity minus b's after the step (m/s).
struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  ColliderId a;
  ColliderId b;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 relativeVelocity{0.0f};
};

struct RayHit {
  ColliderId collider;
  BodyId body;             // none for a static collider
  glm::vec3 point{0.0f};   // world
  glm::vec3 normal{0.0f};  // world, unit
  float distance = 0.0f;   // m from the ray's start
};

}  // namespace busline::physics
