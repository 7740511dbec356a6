/*
 * Runs the hotel parking episode from the first bay, through the valet, to the final bay. Both
 * bays work alike: a "sitcar" collider inside fills a ring with game time, leaving empties it, and
 * a full ring locks the driven bus. Accepting the first bay's dialog enables the valet's collider,
 * and accepting the valet's dialog plays the key scene. After that scene the valet becomes the
 * walking figure that ExitCarScript uses. The final bay then completes the level after a delay.
 */
#include "city/hotel_parking.h"

#include "city/exit_car_script.h"
#include "city/gameplay_script.h"
#include "city/scene_helpers.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/image.h"

namespace busline {

namespace {

// The ring shows while it counts: its object and its image together.
void showRing(const Ref<Image>& ring, bool shown) {
  // Showing also activates the ring's object, while hiding only disables the image, so the object
  // stays active for the next hold.
  if (!ring) return;
  ring->setEnabled(shown);
  if (shown) ring->gameObject().setActive(true);
}

// The bus's own collider has left a bay: the ring empties and goes.
void endHold(const Ref<Image>& ring) {
  if (ring) ring->setFillAmount(0.0f);
  showRing(ring, false);
}

// One frame of a hold: the ring fills by the frame's game time; true when it rose.
bool fillHold(const Ref<Image>& ring, float seconds) {
  // Adding seconds straight to the amount makes a full ring take one second of game time: four
  // frames of 0.25 s fill it. Once full it returns false, which lets the hotel bay finish only
  // once per hold.
  if (!ring || ring->fillAmount() >= 1.0f) return false;
  ring->setFillAmount(ring->fillAmount() + seconds);
  return true;
}

// An object without a box collider is left as it is.
void setBoxCollider(GameObject& object, bool enabled) {
  if (auto* box = object.getComponent<BoxCollider>()) box->setEnabled(enabled);
}

}  // namespace

// --- the hotel bay ---------------------------------------------------------------

void HotelParkingScript::describe(ClassBuilder<HotelParkingScript>& c) {
  c.field("parkingimage", &HotelParkingScript::parkingimage)
      .field("car", &HotelParkingScript::car)
      .field("parkingimageobject", &HotelParkingScript::parkingimageobject)
      .field("exitcarbutton", &HotelParkingScript::exitcarbutton)
      .field("hotelparkingpath", &HotelParkingScript::hotelparkingpath)
      .field("hotelparkingobjectivedialouge", &HotelParkingScript::hotelparkingobjectivedialouge)
      .field("parkingboypath", &HotelParkingScript::parkingboypath)
      .method("PlayerParkingPostionTransform", &HotelParkingScript::PlayerParkingPostionTransform)
      .method("OKhotelparkingobjectivedialougeclicked", &HotelParkingScript::OKhotelparkingobjectivedialougeclicked);
}

void HotelParkingScript::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  showRing(parkingimage, true);
  isparkingtrue_ = true;
}

// Only the bus's own collider leaving counts: a car or a person passing the
// bay leaves the hold alone.
void HotelParkingScript::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  // Driving out brings back the bay marker and its path and hides the valet's path, reversing
  // those parts of PlayerParkingPostionTransform.
  isparkingtrue_ = false;
  endHold(parkingimage);
  setShown(parkingimageobject, true);
  setShown(hotelparkingpath, true);
  setShown(parkingboypath, false);
}

void HotelParkingScript::update() {
  // Called on each frame the ring rises; the method itself returns early until the ring is full.
  if (isparkingtrue_ && fillHold(parkingimage, time().deltaTime())) PlayerParkingPostionTransform();
}

void HotelParkingScript::PlayerParkingPostionTransform() {
  // The exact comparison depends on setFillAmount holding the amount at 1, since a value of 1.01
  // would not match.
  if (!parkingimage || parkingimage->fillAmount() != 1.0f) return;
  if (GameplayScript* level = runningLevelController(scene())) level->HideGameButtons();
  showRing(parkingimage, false);
  const int bus = selectedBusIndex(*this, car.size());
  // Locks only the driven bus. ExitCarClicked locks the whole list once the driver gets out.
  if (bus >= 0 && car[static_cast<size_t>(bus)]) car[static_cast<size_t>(bus)]->setIsKinematic(true);
  setShown(parkingimageobject, false);
  // Shown after HideGameButtons, so it stays visible even if it is one of those controls.
  setShown(exitcarbutton, true);
  setShown(hotelparkingpath, false);
  setShown(parkingboypath, true);
  setShown(hotelparkingobjectivedialouge, true);
}

void HotelParkingScript::OKhotelparkingobjectivedialougeclicked() {
  auto* valet = scene().findObjectOfType<ParkingboyScript>();
  if (valet) setShown(valet->arrow, true);
  setShown(hotelparkingobjectivedialouge, false);
  // The enabled box lets the valet's trigger respond, and parkingboyokbuttonclicked disables it
  // again. Without a valet in the scene the dialog still closes.
  if (valet) setBoxCollider(valet->gameObject(), true);
}

// --- the valet --------------------------------------------------------------------

