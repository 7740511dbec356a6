#pragma once
// StuntZoneEffect, on the player's vehicle beside its RigidbodyPause: the
// show of a stunt zone ("stunt"). 0.4 s after the zone the follow camera
// stops following the vehicle's velocity and pulls back towards enddistance,
// the game drops to a fifth of its speed and car1com spins; 0.9 s later the
// camera starts closing in, and 1.5 s after the show began the slow motion
// ends, the camera follows the velocity again and the reset button returns.
// The spin and the closing-in end once the show is over and the camera rests
// at startingdistance, so every stunt zone plays the same show.

#include "platform/component.h"
#include "stunt/zone_contacts.h"

namespace busline {

template <class T>
class ClassBuilder;
class FollowCamera;

class StuntZoneEffect : public Component {
 public:
  static constexpr float kShowDelay = 0.4f;
  static constexpr float kPullBackSeconds = 0.9f;
  static constexpr float kSlowMotionSeconds = 1.5f;
  static constexpr float kSlowMotionScale = 0.2f;
  static constexpr float kSpinDegreesPerSecond = 200.0f;
  static constexpr float kCameraMetresPerSecond = 10.0f;

  static void describe(ClassBuilder<StuntZoneEffect>& c);

  Ref<GameObject> car1com;
  float startingdistance = 8.0f;
  float enddistance = 16.0f;

  bool slowMotionWanted() const { return istimescale_; }
  bool spinning() const { return iscommove_; }
  bool pullingBack() const { return isdistance_; }
  bool closingIn() const { return isdistancefar_; }

  void comMoveStunt();
  void timescalehalf();
  void DistanceHandler();
  void stuntbreak();

  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void showResetButton(bool shown);
  void moveCamera(float dt);
  void ignoreFlag(bool) {}
  FollowCamera* followCamera();

  bool istimescale_ = false;
  bool iscommove_ = false;
  bool isdistance_ = false;
  bool isdistancefar_ = false;
  bool showOver_ = false;  // stuntbreak has run since the last show began
  ZoneContacts zones_;
  Ref<FollowCamera> followCamera_;  // on the main camera, looked up again only if it goes away
};

}  // namespace busline
