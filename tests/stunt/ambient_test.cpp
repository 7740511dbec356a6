// The music manager and the small ambient behaviours, on objects built for
// each test.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/time.h"
#include "platform/ui/joystick.h"
#include "stunt/ambient_motion.h"
#include "stunt/camera_rig.h"
#include "stunt/sound_manager.h"
#include "stunt/vehicle_nitro.h"
#include "platform/ui/image.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

// Builds a SoundManager over a chosen number of track objects. An active track object stands for
// music that plays, so the tests count active objects instead of listening for sound.
class MusicManager : public StuntFixture {
 protected:
  SoundManager* make(int tracks) {
    GameObject* radio = scene().createObject("Radio");
    for (int i = 0; i < tracks; ++i) {
      GameObject* track = scene().createObject("Track" + std::to_string(i));
      // Tracks start hidden, so one that is active after the first frame was picked by the
      // manager.
      track->setActive(false);
      tracks_.push_back(track);
    }
    auto* music = radio->addComponent<SoundManager>();
    // The list is empty when the component is created and is filled before the first frame, so the
    // manager's first draw has to wait for that frame.
    for (GameObject* track : tracks_) music->GameSounds.emplace_back(track);
    runFrames(1);
    return music;
  }
  int shownTracks() const {
    int count = 0;
    for (GameObject* track : tracks_) count += track->activeSelf() ? 1 : 0;
    return count;
  }
  std::vector<GameObject*> tracks_;
};

TEST_F(MusicManager, StartsOnOneRandomTrackAndIsTheOneTheLevelReaches) {
  SoundManager* music = make(4);
  EXPECT_EQ(SoundManager::inst.get(), music);
  EXPECT_EQ(shownTracks(), 1);
  // Sounds is the index of the drawn track in GameSounds, so it must point at the one that is
  // shown.
  EXPECT_TRUE(tracks_[static_cast<size_t>(music->Sounds)]->activeSelf());
}

// A press draws a track at once and the next frame draws again.
TEST_F(MusicManager, TheRadioDrawsTwiceAndASecondPressInTheSameFrameDoesNothing) {
  SoundManager* music = make(4);
  music->Radio();
  // Not settled means that the second draw is still due in the next frame. A press in that state
  // is ignored, so Sounds keeps the value of the first press.
  EXPECT_FALSE(music->settled());
  const int afterPress = music->Sounds;
  music->Radio();
  EXPECT_EQ(music->Sounds, afterPress);
  EXPECT_EQ(shownTracks(), 1);
  runFrames(1);
  EXPECT_TRUE(music->settled());
  EXPECT_EQ(shownTracks(), 1);
  EXPECT_TRUE(tracks_[static_cast<size_t>(music->Sounds)]->activeSelf());
}

TEST_F(MusicManager, WithOneTrackTheRadioKeepsItPlaying) {
  SoundManager* music = make(1);
  // With one track both draws can give index 0 alone, so the old and the new track are the same
  // object and it must end up active.
  music->Radio();
  runFrames(1);
  EXPECT_EQ(music->Sounds, 0);
  EXPECT_TRUE(tracks_[0]->activeSelf());
}

// A camera rig under a pivot object, because the rig turns its parent. The joystick is created but
// not connected, so a test has to assign RotateJoystick itself if it wants the rig to move.
class JoystickRig : public StuntFixture {
 protected:
  void SetUp() override {
    StuntFixture::SetUp();
    pivot_ = scene().createObject("Pivot");
    GameObject* camera = scene().createObject("Camera", pivot_);
    rig_ = camera->addComponent<CameraFollowExample>();
    rig_->RotationSpeed = 30.0f;
    GameObject* stick = scene().createObject("Stick");
    joystick_ = stick->addComponent<Joystick>();
  }
  GameObject* pivot_ = nullptr;
  CameraFollowExample* rig_ = nullptr;
  Joystick* joystick_ = nullptr;
};

TEST_F(JoystickRig, TurnsItsParentAboutTheUpAxisAndTiltsAgainstTheStick) {
  rig_->RotateJoystick = joystick_;
  joystick_->setHorizontal(1.0f);
  runSeconds(1.0f);
  // Full stick for one second at a RotationSpeed of 30 gives 30 degrees.
  EXPECT_NEAR(pivot_->eulerAngles().y, 30.0f, 1.0f);
  joystick_->setHorizontal(0.0f);
  joystick_->setVertical(0.5f);
  runSeconds(1.0f);
  // Half stick for one second gives 15 degrees, negative because the tilt goes against the stick.
  // The remainder makes an angle reported as 345 read as -15.
  EXPECT_NEAR(std::remainder(pivot_->localEulerAngles().x, 360.0f), -15.0f, 1.0f);
}

