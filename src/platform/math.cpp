#include "platform/math.h"

#include <cmath>

namespace busline {

namespace {

float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod can give 360 back for tiny negative inputs once rounded.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace

Quat angleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat quatFromEuler(Vec3 e) {
  return angleAxis(e.y, kUp) * angleAxis(e.x, kRight) * angleAxis(e.z, kForward);
}

Vec3 eulerFromQuat(Quat q) {
  // R = Ry * Rx * Rz. Column-major matrix m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Row 1, column 2 of R is -sin(x).
  const float sinX = -m[2][1];
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: looking straight up or down; put all the turn in y.
    x = sinX > 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

float angleBetween(Vec2 a, Vec2 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 1e-12f) return 0.0f;
  const float cosine = glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

int roundHalfToEven(float value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace busline
