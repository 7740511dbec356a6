#pragma once
// CheckPointScript: a checkpoint zone of the route. When the bus's
// checkpoint sensor (tagged "checkpoint") enters it, the guide path that led
// here is taken down.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class CheckPointScript : public Component {
 public:
  static void describe(ClassBuilder<CheckPointScript>& c);

  Ref<GameObject> checkpointpath;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace busline
