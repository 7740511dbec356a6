#pragma once
// The trigger zones at the end of a passenger's walk: one for the
// intermediate stops, one for the final stop. A figure tagged "passengers"
// that walks in is counted for its kind of stop and leaves the scene.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

class PassengerEndPosition : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

class PassengerEndPositionFinalPosition : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace busline
