#include "platform/render/shadow_box.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_math.h"

namespace busline::render {

glm::mat4 sunShadowBox(const DirectionalLight& sun, const glm::vec3& eye, const glm::vec3& forward, int shadowMapSize) {
  constexpr float kDepthReach = 300.0f;  // metres before and behind the centre along the sun
  const float radius = sun.shadowDistance * 0.6f;
  const glm::vec3 centre = eye + glm::normalize(forward) * (sun.shadowDistance * 0.4f);
  const glm::mat4 rotation = lookAlong(glm::vec3(0.0f), glm::normalize(sun.direction), glm::vec3(0.0f, 1.0f, 0.0f));
  glm::vec3 local = glm::vec3(rotation * glm::vec4(centre, 1.0f));
  // The box's sides are a whole number of texels from the light's origin:
  // a world point then lands on the same place within its texel every frame.
  const float texel = 2.0f * radius / static_cast<float>(std::max(shadowMapSize, 1));
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  const glm::mat4 box = glm::orthoLH_NO(local.x - radius, local.x + radius, local.y - radius, local.y + radius,
                                        local.z - kDepthReach, local.z + kDepthReach);
  return box * rotation;
}

}  // namespace busline::render
