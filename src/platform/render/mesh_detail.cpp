/*
 * Turns a mesh's radius and distance into a size on screen and compares that with the limits for
 * hiding it or drawing fewer facets.
 */
#include "platform/render/mesh_detail.h"

#include <algorithm>

namespace busline::render {

int meshDetailFor(float pixels, const DetailReach& reach) {
  if (pixels < reach.coarsestBelow) return 2;
  if (pixels < reach.coarseBelow) return 1;
  return 0;
}

bool bigEnough(float radius, float distance, float pixelsPerMetre, float below) {
  return distance <= radius || radius * pixelsPerMetre >= below;
}

float pixelsPerMetre(const glm::mat4& projection, float height, float distance) {
  // For 1080 pixels and a projection[1][1] of 1 this is 540, so 54 pixels per metre at 10 m.
  const float half = 0.5f * height * projection[1][1];
  const bool orthographic = projection[2][3] == 0.0f;
  return orthographic ? half : half / std::max(distance, 1e-3f);
}

}  // namespace busline::render
