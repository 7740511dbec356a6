#pragma once
// Inside of PhysicsWorld: the Bullet objects behind each handle. Private to
// the physics backend.
//
// A body is one btRigidBody whose shape is a compound of its solid colliders,
// placed about its centre of mass. Every trigger, and every collider without a
// body, is a btCollisionObject of its own; a body's triggers are moved to the
// body before each step. Bullet's user indices lead back from a manifold to
// the handles: a collision object's user index is its collider's (or body's)
// slot, user index 2 says which, user index 3 is the slot of the body it
// belongs to (-1: none), and a compound child shape's user index is its
// collider's slot.
//
// Static cells: a city has thousands of static colliders, and every moving
// body's bounds were checked against all of them each step. A static solid
// collider (no body, no trigger) is filed in the ground cells its bounds
// cover and is in Bullet only while one of those cells is awake. Cells wake
// around every mover that can touch a static collider (a dynamic body, a
// vehicle, a body with triggers; a kinematic body's solids never pair with
// static ones) well before it can get there, and fall asleep farther out;
// rays, sweeps and overlap tests wake the cells they reach before they run.
// So every pair and every hit is as it was with the whole city in Bullet.
// A collider whose bounds cover many cells is never put out.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/drive_model.h"
#include "platform/physics/handle_pool.h"
#include "platform/physics/physics_world.h"

namespace busline::physics {

enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyData {
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ColliderId> colliders;  // solid and trigger
  glm::vec3 centerOfMass{0.0f};       // from the origin, body axes
  btVector3 inertia{1.0f, 1.0f, 1.0f};
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool useGravity = true;
  bool kinematic = false;
  bool canSleep = true;
  bool enabled = true;
  bool inWorld = false;
  VehicleId vehicle;
};

// Cells of the ground plane (x, z) that a collider's bounds cover, inclusive.
struct CellRect {
  int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
  bool operator==(const CellRect&) const = default;
};

struct StaticCell {
  std::vector<ColliderId> members;
  bool awake = false;
};

struct ColliderData {
  std::uint32_t serial = 0;
  std::unique_ptr<btStridingMeshInterface> mesh;  // mesh shapes only
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;     // triggers and static colliders
  BodyId body;
  Pose pose;  // body-local on a body, else world
  bool trigger = false;
  bool enabled = true;
  bool inWorld = false;  // object in the world, or shape in the body's compound
  // Static cells (static solid colliders only): filed in `cells`, and out of
  // Bullet (parked) while none of them is awake.
  bool filed = false;
  bool parked = false;
  int awakeCells = 0;
  CellRect cells;
  float volume = 0.0f;   // m³, shares the body's mass out
  std::uint64_t userData = 0;
};

class SolidRaycaster;

struct VehicleData {
  BodyId body;
  VehicleDef def;
  std::unique_ptr<SolidRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  VehicleInputs inputs;
  SteeringState steering;  // -1..1 after the steering rate and its easing
  float maxForward = 0.0f;
  float maxReverse = 0.0f;
  bool wheelsEnabled = true;
  bool inWorld = false;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // --- world (bullet_world.cpp) ---
  void step();
  void afterInternalStep();
  void applyDrag();
  void scanContacts();

  // --- bodies (bullet_bodies.cpp) ---
  BodyData* body(BodyId id) { return bodies.get(id); }
  const BodyData* body(BodyId id) const { return bodies.get(id); }
  btTransform bodyTransform(const BodyData& b, const Pose& origin) const;
  Pose originPose(const BodyData& b) const;
  void addBodyToWorld(BodyData& b);
  void removeBodyFromWorld(BodyData& b);
  void rebuildBodyShape(BodyData& b);
  void updateMassProperties(BodyData& b);
  void becomeKinematic(BodyData& b);
  void becomeDynamic(BodyData& b);
  void forgetBodyContacts(const BodyData& b);
  void followBodyTriggers();

  // --- colliders (bullet_colliders.cpp) ---
  ColliderData* collider(ColliderId id) { return colliders.get(id); }
  const ColliderData* collider(ColliderId id) const { return colliders.get(id); }
  void placeCollider(ColliderId id, ColliderData& c);
  void unplaceCollider(ColliderData& c);
  void makeColliderObject(ColliderId id, ColliderData& c, const BodyData* b);
  void addColliderObject(ColliderData& c);
  btTransform childTransform(const BodyData& b, const ColliderData& c) const;
  ColliderId colliderOf(const btCollisionObject* object, int childIndex) const;

  // --- static cells (bullet_cells.cpp) ---
  void fileStatic(ColliderId id, ColliderData& c);  // into its cells, and into Bullet if one is awake
  void unfileStatic(ColliderData& c);               // out of its cells and out of Bullet
  void moveStatic(ColliderId id, ColliderData& c);  // after its transform changed
  void wakeCellsAlong(glm::vec3 from, glm::vec3 to, float radius);
  void followMovers();
  void wakeCells(const CellRect& rect);
  void wakeCell(std::uint64_t key, StaticCell& cell);
  void sleepCell(StaticCell& cell);
  void park(ColliderData& c);
  void unpark(ColliderData& c);
  bool isMover(const BodyData& b) const;

  // --- vehicles (bullet_vehicle.cpp) ---
  void driveVehicles();
  void syncVehicleInWorld(VehicleData& v);
  void syncVehicleOfBody(const BodyData& b);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  HandlePool<BodyData, BodyId> bodies;
  HandlePool<ColliderData, ColliderId> colliders;
  HandlePool<VehicleData, VehicleId> vehicles;

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  ContactTracker tracker;
  std::vector<ContactEvent> events;
  std::uint32_t nextSerial = 1;
  std::uint64_t steps = 0;

  std::unordered_map<std::uint64_t, StaticCell> cells;
  std::vector<std::uint64_t> awakeCells;  // keys of the awake cells
  std::vector<std::uint64_t> moverCells;  // the cells the movers were in at the last look, sorted
  std::vector<std::uint64_t> moverCellsNow;  // this step's, kept to spare an allocation a step
};

}  // namespace busline::physics
