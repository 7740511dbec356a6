#pragma once
// Bullet filter groups and masks. Bullet pairs two objects only when each
// one's group is in the other's mask, and by default pairs nothing but
// dynamic bodies, so every object is added with these explicitly.

#include <btBulletDynamicsCommon.h>

namespace busline::physics::groups {

using Proxy = btBroadphaseProxy;

inline constexpr int kDynamic = Proxy::DefaultFilter;
inline constexpr int kStatic = Proxy::StaticFilter;
inline constexpr int kKinematic = Proxy::KinematicFilter;
inline constexpr int kTrigger = Proxy::SensorTrigger;  // a trigger in the world on its own
inline constexpr int kBodyTrigger = 64;                // a trigger carried by a body
inline constexpr int kAnyTrigger = kTrigger | kBodyTrigger;

inline constexpr int kDynamicMask = Proxy::AllFilter;
inline constexpr int kKinematicMask = Proxy::AllFilter ^ kStatic;
inline constexpr int kStaticMask = Proxy::AllFilter ^ kStatic;
// A lone trigger needs a body on the other side: two lone triggers never pair.
inline constexpr int kTriggerMask = kDynamic | kKinematic | kBodyTrigger;
// A body's trigger has its body, so it may meet anything.
inline constexpr int kBodyTriggerMask = Proxy::AllFilter;
// Rays of the vehicles and of raycast() without triggers.
inline constexpr int kSolidMask = Proxy::AllFilter ^ kAnyTrigger;

}  // namespace busline::physics::groups
