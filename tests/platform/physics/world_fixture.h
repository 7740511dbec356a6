#pragma once
// A physics world with helpers for the backend tests: bodies, ground and
// triggers in one line, steps that gather their contact reports.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"

namespace busline::physics::testing {

inline ColliderDef colliderDef(Shape shape, BodyId body = {}, Pose pose = {}, bool trigger = false) {
  ColliderDef def;
  def.shape = std::move(shape);
  def.body = body;
  def.pose = pose;
  def.trigger = trigger;
  return def;
}

class WorldFixture : public ::testing::Test {
 protected:
  // A flat road 4 km across with its top at `top`.
  ColliderId ground(float top = 0.0f) {
    return world.createCollider(colliderDef(BoxShape{{2000.0f, 1.0f, 2000.0f}}, {}, Pose{{0.0f, top - 1.0f, 0.0f}}));
  }

  BodyId box(glm::vec3 at, float mass = 1.0f, glm::vec3 half = glm::vec3(0.5f), bool kinematic = false) {
    BodyDef def;
    def.pose.position = at;
    def.mass = mass;
    def.kinematic = kinematic;
    def.angularDrag = 0.0f;
    const BodyId body = world.createBody(def);
    lastCollider = world.createCollider(colliderDef(BoxShape{half}, body));
    return body;
  }

  ColliderId staticTrigger(glm::vec3 at, glm::vec3 half = glm::vec3(2.0f)) {
    return world.createCollider(colliderDef(BoxShape{half}, {}, Pose{at}, true));
  }

  // Steps and gathers every report of those steps.
  std::vector<ContactEvent> run(int steps) {
    std::vector<ContactEvent> all;
    for (int i = 0; i < steps; ++i) {
      world.step();
      all.insert(all.end(), world.contacts().begin(), world.contacts().end());
    }
    return all;
  }

  static int count(const std::vector<ContactEvent>& events, ContactKind kind) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [kind](const ContactEvent& e) { return e.kind == kind; }));
  }

  static bool involves(const ContactEvent& e, ColliderId c) { return e.a == c || e.b == c; }

  PhysicsWorld world;
  ColliderId lastCollider;
};

}  // namespace busline::physics::testing