TEST_F(JoystickRig, WithoutAJoystickTheCameraStaysPut) {
  joystick_->setHorizontal(1.0f);
  runSeconds(1.0f);
  EXPECT_NEAR(pivot_->eulerAngles().y, 0.0f, 1e-4f);
}

class AmbientMotion : public StuntFixture {};

// The angle of the whole local rotation away from none, whatever its axis. It cannot tell a full
// turn from no turn, so the runs measured with it are kept well below 360 degrees.
float turnedDegrees(const GameObject& object) { return glm::degrees(glm::angle(object.localRotation())); }

TEST_F(AmbientMotion, SlowMotionHalvesTheGameWheneverItFindsFullSpeedAndLeavesOtherScalesAlone) {
  scene().createObject("Slow")->addComponent<slowmotiontest>();
  runFrames(1);
  EXPECT_EQ(engine().time().timeScale(), 0.5f);
  // 0.2 is not full speed, so it must survive two frames. Going back to 1 is halved again in the
  // next frame, which shows that the component keeps watching and does not act just once at its
  // start.
  engine().time().setTimeScale(0.2f);
  runFrames(2);
  EXPECT_EQ(engine().time().timeScale(), 0.2f);
  engine().time().setTimeScale(1.0f);
  runFrames(1);
  EXPECT_EQ(engine().time().timeScale(), 0.5f);
}

// Sixty degrees a second of game time, at any frame rate; nothing while paused.
TEST_F(AmbientMotion, TubesTurnByGameTimeNotByFrames) {
  GameObject* slow = scene().createObject("TubeAt30");
  slow->addComponent<TubeRotation>();
  runSeconds(1.0f, 1.0f / 30.0f);
  GameObject* fast = scene().createObject("TubeAt60");
  fast->addComponent<TubeRotation>();
  runSeconds(1.0f, 1.0f / 60.0f);
  EXPECT_NEAR(turnedDegrees(*fast), 60.0f, 1.5f);
  // The first tube is still in the scene during the second run, so it turns for one second at 30
  // frames and one at 60: 60 + 60 = 120 degrees.
  EXPECT_NEAR(turnedDegrees(*slow), 120.0f, 2.5f);
  engine().time().setTimeScale(0.0f);
  const float before = fast->localEulerAngles().x;
  runSeconds(0.5f);
  EXPECT_NEAR(fast->localEulerAngles().x, before, 1e-4f);
}

TEST_F(AmbientMotion, ASelfHidingObjectGoesThreeSecondsAfterEachShowing) {
  GameObject* hint = scene().createObject("Hint");
  hint->addComponent<offme>();
  // The two runs close in on the three seconds from both sides: still shown at 2.9 s, hidden by
  // 3.1 s.
  runSeconds(2.9f);
  EXPECT_TRUE(hint->activeSelf());
  runSeconds(0.2f);
  EXPECT_FALSE(hint->activeSelf());
  // Showing the object again must start a new wait, otherwise it would stay visible from here on.
  hint->setActive(true);
  runSeconds(3.1f);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(AmbientMotion, TheAnimatorPlaysAtFifteenHundredths) {
  GameObject* dolphin = scene().createObject("Dolphin");
  auto* animator = dolphin->addComponent<Animator>();
  dolphin->addComponent<testanimator>();
  // testanimator sets the speed of the Animator on its own object, and one frame gives it the
  // chance to do so.
  runFrames(1);
  EXPECT_EQ(animator->speed, testanimator::kPlaybackSpeed);
}

TEST_F(AmbientMotion, TheTestButtonShowsItsObject) {
  GameObject* shownByButton = scene().createObject("Shown");
  shownByButton->setActive(false);
  auto* button = scene().createObject("Button")->addComponent<TestScript>();
  button->path = shownByButton;
  // Called directly and checked without running a frame, so the object has to be shown within the
  // call itself.
  button->buttonClicked();
  EXPECT_TRUE(shownByButton->activeSelf());
}

}  // namespace
}  // namespace busline::test

