/*
 * Collects the route's world positions, from the bound list if it has entries and otherwise from
 * the child objects in order.
 */
#include "city/route_waypoints.h"

#include "platform/object.h"
#include "platform/registry.h"

namespace busline {

void RouteWaypoints::describe(ClassBuilder<RouteWaypoints>& c) { c.field("points", &RouteWaypoints::points); }

std::vector<Vec3> RouteWaypoints::positions() const {
  std::vector<Vec3> result;
  if (!points.empty()) {
    for (const auto& point : points) {
      // Empty entries are skipped, so the result can be shorter than the list, or even empty,
      // without falling back to the children.
      if (point) result.push_back(point->position());
    }
    return result;
  }
  for (size_t i = 0; i < gameObject().childCount(); ++i) result.push_back(gameObject().child(i)->position());
  return result;
}

}  // namespace busline
