/*
 * Sums the parts' inertia in one full tensor about the centre of mass, then keeps its diagonal.
 * The shares of mass add up to the whole mass, whatever the shapes' volumes.
 */
#include "platform/physics/body_inertia.h"

namespace busline::physics {

glm::vec3 bodyInertia(float mass, const std::vector<InertiaPart>& parts) {
  float totalVolume = 0.0f;
  for (const InertiaPart& part : parts) totalVolume += part.volume;
  if (parts.empty()) return glm::vec3(0.1f * mass);  // 2/5 m r², r = 0.5 m

  glm::mat3 tensor(0.0f);
  for (const InertiaPart& part : parts) {
    // Parts of no volume (flat meshes) share equally when nothing has volume.
    const float share = totalVolume > 0.0f ? part.volume / totalVolume : 1.0f / static_cast<float>(parts.size());
    const float partMass = mass * share;
    const glm::mat3 turn = glm::mat3_cast(part.rotation);
    const glm::mat3 own(glm::vec3(part.unitInertia.x * partMass, 0.0f, 0.0f),
                        glm::vec3(0.0f, part.unitInertia.y * partMass, 0.0f),
                        glm::vec3(0.0f, 0.0f, part.unitInertia.z * partMass));
    const glm::vec3 d = part.offset;
    // A part of 2 kg at (1, 0, 0) adds (0, 2, 2): nothing about the x axis it lies on, 2 kg·m²
    // about the others.
    const glm::mat3 shift = partMass * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
    tensor += turn * own * glm::transpose(turn) + shift;
  }
  return glm::vec3(tensor[0][0], tensor[1][1], tensor[2][2]);
}

}  // namespace busline::physics