void ParkingboyScript::describe(ClassBuilder<ParkingboyScript>& c) {
  c.field("fakeparkingboy", &ParkingboyScript::fakeparkingboy)
      .field("parkingboyoriginal", &ParkingboyScript::parkingboyoriginal)
      .field("myplayer", &ParkingboyScript::myplayer)
      .field("parkingboydialouge", &ParkingboyScript::parkingboydialouge)
      .field("parkingboycamerapivot", &ParkingboyScript::parkingboycamerapivot)
      .field("parkingboypath", &ParkingboyScript::parkingboypath)
      .field("finalparkingpath", &ParkingboyScript::finalparkingpath)
      .field("parkingboyoriginalcom", &ParkingboyScript::parkingboyoriginalcom)
      .field("arrow", &ParkingboyScript::arrow)
      .field("parkingcharacters", &ParkingboyScript::parkingcharacters)
      .field("parkingcamera", &ParkingboyScript::parkingcamera)
      .field("maincamerahandle", &ParkingboyScript::maincamerahandle)
      .field("businessmankey", &ParkingboyScript::businessmankey)
      .field("valletboykey", &ParkingboyScript::valletboykey)
      .method("parkingboyokbuttonclicked", &ParkingboyScript::parkingboyokbuttonclicked)
      .method("keychange", &ParkingboyScript::keychange)
      .method("parkingboyscripthandler", &ParkingboyScript::parkingboyscripthandler);
}

void ParkingboyScript::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("parkingboy")) return;
  gameLog("parking boy is here");
  setShown(parkingboydialouge, true);
}

// Starts the key scene and its end together: keychange swaps the keys after kKeyChange while the
// handover waits for kHandOver, both counted from this click.
void ParkingboyScript::parkingboyokbuttonclicked() {
  setShown(parkingcharacters, true);
  startRoutine("keychange");
  setShown(parkingcamera, true);
  // The list holds pointers to the members, so no reference is copied just to hide its object.
  for (const Ref<GameObject>* hidden : {&parkingboydialouge, &fakeparkingboy, &myplayer, &parkingboypath, &arrow})
    setShown(*hidden, false);
  // With both boxes off, walking past the valet does not reopen his dialog through this collider,
  // and the first bay's box starts no new hold.
  setBoxCollider(gameObject(), false);
  if (auto* bay = scene().findObjectOfType<HotelParkingScript>()) setBoxCollider(bay->gameObject(), false);
  setShown(maincamerahandle, false);
  invoke("parkingboyscripthandler", kHandOver);
}

// The second key appears only after the wait, so the two are not shown together.
Routine ParkingboyScript::keychange() {
  setShown(businessmankey, true);
  co_await waitSeconds(kKeyChange);
  setShown(businessmankey, false);
  setShown(valletboykey, true);
}

// Puts the main camera back and brings the real valet into play, undoing the view set up for the
// key scene.
void ParkingboyScript::parkingboyscripthandler() {
  setShown(parkingcamera, false);
  setShown(maincamerahandle, true);
  setShown(parkingcharacters, false);
  setShown(parkingboyoriginal, true);
  if (auto* camera = scene().findObjectOfType<FollowCamera>(); camera && parkingboycamerapivot)
    camera->target = parkingboycamerapivot;
  setShown(finalparkingpath, true);
  if (auto* onFoot = scene().findObjectOfType<ExitCarScript>()) {
    // From here on ExitCarClicked shows the valet, places him at the bus's exit point and aims the
    // camera at parkingboyoriginalcom.
    onFoot->player = parkingboyoriginal;
    onFoot->playerCom = parkingboyoriginalcom;
  }
}

// --- the final bay ----------------------------------------------------------------

void Hotelfinallparking::describe(ClassBuilder<Hotelfinallparking>& c) {
  c.field("parkingimage", &Hotelfinallparking::parkingimage)
      .field("car", &Hotelfinallparking::car)
      .field("carcom", &Hotelfinallparking::carcom)
      .method("ShowgameComplete", &Hotelfinallparking::ShowgameComplete);
}

void Hotelfinallparking::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  showRing(parkingimage, true);
  Isfinalparking_ = true;
}

void Hotelfinallparking::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  // Leaving early empties the ring, so the next hold starts from zero. A completion already
  // scheduled is not cancelled here.
  Isfinalparking_ = false;
  endHold(parkingimage);
}

// Unlike the hotel bay it ignores what fillHold returns, so everything after the full-ring test
// repeats each frame while the bus stays inside. The camera swing needs that repetition.
void Hotelfinallparking::update() {
  if (!parkingimage || !Isfinalparking_) return;
  fillHold(parkingimage, time().deltaTime());
  if (parkingimage->fillAmount() != 1.0f) return;
  const int bus = selectedBusIndex(*this, car.size());
  // The two lists are checked separately, so a bus without an entry in carcom is still locked but
  // has no swing.
  if (bus >= 0) {
    if (const Ref<GameObject>& parked = car[static_cast<size_t>(bus)]; parked)
      if (auto* body = parked->getComponent<RigidBody>()) body->setIsKinematic(true);
    // The swing turns with game time, not with the frame rate.
    if (static_cast<size_t>(bus) < carcom.size() && carcom[static_cast<size_t>(bus)]) {
      GameObject& target = *carcom[static_cast<size_t>(bus)];
      Vec3 euler = target.eulerAngles();
      // At 50 frames a second each frame adds a fiftieth of kSwingDegreesPerSecond.
      euler.y += kSwingDegreesPerSecond * time().deltaTime();
      target.setEulerAngles(euler);
    }
  }
  if (GameplayScript* level = runningLevelController(scene())) level->HideGameButtons();
  // The locked bus no longer moves, so the camera takes its direction from the target, which is
  // what makes the swing visible.
  if (auto* camera = scene().findObjectOfType<FollowCamera>()) camera->followVelocity = false;
  showRing(parkingimage, false);
  setShown(gameObject().findChild("parking path"), false);
  // Without this latch every frame in the bay would schedule another completion.
  if (!completionScheduled_) {
    completionScheduled_ = true;
    invoke("ShowgameComplete", kCompleteAfter);
  }
}

// The controller is looked up when the delay ends, and its own check ignores the call if the run
// was lost in the meantime.
void Hotelfinallparking::ShowgameComplete() {
  if (GameplayScript* level = runningLevelController(scene())) level->ShowGameComplete();
}

}  // namespace busline
