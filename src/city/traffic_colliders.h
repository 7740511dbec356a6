#pragma once
// EnableTrafficColliders: the traffic cars' solid box colliders stay off as
// the scene gave them until one second of game time after this object is
// first enabled, so cars placed on the lanes at start cannot knock the bus
// about before it has settled; then they are all switched on. TrafficCars
// adds the colliders of the cars it places to `trafficCars` before then.

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class BoxCollider;

class EnableTrafficColliders : public Component {
 public:
  static void describe(ClassBuilder<EnableTrafficColliders>& c);
  static constexpr float kDelay = 1.0f;

  std::vector<Ref<BoxCollider>> trafficCars;

  void EnableBoxCollidersOfTrafficCars();
  bool fired() const { return fired_; }

  void onEnable() override;

 private:
  bool scheduled_ = false;
  bool fired_ = false;
};

// CollisionDetection: a developer's aid that logs "Colliding" on every
// collision that starts; nothing else.
class CollisionDetection : public Component {
 public:
  static void describe(ClassBuilder<CollisionDetection>& c);
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace busline
