#pragma once
// A headless engine with the physics module for the component tests, one
// fixed step per frame, and ContactProbe, which records the contact hooks of
// its object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_module.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline::test {

// "enter sitcar", "stay Player", "exit checkpoint", "hit Ground": what a
// probe heard, each with the tag of the other collider's object.
class ContactProbe : public Component {
 public:
  void onTriggerEnter(Collider& other) override { heard.push_back("enter " + other.gameObject().tag()); }
  void onTriggerStay(Collider& other) override { heard.push_back("stay " + other.gameObject().tag()); }
  void onTriggerExit(Collider& other) override { heard.push_back("exit " + other.gameObject().tag()); }
  void onCollisionEnter(const Collision& c) override {
    heard.push_back("hit " + c.gameObject->tag());
    lastHit = c;
  }
  int count(const std::string& line) const {
    int n = 0;
    for (const std::string& h : heard) n += h == line ? 1 : 0;
    return n;
  }

  std::vector<std::string> heard;
  Collision lastHit;
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene();
  ~PhysicsScene() override;

  Scene& scene() { return engine_->scene(); }
  Engine& engine() { return *engine_; }
  Store& store() { return engine_->store(); }
  physics::PhysicsWorld& world() { return PhysicsSystem::of(*engine_)->world(); }

  // Runs `steps` frames of one fixed step each (0.02 s).
  void steps(int count);
  GameObject* object(const std::string& name, Vec3 position, const std::string& tag = "Untagged",
                     GameObject* parent = nullptr);
  // A flat static road 400 m across with its top at y = 0.
  GameObject* road();
  // A box of 1 m with a rigid body (and a probe), its centre at `position`.
  GameObject* crate(const std::string& name, Vec3 position, const std::string& tag = "Untagged");
  // A static trigger box of `size` m (and a probe).
  GameObject* zone(const std::string& name, Vec3 position, Vec3 size, const std::string& tag);
  static ContactProbe* probe(GameObject* o) { return o->getComponent<ContactProbe>(); }
  // An 8 t bus of the default tuning: RigidBody, BoxCollider, VehicleController,
  // VehicleInput, RigidbodyPause and four VehicleWheels (rear drive).
  GameObject* bus(const std::string& name, Vec3 position, GameObject* parent = nullptr);

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace busline::test
