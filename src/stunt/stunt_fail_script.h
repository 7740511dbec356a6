#pragma once
// StuntFailScript, on the player's vehicle: checkpoints ("CheckPoint") and
// fall zones ("stuntfail"). Each checkpoint counts once and becomes the
// respawn point. A fall after a checkpoint puts the vehicle back on the last
// checkpoint, frozen for 1 s, at the cost of one of its three lives, however
// many checkpoints it has passed; a fall before any checkpoint, or with no
// life left, fails the run: the failure image, half speed, and 2 s of game
// time later the level controller's fail dialog.

#include "platform/component.h"
#include "stunt/zone_contacts.h"

namespace busline {

template <class T>
class ClassBuilder;

class StuntFailScript : public Component {
 public:
  static constexpr float kFailTimeScale = 0.5f;
  static constexpr float kFailDialogDelay = 2.0f;
  static constexpr float kFrozenSeconds = 1.0f;

  static void describe(ClassBuilder<StuntFailScript>& c);

  int currentpos = 0;     // checkpoints passed
  int Playerhealth = 3;   // lives left
  Ref<GameObject> CurrentCheckPoint;
  Ref<GameObject> failedimage;
  // The fail dialog's titles: a fall that fails the run shows fallTitle
  // ("Course failed") in place of the time-out's timeUpTitle.
  Ref<GameObject> fallTitle;
  Ref<GameObject> timeUpTitle;

  bool failed() const { return isgamefail_; }
  bool waitingForRespawn() const { return FallOnFailCube_; }

  void Gameovershow();
  void ControlsOn();

  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void releaseNitroAndGrip();
  void failSequence();
  void respawnAtCheckpoint();
  void ignoreFlag(bool) {}  // the run flags are read only

  bool isgamefail_ = false;
  bool FallOnFailCube_ = false;
  bool frozen_ = false;
  float forwardLimit_ = 0.0f;
  float reverseLimit_ = 0.0f;
  ZoneContacts zones_;
};

}  // namespace busline