namespace busline::test {
namespace {

class FlameFlicker : public StuntFixture {};

// Whatever time the scene sets, each picture shows for 0.03 s, then 0.03 s dark.
TEST_F(FlameFlicker, CyclesFourPicturesEveryThreeHundredthsOfASecond) {
  GameObject* holder = scene().createObject("Flame");
  auto* image = holder->addComponent<Image>();
  std::vector<GameObject*> pictures;
  auto* flicker = holder->addComponent<FlameAnimation>();
  for (int i = 0; i < 4; ++i) pictures.push_back(scene().createObject("Picture" + std::to_string(i), holder));
  flicker->flame1 = pictures[0];
  flicker->flame2 = pictures[1];
  flicker->flame3 = pictures[2];
  flicker->flame4 = pictures[3];
  flicker->Flame = image;
  // One second is longer than the whole test, about 0.17 s, so the pictures would not change in
  // time if this value were used. The last check confirms that the component replaced it.
  flicker->time = 1.0f;
  // Steps of a millisecond are small beside the 0.03 s phases, so rounding to whole frames cannot
  // move a sample into the next phase.
  constexpr float kTick = 0.001f;
  // Gives the index of the active picture while the shared image is enabled, or -1 when nothing is
  // visible.
  auto shownPicture = [&] {
    for (int i = 0; i < 4; ++i) {
      if (pictures[static_cast<size_t>(i)]->activeSelf() && image->enabled()) return i;
    }
    return -1;
  };
  // From the start, the four pictures begin at about 0.03, 0.06, 0.09 and 0.12 s and the dark
  // phase at about 0.15 s. The checks fall near the middle of a phase, at 0.046, 0.076, 0.136 and
  // 0.166 s; the 0.06 s run steps over the third picture.
  runSeconds(0.001f, kTick);
  runSeconds(0.045f, kTick);  // first wait over: picture 1
  EXPECT_EQ(shownPicture(), 0);
  runSeconds(0.03f, kTick);
  EXPECT_EQ(shownPicture(), 1);
  runSeconds(0.06f, kTick);
  EXPECT_EQ(shownPicture(), 3);
  runSeconds(0.03f, kTick);
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(flicker->time, FlameAnimation::kFrameSeconds);
}

}  // namespace
}  // namespace busline::test

namespace busline::test {
namespace {

class Decorations : public StuntFixture {};

TEST_F(Decorations, AButtonSpinsAThousandDegreesASecondOfGameTimeAboutItsZAxis) {
  GameObject* button = scene().createObject("Spinner");
  button->addComponent<buttonRotate>();
  runSeconds(0.1f, 0.01f);
  // 1000 degrees a second for 0.1 s is 100 degrees.
  const Quat expected = glm::angleAxis(glm::radians(100.0f), Vec3(0.0f, 0.0f, 1.0f));
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::fabs(glm::dot(button->localRotation(), expected)), 1.0f, 1e-3f);
  engine().time().setTimeScale(0.0f);
  const Quat before = button->localRotation();
  runSeconds(0.1f, 0.01f);
  EXPECT_NEAR(std::fabs(glm::dot(button->localRotation(), before)), 1.0f, 1e-6f);
}

TEST_F(Decorations, ABillboardTurnsTheWayTheCameraLooks) {
  GameObject* camera = scene().createObject("MainCamera");
  camera->setTag("MainCamera");
  camera->setEulerAngles({10.0f, 70.0f, 0.0f});
  GameObject* sign = scene().createObject("Sign");
  sign->addComponent<BillBoard>();
  runFrames(1);
  // The full rotation is compared, pitch included: the sign takes over the camera's own rotation
  // and does not turn towards the camera's position.
  EXPECT_NEAR(std::fabs(glm::dot(sign->rotation(), camera->rotation())), 1.0f, 1e-5f);
}

TEST_F(Decorations, TheDolphinPlaysItsSoundWhenAsked) {
  GameObject* splash = scene().createObject("Splash");
  auto* audio = splash->addComponent<AudioSource>();
  audio->clip = "button_click";
  auto* dolphin = scene().createObject("Dolphin")->addComponent<dolphinsound>();
  // The AudioSource sits on a different object, which the component reaches through this
  // reference.
  dolphin->source = splash;
  runFrames(1);
  EXPECT_FALSE(audio->isPlaying());
  dolphin->PlaySound();
  EXPECT_TRUE(audio->isPlaying());
}

}  // namespace
}  // namespace busline::test
