/*
 * Builds the route's positions and a speed list of equal length, afresh on each call.
 */
#include "stunt/stunt_route.h"

#include "platform/object.h"
#include "platform/registry.h"

namespace busline {

void StuntCourseRoute::describe(ClassBuilder<StuntCourseRoute>& c) {
  c.field("points", &StuntCourseRoute::points).field("speeds", &StuntCourseRoute::speeds);
}

std::vector<Vec3> StuntCourseRoute::positions() const {
  std::vector<Vec3> result;
  if (!points.empty()) {
    for (const Ref<GameObject>& point : points) {
      // Empty references are skipped; the children are not used instead, even if no point is left.
      if (point) result.push_back(point->position());
    }
    return result;
  }
  for (size_t i = 0; i < gameObject().childCount(); ++i) result.push_back(gameObject().child(i)->position());
  return result;
}

std::vector<float> StuntCourseRoute::wantedSpeeds() const {
  std::vector<float> result = speeds;
  // Cuts surplus speeds and pads missing ones: three speeds for five positions gain two of 15.
  result.resize(positions().size(), kDefaultSpeed);
  return result;
}

}  // namespace busline
