#pragma once
// StuntFinalPosition, on the player's vehicle: the course zones it drives
// through. The finish zone ("stuntfinalposition") starts the finish sequence
// (0.1 s: camera off the vehicle, cutscene, controls hidden, steering full
// left with the handbrake; 3 s later the banner and the level controller's
// completion, which opens the complete dialog 2 s after that). Boost zones
// ("HandleTyreGrip") force the nitro on with the grip assist off, release
// zones ("UnhandleTyreGrip") release it with the grip assist on, grip-off
// zones ("HandleTyreGripOff") switch the grip assist off, heading zones snap
// the vehicle's heading once ("CarStraght" -90 degrees, "CarRotationChange"
// 0, "CarRotationChangeLevel" 90) and barriers hit fall under physics once.
//
// The finish sequence is scheduled once per run, however often the finish
// zone is entered before it begins. Leaving the stunt scene clears the
// finish flag, so the next scene's vehicle (a city bus) steers as its
// driver asks.

#include <vector>

#include "platform/component.h"
#include "state/statics.h"
#include "stunt/zone_contacts.h"

namespace busline {

template <class T>
class ClassBuilder;

class StuntFinalPosition : public Component, public StuntFinalPositionStatics {
 public:
  static constexpr float kFinishDelay = 0.1f;
  static constexpr float kCutsceneSeconds = 3.0f;
  static constexpr float kBannerSeconds = 2.0f;
  static constexpr float kFinishDrag = 20.0f;
  static constexpr float kHeadingDrag = 7.0f;

  static void describe(ClassBuilder<StuntFinalPosition>& c);

  Ref<GameObject> completeText;
  Ref<GameObject> FinalCompleteCutscene;
  // The stunt HUD's own controls (nitro button and bar, radio) and the view
  // switch, which the level controller's GameButtons do not list: hidden
  // while the cutscene plays.
  std::vector<Ref<GameObject>> hiddenDuringCutscene;
  // What the player handles while it plays (the stick that turns its view).
  std::vector<Ref<GameObject>> shownDuringCutscene;

  void GameCompleteObjectsOn();
  void GameComplete();
  void PanelOffCOmplete();
  void DragOff();
  void CarControlsSet();
  void CarDragOn();

  void start() override;
  void onDestroy() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  void enterFinish();
  void enterReleaseZone();
  void enterHeadingZone(Collider& zone, float yawDegrees);

  bool finishScheduled_ = false;
  ZoneContacts zones_;
};

// The heading a heading zone's tag asks for, in degrees; false for any other tag.
bool headingForZoneTag(const std::string& tag, float& yawDegrees);

}  // namespace busline
