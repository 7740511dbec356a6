#pragma once
// ExitCarScript: the level's on-foot controller. ExitCarClicked gets the
// driver out: the driving controls and gauge go, the walking figure and its
// joystick come, the camera follows the figure (facing its way), every bus
// is locked in place and the figure stands at the exit point of the bus
// driven. The fine episode's last scenes run here too: after the fine
// dialog's OK the dance dialog comes a second later, and either answer
// completes the level (18 s after yes, the dance starting 1 s after it; 2 s
// after no).
//
// The per-bus lists (playerPos, carKinematic; carCom on PlayerSitInCar) hold
// one entry for each bus of "Cars", in the order of "Cars".
//
// PlayerSitInCar: on the walking figure, with its reach zone. While the
// bus's enter/exit collider (tagged "sitcar") is inside, the enter button
// shows; EnterButtonClicked puts the driver back in the bus.
//
// boxdetector: a breakable box; the bus ("Player") bursts it with 0.4 s of
// real time in slow motion.

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class AudioSource;
class RigidBody;

class ExitCarScript : public Component {
 public:
  static void describe(ClassBuilder<ExitCarScript>& c);
  static constexpr float kDanceDialogDelay = 1.0f;
  static constexpr float kCompleteAfterDance = 18.0f;
  static constexpr float kDanceStart = 1.0f;
  static constexpr float kCompleteWithoutDance = 2.0f;

  std::vector<Ref<GameObject>> playerPos;
  Ref<GameObject> player;
  Ref<GameObject> joystick;
  std::vector<Ref<RigidBody>> carKinematic;
  Ref<GameObject> playerCom;
  Ref<GameObject> exitCarButton;
  Ref<GameObject> PlayerAnimator;
  Ref<GameObject> FakePoliceMan;
  Ref<GameObject> MyJoystick;
  Ref<AudioSource> GPsound;
  Ref<AudioSource> Dancesound;
  Ref<GameObject> DanceDialog;
  Ref<GameObject> speedmeter;

  void ExitCarClicked();
  void CarKinematicFalse();
  void OkButtonclicked();
  void ShowDancingDialog();
  void DanceDialogYesButtonClicked();
  void DanceDialogNoButtonClicked();
  void InvokeGameCompleteAfterDance();
  void InvokeGameCompleteWithoutDance();
  void StartDance();
  void Gamecomplete();

  // The exit button comes with the driving controls when the run starts and
  // goes when it ends.
  void update() override;

 private:
  void setBusesKinematic(bool kinematic);
  bool runStarted_ = false;
  bool runEnded_ = false;
};

class PlayerSitInCar : public Component {
 public:
  static void describe(ClassBuilder<PlayerSitInCar>& c);

  std::vector<Ref<GameObject>> carCom;
  Ref<GameObject> player;
  Ref<GameObject> enterCarButton;
  Ref<GameObject> joystick;
  Ref<GameObject> exitButton;

  void EnterButtonClicked();
  bool busWithinReach() const { return busColliders_ > 0; }

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onDisable() override;

 private:
  int busColliders_ = 0;  // "sitcar" colliders inside the zone
};

class BoxDetector : public Component {
 public:
  static void describe(ClassBuilder<BoxDetector>& c);
  static constexpr float kSlowMotion = 0.8f;
  static constexpr float kRealSeconds = 0.4f;

  std::vector<Ref<GameObject>> boxpieces;
  Ref<GameObject> particles;

  Routine close();
  void onTriggerEnter(Collider& other) override;
};

// The bus the level drives: its place in "Cars" from "SelectedBus" (1 is
// the first), or -1 when "SelectedBus" names no bus of a list of `count`.
int selectedBusIndex(const Component& any, size_t count);

}  // namespace busline
