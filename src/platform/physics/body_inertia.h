#pragma once
// The inertia of a body made of several collider shapes: the body's mass is
// shared out by volume and each part adds its own inertia, turned into the
// body's axes, plus the parallel-axis term for its distance from the centre
// of mass. Bullet wants a diagonal tensor; the off-diagonal terms of offset or
// tilted parts are dropped.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace busline::physics {

struct InertiaPart {
  float volume = 0.0f;               // m³
  glm::vec3 unitInertia{0.0f};       // kg·m² per kg of the part, its own axes
  glm::vec3 offset{0.0f};            // part centre from the centre of mass, body axes, m
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // part axes in body axes
};

// kg·m² about the centre of mass along the body axes. With no parts, that of
// a solid ball of 1 m across.
glm::vec3 bodyInertia(float mass, const std::vector<InertiaPart>& parts);

}  // namespace busline::physics
