/*
 * Turns the vehicle's zone contacts and barrier hits into drag, grip, nitro and heading changes,
 * and runs the finish. Zone entries pass through zones_ before their tag is read, and the matching
 * handler acts through the lookups of stunt_scene.h. The finish is a chain of delayed calls:
 * enterFinish schedules GameCompleteObjectsOn, which schedules GameComplete, which schedules
 * PanelOffCOmplete. The handlers share a single drag value on the driven body, so the last one to
 * write it wins.
 */
#include "stunt/stunt_final_position.h"

#include "city/gameplay_script.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/registry.h"
#include "platform/render/render_components.h"
#include "platform/scene.h"
#include "state/scene_chores.h"
#include "stunt/stunt_scene.h"

namespace busline {

// The method names here are the strings that invoke is given below, so both spellings must change
// together, down to the capital O in PanelOffCOmplete.
void StuntFinalPosition::describe(ClassBuilder<StuntFinalPosition>& c) {
  c.field("completeText", &StuntFinalPosition::completeText)
      .field("FinalCompleteCutscene", &StuntFinalPosition::FinalCompleteCutscene)
      .field("hiddenDuringCutscene", &StuntFinalPosition::hiddenDuringCutscene)
      .field("shownDuringCutscene", &StuntFinalPosition::shownDuringCutscene)
      .method("GameCompleteObjectsOn", &StuntFinalPosition::GameCompleteObjectsOn)
      .method("GameComplete", &StuntFinalPosition::GameComplete)
      .method("PanelOffCOmplete", &StuntFinalPosition::PanelOffCOmplete)
      .method("DragOff", &StuntFinalPosition::DragOff)
      .method("CarControlsSet", &StuntFinalPosition::CarControlsSet)
      .method("CarDragOn", &StuntFinalPosition::CarDragOn);
}

// Writes yawDegrees only on a match; for any other tag the caller's value is left as it was.
bool headingForZoneTag(const std::string& tag, float& yawDegrees) {
  if (tag == "CarStraght") yawDegrees = -90.0f;
  else if (tag == "CarRotationChange") yawDegrees = 0.0f;
  else if (tag == "CarRotationChangeLevel") yawDegrees = 90.0f;
  else return false;
  return true;
}

void StuntFinalPosition::start() {
  isOver = false;
  finishScheduled_ = false;
}

void StuntFinalPosition::onDestroy() { isOver = false; }

void StuntFinalPosition::onTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  // A false from enter drops the contact before its tag is looked at; onTriggerExit hands the same
  // object back to zones_.
  if (!zones_.enter(zone)) return;
  const std::string& tag = zone.tag();
  if (tag == "stuntfinalposition" && !isOver) enterFinish();
  if (tag == "water") gameLog("waterTriggered");
  if (tag == "HandleTyreGrip") {
    setGripAssist(scene(), false);
    if (GameplayScript* level = levelController(scene())) level->NitroButtonClickedDown();
  }
  if (tag == "UnhandleTyreGrip") enterReleaseZone();
  if (tag == "HandleTyreGripOff") setGripAssist(scene(), false);
  float yaw = 0.0f;
  if (headingForZoneTag(tag, yaw)) enterHeadingZone(other, yaw);
}

void StuntFinalPosition::onTriggerExit(Collider& other) { zones_.exit(other.gameObject()); }

void StuntFinalPosition::enterFinish() {
  // isOver turns true only in GameCompleteObjectsOn, so during the 0.1 s before that this flag
  // alone stops a second entry from scheduling the chain again.
  if (finishScheduled_) return;
  finishScheduled_ = true;
  // The finish is reached: the clock may run out during the sequence without failing the run.
  GameplayScript::isGameComplete = true;
  if (GameplayScript* level = levelController(scene())) level->NitroButtonClickedUp();
  invoke("GameCompleteObjectsOn", kFinishDelay);
  setDrivenDrag(scene(), kFinishDrag);
}

void StuntFinalPosition::enterReleaseZone() {
  setGripAssist(scene(), true);
  // CarControlsSet does no more than set the drag to 0, one second after the zone is entered.
  invoke("CarControlsSet", 1.0f);
  if (GameplayScript* level = levelController(scene())) level->NitroButtonClickedUp();
  gameLog("GameButtons");
}

// Each heading zone acts once: its collider goes off with the first entry.
void StuntFinalPosition::enterHeadingZone(Collider& zone, float yawDegrees) {
  if (!zone.enabled()) return;
  if (VehicleController* vehicle = drivenVehicle(scene())) {
    // Pitch and roll are set to 0 along with the new yaw, so the vehicle also comes out level.
    vehicle->gameObject().setEulerAngles({0.0f, yawDegrees, 0.0f});
  }
  // Stands outside the vehicle test, so the zone is used up even when no driven vehicle was found.
  zone.setEnabled(false);
  setDrivenDrag(scene(), kHeadingDrag);
  invoke("DragOff", 1.0f);
}

void StuntFinalPosition::onCollisionEnter(const Collision& collision) {
  GameObject* barrier = collision.gameObject;
  if (!barrier || !barrier->compareTag("barrier")) return;
  // A kinematic body ignores forces; clearing the flag lets the hit push the barrier over.
  if (auto* body = barrier->getComponent<RigidBody>()) body->setIsKinematic(false);
  // Without its tag the barrier fails the test above on later hits, so its body is not touched
  // again.
  barrier->setTag("Untagged");
}

void StuntFinalPosition::GameCompleteObjectsOn() {
  if (FollowCamera* follow = mainFollowCamera(scene())) follow->target = nullptr;
  if (Camera* camera = mainCamera(scene())) camera->fieldOfView = 0.0f;
  setShown(FinalCompleteCutscene, true);
  GameplayScript* level = levelController(scene());
  if (level) level->HideGameButtons();
  for (const auto& control : hiddenDuringCutscene) setShown(control, false);
  for (const auto& control : shownDuringCutscene) setShown(control, true);
  isOver = true;
  if (auto* input = scene().findObjectOfType<VehicleInput>()) input->MySteerInput = -1.0f;
  if (GameObject* failZone = scene().find("stuntfailshow")) {
    if (auto* box = failZone->getComponent<BoxCollider>()) box->setEnabled(false);
  }
  // Counted from the finish zone: the cutscene starts at 0.1 s, the banner shows at 3.1 s and goes
  // at 5.1 s.
  invoke("GameComplete", kCutsceneSeconds);
}

void StuntFinalPosition::GameComplete() {
  setShown(completeText, true);
  invoke("PanelOffCOmplete", kBannerSeconds);
  if (GameplayScript* level = levelController(scene())) level->ShowAdGameComplete();
}

// The complete dialog opens now: the cutscene's stick goes with the banner.
void StuntFinalPosition::PanelOffCOmplete() {
  // The controls in hiddenDuringCutscene are not shown again here; only the banner and the
  // cutscene's own controls change.
  setShown(completeText, false);
  for (const auto& control : shownDuringCutscene) setShown(control, false);
}

void StuntFinalPosition::DragOff() { setDrivenDrag(scene(), 0.0f); }

void StuntFinalPosition::CarControlsSet() { setDrivenDrag(scene(), 0.0f); }

// Sets the drag to 0 just as DragOff and CarControlsSet do, whatever its name suggests.
void StuntFinalPosition::CarDragOn() { setDrivenDrag(scene(), 0.0f); }

}  // namespace busline
