#pragma once
// Rays against the world's collision objects, exact for boxes, spheres and
// capsules. Bullet's own ray test against convex shapes goes through GJK
// and errs with the size of the shape: over a road box 4 km long it is
// off by centimetres or misses altogether, which leaves wheels hanging.
// Triangle meshes use Bullet's ray test, which is exact for them.

#include <optional>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

namespace busline::physics {

struct ExactRayHit {
  const btCollisionObject* object = nullptr;
  int childIndex = -1;     // the compound child hit, for a body
  btScalar fraction = 1;   // along the segment, 0..1
  btVector3 normal{0, 0, 1};  // world, unit
};

// The closest hit of the segment among objects whose filter group is in
// `mask`, skipping those whose user index 3 is `ignoreSlot` (unless -1). A
// segment that starts inside a convex shape does not hit that shape.
std::optional<ExactRayHit> castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, int mask,
                                   int ignoreSlot);

// The wheels' raycaster: solid colliders only, never the chassis itself, so
// a wheel rolling over a trigger slab keeps the road.
class SolidRaycaster : public btVehicleRaycaster {
 public:
  SolidRaycaster(btCollisionWorld& world, int chassisSlot) : world_(world), chassisSlot_(chassisSlot) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld& world_;
  int chassisSlot_;
};

}  // namespace busline::physics
