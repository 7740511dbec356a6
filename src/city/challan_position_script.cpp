/*
 * Runs two separate things: the fine dialog and a pair of flashing flares. onTriggerEnter stops
 * the joystick and opens the dialog, and DialougeBoxFalse later closes it and shows the fined
 * driver. The flares run on two routines that hand over to each other, starting from the first
 * onEnable.
 */
#include "city/challan_position_script.h"

#include "city/scene_helpers.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/registry.h"
#include "platform/store.h"

namespace busline {

void ChallanPositionScript::describe(ClassBuilder<ChallanPositionScript>& c) {
  c.field("challandialouge", &ChallanPositionScript::challandialouge)
      .field("passengercharacter", &ChallanPositionScript::passengercharacter)
      .field("parkingpath", &ChallanPositionScript::parkingpath)
      .method("DialougeBoxFalse", &ChallanPositionScript::DialougeBoxFalse);
}

void ChallanPositionScript::onTriggerEnter(Collider& other) {
  // While the dialog is up, further entries are ignored, so the joystick is not zeroed and hidden
  // again.
  if (!other.gameObject().compareTag("challan") || isShown(challandialouge)) return;
  store().setFloat("JoyStickValX", 0.0f);
  store().setFloat("JoyStickValY", 0.0f);
  if (Component* exit = findComponentByClass(scene(), "ExitCarScript")) {
    // The field is read by name, and tryAs gives null when it holds something other than an object
    // reference; then no joystick is hidden.
    const Value joystick = readField(*exit, "MyJoystick");
    if (const auto* object = joystick.tryAs<Ref<GameObject>>()) setShown(*object, false);
  }
  gameLog("joystick false");
  setShown(challandialouge, true);
}

void ChallanPositionScript::DialougeBoxFalse() {
  setShown(challandialouge, false);
  setShown(parkingpath, false);
  if (!passengercharacter) return;
  passengercharacter->setActive(true);
  if (Component* animator = componentByClass(*passengercharacter, "Animator")) animator->setEnabled(true);
}

void LensFlayerHandlerScript::describe(ClassBuilder<LensFlayerHandlerScript>& c) {
  c.field("car1BL", &LensFlayerHandlerScript::car1BL)
      .field("car1RL", &LensFlayerHandlerScript::car1RL)
      .method("blueLight", &LensFlayerHandlerScript::blueLight)
      .method("redLight", &LensFlayerHandlerScript::redLight);
}

void LensFlayerHandlerScript::onEnable() {
  if (started_) return;  // only when first enabled; hiding the object ends the flashing for good
  started_ = true;
  startRoutine("blueLight");
}

namespace {

void setFlare(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  if (Component* flare = componentByClass(*object, "LensFlare")) flare->setEnabled(on);
}

}  // namespace

// Four steps on one flare (on, off, on, off) and then the other routine.
Routine LensFlayerHandlerScript::blueLight() {
  // Lit for 0.1 s, dark for 0.1, lit for 0.1, dark for 0.2: 0.5 s in all, so blue and red together
  // take one second. Even steps light the flare, and the last step leaves it dark before red
  // begins.
  const float waits[] = {kOn, kOff, kOn, kLastOff};
  for (int step = 0; step < 4; ++step) {
    setFlare(car1BL, step % 2 == 0);
    co_await waitSeconds(waits[step]);
  }
  startRoutine("redLight");
}

Routine LensFlayerHandlerScript::redLight() {
  const float waits[] = {kOn, kOff, kOn, kLastOff};
  for (int step = 0; step < 4; ++step) {
    setFlare(car1RL, step % 2 == 0);
    co_await waitSeconds(waits[step]);
  }
  startRoutine("blueLight");
}

}  // namespace busline
