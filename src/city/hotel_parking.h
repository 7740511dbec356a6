#pragma once
// The hotel valet episode.
//
// HotelParkingScript, on the hotel bay: a one-second hold of the bus's
// enter/exit collider (tagged "sitcar") locks the bus in the frame the ring
// fills, hides the driving controls, offers the exit button and opens the
// hotel objective dialog, whose OK switches the valet's zone on. The bus's
// collider leaving empties the ring and puts the bay's marker and path back.
//
// ParkingboyScript, on the valet's zone: the walking driver (tagged
// "parkingboy") reaching it opens the valet dialog; its OK plays the key
// hand-over (3 s; the key passes hands at 1.2 s) and then the valet takes
// over: getting in and out of the bus is his from then on.
//
// Hotelfinallparking, on the final bay: a one-second hold locks the bus,
// swings the camera round it at 30 degrees a second of game time and
// completes the level 6 s after the ring first filled.
//
// The per-bus lists (car, carcom) hold one entry for each bus of "Cars".

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace busline {

template <class T>
class ClassBuilder;
class Image;
class RigidBody;

class HotelParkingScript : public Component {
 public:
  static void describe(ClassBuilder<HotelParkingScript>& c);

  Ref<Image> parkingimage;
  std::vector<Ref<RigidBody>> car;
  Ref<GameObject> parkingimageobject;
  Ref<GameObject> exitcarbutton;
  Ref<GameObject> hotelparkingpath;
  Ref<GameObject> hotelparkingobjectivedialouge;
  Ref<GameObject> parkingboypath;

  bool busInBay() const { return isparkingtrue_; }
  void PlayerParkingPostionTransform();
  void OKhotelparkingobjectivedialougeclicked();

  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  bool isparkingtrue_ = false;
};

class ParkingboyScript : public Component {
 public:
  static void describe(ClassBuilder<ParkingboyScript>& c);
  static constexpr float kKeyChange = 1.2f;
  static constexpr float kHandOver = 3.0f;

  Ref<GameObject> fakeparkingboy;
  Ref<GameObject> parkingboyoriginal;
  Ref<GameObject> myplayer;
  Ref<GameObject> parkingboydialouge;
  Ref<GameObject> parkingboycamerapivot;
  Ref<GameObject> parkingboypath;
  Ref<GameObject> finalparkingpath;
  Ref<GameObject> parkingboyoriginalcom;
  Ref<GameObject> arrow;
  Ref<GameObject> parkingcharacters;
  Ref<GameObject> parkingcamera;
  Ref<GameObject> maincamerahandle;
  Ref<GameObject> businessmankey;
  Ref<GameObject> valletboykey;

  void parkingboyokbuttonclicked();
  Routine keychange();
  void parkingboyscripthandler();

  void onTriggerEnter(Collider& other) override;
};

class Hotelfinallparking : public Component {
 public:
  static void describe(ClassBuilder<Hotelfinallparking>& c);
  static constexpr float kSwingDegreesPerSecond = 30.0f;
  static constexpr float kCompleteAfter = 6.0f;

  Ref<Image> parkingimage;
  std::vector<Ref<GameObject>> car;
  std::vector<Ref<GameObject>> carcom;

  void ShowgameComplete();

  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  bool Isfinalparking_ = false;
  bool completionScheduled_ = false;
};

}  // namespace busline
