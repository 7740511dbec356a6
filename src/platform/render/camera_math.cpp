/*
 * Builds view and projection matrices for left-handed axes, then answers what a combined matrix
 * can see and where a point lands in it. Both ways to a view share one inversion: lookAlong
 * assembles a camera's world matrix and hands it to viewFromCameraWorld. The projections use glm's
 * LH_NO forms, whose depth runs from -1 to 1, and frustumOf relies on that same range.
 */
#include "platform/render/camera_math.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace busline::render {

glm::mat4 viewFromCameraWorld(const glm::mat4& cameraWorld) {
  glm::mat4 rigid(1.0f);
  for (int axis = 0; axis < 3; ++axis) rigid[axis] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[axis])), 0.0f);
  rigid[3] = cameraWorld[3];
  // Inverse of a rotation plus translation: transpose the rotation.
  glm::mat4 view = glm::transpose(glm::mat4(glm::mat3(rigid)));
  // The offset has to be rotated too: an unrotated camera at (0, 0, 5) gives (0, 0, -5).
  view[3] = glm::vec4(-(glm::mat3(view) * glm::vec3(rigid[3])), 1.0f);
  return view;
}

glm::mat4 perspectiveProjection(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspectiveLH_NO(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

glm::mat4 orthographicProjection(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

glm::mat4 projectionOf(const CameraView& camera, float aspect) {
  if (camera.orthographicSize > 0.0f)
    return orthographicProjection(camera.orthographicSize * aspect, camera.orthographicSize, camera.nearPlane,
                                  camera.farPlane);
  return perspectiveProjection(camera.fieldOfView, aspect, camera.nearPlane, camera.farPlane);
}

glm::mat4 lookAlong(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);  // left-handed: up x forward is right
  // With `up` parallel to `forward` the cross product vanishes; looking straight down, world z
  // gives x = (1, 0, 0) instead.
  if (glm::dot(x, x) < 1e-8f) x = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), z);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  glm::mat4 world(1.0f);
  world[0] = glm::vec4(x, 0.0f);
  world[1] = glm::vec4(y, 0.0f);
  world[2] = glm::vec4(z, 0.0f);
  world[3] = glm::vec4(eye, 1.0f);
  return viewFromCameraWorld(world);
}

Frustum frustumOf(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);  // rows of m as columns
  Frustum f;
  // Inside means -w <= x, y, z <= w, so the planes are left, right, bottom, top, near, far.
  f.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Unit normals turn plane values into distances, which containsSphere compares with a radius.
  for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
  return f;
}

bool Frustum::containsSphere(const glm::vec3& centre, float radius) const {
  // A sphere just outside a corner can still pass; rejection needs it wholly behind one plane.
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

glm::vec3 projectToNdc(const glm::mat4& viewProjection, const glm::vec3& world, bool* inFront) {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
  if (inFront) *inFront = clip.w > 1e-6f;
  // Keeps the division finite near w = 0.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return glm::vec3(clip) / w;
}

}  // namespace busline::render
