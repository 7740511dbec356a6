#pragma once
// BusDoors: the driven bus's doors at a stop. OpenDoors (bound to a stop's
// door button beside the stop's own handler) slides the doors of the bus the
// vehicle manager drives (its children "FrontDoor" and "MiddleDoor") open
// along the body; they stay open for openSeconds and then slide shut. The
// audio source beside it plays "door_open" and "door_close" as they start to move.
//
// Fields: openSeconds (s, 4), slideLength (m the doors move, 1.0),
// slideSpeed (m/s, 1.6). openShare (read only): 0 shut .. 1 wide open.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace busline {

template <class T>
class ClassBuilder;

class BusDoors : public Component {
 public:
  static constexpr const char* kDoorNames[] = {"FrontDoor", "MiddleDoor"};

  static void describe(ClassBuilder<BusDoors>& c);

  float openSeconds = 4.0f;
  float slideLength = 1.0f;
  float slideSpeed = 1.6f;

  void OpenDoors();
  float openShare() const { return slideLength > 0.0f ? slid_ / slideLength : 0.0f; }

  void update() override;

 private:
  struct Door {
    Ref<GameObject> object;
    Vec3 shut{0.0f};
  };
  void ignoreShare(float) {}
  void takeDoorsOfTheDrivenBus();
  void playDoorSound(const char* clip);

  std::vector<Door> doors_;
  const GameObject* bus_ = nullptr;
  float openFor_ = 0.0f;  // s left before the doors close
  float slid_ = 0.0f;     // m the doors stand open
};

}  // namespace busline
