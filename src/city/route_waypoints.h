#pragma once
// RouteWaypoints: the level's route as points along the middle of the lane
// the bus drives in, in driving order (its `points`, or else its children).
// The scenario autopilot follows it; guide paths and zones are laid along it.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace busline {

template <class T>
class ClassBuilder;

class RouteWaypoints : public Component {
 public:
  static void describe(ClassBuilder<RouteWaypoints>& c);

  std::vector<Ref<GameObject>> points;

  // World positions in driving order.
  std::vector<Vec3> positions() const;
};

}  // namespace busline
