#pragma once
// CheckPointScript: a checkpoint zone of the route. When the bus's
// checkpoint sensor (tagged "checkpoint") enters it, the guide path that led
// here is taken down, and the bus's resets from then on put it back at this
// gate: at its child "ResetPoint" (in the lane, facing along the route) when
// it has one, else at the gate itself. Whether the bus has come through the
// way the route goes (facing the gate's forward) is kept for the route's
// guide (city/route_guide.h): a route may drive past a later gate the other
// way first.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class CheckPointScript : public Component {
 public:
  static void describe(ClassBuilder<CheckPointScript>& c);

  Ref<GameObject> checkpointpath;

  void onTriggerEnter(Collider& other) override;

  bool crossed() const { return crossed_; }

 private:
  void becomeResetPointOf(const Collider& sensor) const;
  bool goesThroughTheRoutesWay(const Collider& sensor) const;

  bool crossed_ = false;
};

}  // namespace busline
