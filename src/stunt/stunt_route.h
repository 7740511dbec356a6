#pragma once
// StuntCourseRoute: the line a stunt course is driven along, in driving
// order (its `points`, or else its children), with the speed wanted as each
// point is passed (`speeds`, m/s; the ramps of jumps carry the speed that
// clears the gap). The scenario autopilot follows it.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace busline {

template <class T>
class ClassBuilder;

class StuntCourseRoute : public Component {
 public:
  static constexpr float kDefaultSpeed = 15.0f;

  static void describe(ClassBuilder<StuntCourseRoute>& c);

  std::vector<Ref<GameObject>> points;
  std::vector<float> speeds;

  std::vector<Vec3> positions() const;
  // The wanted speed at each position (kDefaultSpeed where none is given).
  std::vector<float> wantedSpeeds() const;
};

}  // namespace busline
