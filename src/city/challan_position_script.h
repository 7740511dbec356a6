#pragma once
// ChallanPositionScript: the place where a stopped driver is fined. When the
// walking driver's marker (tagged "challan") enters, the joystick stops and
// hides and the fine dialog opens, unless it is open already. The dialog's
// OK (ExitCarScript.OkButtonclicked) calls DialougeBoxFalse: the dialog and
// the path here come down and the fined driver appears, animated.

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;

class ChallanPositionScript : public Component {
 public:
  static void describe(ClassBuilder<ChallanPositionScript>& c);

  Ref<GameObject> challandialouge;
  Ref<GameObject> passengercharacter;
  Ref<GameObject> parkingpath;

  void DialougeBoxFalse();
  void onTriggerEnter(Collider& other) override;
};

// LensFlayerHandlerScript: the flashing lights of a police car: blue flashes
// twice, then red twice, one cycle a second, while the object is shown.
class LensFlayerHandlerScript : public Component {
 public:
  static void describe(ClassBuilder<LensFlayerHandlerScript>& c);
  static constexpr float kOn = 0.1f, kOff = 0.1f, kLastOff = 0.2f;

  // The objects of the blue and the red flare; only their LensFlare's enabled flag is switched.
  Ref<GameObject> car1BL;
  Ref<GameObject> car1RL;

  Routine blueLight();
  Routine redLight();
  void onEnable() override;

 private:
  bool started_ = false;
};

}  // namespace busline
