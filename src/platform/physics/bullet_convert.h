#pragma once
// Conversions between the game's glm types and Bullet's. Both use the same
// numbers for the same axes (x right, y up, z forward).

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_types.h"

namespace busline::physics {

inline btVector3 toBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion toBt(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }

inline glm::vec3 toGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline Pose toPose(const btTransform& t) { return Pose{toGlm(t.getOrigin()), toGlm(t.getRotation())}; }

}  // namespace busline::physics
