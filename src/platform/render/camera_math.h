#pragma once
// View and projection for the game's left-handed axes (x right, y up,
// z forward). A camera looks along its local +z with +x on the right of the
// picture and +y at the top, which matches OpenGL's clip space directly: no
// axis is mirrored anywhere.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_types.h"

namespace busline::render {

// World to camera space: the inverse of the camera's rigid transform. Scale
// in the camera's transform is ignored.
glm::mat4 viewFromCameraWorld(const glm::mat4& cameraWorld);

// Camera space to clip space; depth grows along +z. `verticalFovDegrees` in
// (0, 180), `aspect` width over height.
glm::mat4 perspectiveProjection(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);

// Orthographic box looking along the view's +z (for the sun's shadow map).
glm::mat4 orthographicProjection(float halfWidth, float halfHeight, float nearPlane, float farPlane);

// A camera's own projection: perspective, or orthographic when it has an
// orthographic size. `aspect` is its viewport's width over height.
glm::mat4 projectionOf(const CameraView& camera, float aspect);

// A view from `eye` looking along `forward`, `up` as near as possible.
glm::mat4 lookAlong(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& up);

// The six planes of a view-projection's frustum, each (normal, distance) with
// the normal pointing inwards.
struct Frustum {
  std::array<glm::vec4, 6> planes{};
  bool containsSphere(const glm::vec3& centre, float radius) const;
};
Frustum frustumOf(const glm::mat4& viewProjection);

// Where a world point lands in normalised device coordinates (-1..1, x right,
// y up). `inFront` is false when the point is behind the camera.
glm::vec3 projectToNdc(const glm::mat4& viewProjection, const glm::vec3& world, bool* inFront);

}  // namespace busline::render
