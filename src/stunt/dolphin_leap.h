#pragma once
// DolphinLeap, on a dolphin in the water beside a course: it waits under the
// surface, leaps along its own forward axis in an arc (nose up on the way out,
// down on the way in) and waits again, over and over. As it leaves the water
// it calls: the dolphinsound on its object plays, when the main camera is near
// enough to hear it.
//
// Its object stands on the water surface where the first leap starts.
// Scene fields: height (m above the surface at the top of the leap), length
// (m covered by a leap), leapSeconds, restSeconds (under water between leaps),
// firstDelay (before the first leap, so a pod does not leap as one), depth (m
// under the surface while resting), hearing (m from the main camera).

#include "platform/component.h"
#include "platform/math.h"

namespace busline {

template <class T>
class ClassBuilder;

class DolphinLeap : public Component {
 public:
  static void describe(ClassBuilder<DolphinLeap>& c);

  float height = 3.0f;
  float length = 10.0f;
  float leapSeconds = 1.4f;
  float restSeconds = 4.0f;
  float firstDelay = 0.0f;
  float depth = 1.5f;
  float hearing = 90.0f;

  bool leaping() const { return leapTime_ >= 0.0f; }
  int leapsMade() const { return leaps_; }

  void start() override;
  void update() override;

 private:
  void beginLeap();
  void placeAlongLeap(float share);  // 0 leaving the water .. 1 back in
  void call();

  Vec3 home_{0.0f};      // where the leap starts, at rest under the surface
  Vec3 forward_{0.0f, 0.0f, 1.0f};
  float heading_ = 0.0f;  // degrees about the vertical
  float restLeft_ = 0.0f;
  float leapTime_ = -1.0f;  // seconds into the leap; below 0 while resting
  int leaps_ = 0;
};

}  // namespace busline
