/*
 * Shows and hides the objective dialogs of the timed levels and of free mode. Both OK buttons play
 * the click, let the vehicle go and hide the dialog; they differ in how play begins, by a
 * countdown or by a flag.
 */
#include "city/objective_dialogs.h"

#include "city/count_down.h"
#include "city/gameplay_script.h"
#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/physics/rigidbody_pause.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace busline {

// Clears the pause flag on the RigidbodyPause that the scene finds; without one it does nothing.
void releaseDrivenVehicle(Scene& scene) {
  if (auto* pause = scene.findObjectOfType<RigidbodyPause>()) pause->pause = false;
}

void ObjectiveDialogScript::describe(ClassBuilder<ObjectiveDialogScript>& c) {
  c.field("ObjectiveDialog", &ObjectiveDialogScript::ObjectiveDialog)
      .method("ShowObjectiveDialog", &ObjectiveDialogScript::ShowObjectiveDialog)
      .method("HideObjectiveDialog", &ObjectiveDialogScript::HideObjectiveDialog)
      .method("OkButtonClicked", &ObjectiveDialogScript::OkButtonClicked);
}

void ObjectiveDialogScript::ShowObjectiveDialog() { setShown(ObjectiveDialog, true); }

void ObjectiveDialogScript::HideObjectiveDialog() { setShown(ObjectiveDialog, false); }

void ObjectiveDialogScript::OkButtonClicked() {
  playButtonClick(scene());
  releaseDrivenVehicle(scene());
  HideObjectiveDialog();
  GameObject* canvas = scene().find("Canvas");
  // The clock starts by enabling the CountDown on the object named "Canvas". If either is absent,
  // the dialog still closes and the vehicle is still released.
  if (auto* countDown = canvas ? canvas->getComponent<CountDown>() : nullptr) countDown->setEnabled(true);
}

void ObjectiveFreeMode::describe(ClassBuilder<ObjectiveFreeMode>& c) {
  c.field("ObjectiveDialog", &ObjectiveFreeMode::ObjectiveDialog)
      .method("ShowObjectiveDialog", &ObjectiveFreeMode::ShowObjectiveDialog)
      .method("HideObjectiveDialog", &ObjectiveFreeMode::HideObjectiveDialog)
      .method("OkButtonClicked", &ObjectiveFreeMode::OkButtonClicked);
}

void ObjectiveFreeMode::ShowObjectiveDialog() { setShown(ObjectiveDialog, true); }

void ObjectiveFreeMode::HideObjectiveDialog() { setShown(ObjectiveDialog, false); }

void ObjectiveFreeMode::OkButtonClicked() {
  playButtonClick(scene());
  releaseDrivenVehicle(scene());
  // Free mode touches no CountDown. The flag is static, shared by the whole game and not tied to
  // one GameplayScript.
  GameplayScript::isGameStarted = true;
  HideObjectiveDialog();
}

}  // namespace busline
