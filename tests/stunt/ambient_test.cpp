// The music manager and the small ambient behaviours, on objects built for
// each test.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/animator.h"
#include "platform/time.h"
#include "platform/ui/joystick.h"
#include "stunt/ambient_motion.h"
#include "stunt/camera_rig.h"
#include "stunt/sound_manager.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

class MusicManager : public StuntFixture {
 protected:
  SoundManager* make(int tracks) {
    GameObject* radio = scene().createObject("Radio");
    for (int i = 0; i < tracks; ++i) {
      GameObject* track = scene().createObject("Track" + std::to_string(i));
      track->setActive(false);
      tracks_.push_back(track);
    }
    auto* music = radio->addComponent<SoundManager>();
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
  EXPECT_TRUE(tracks_[static_cast<size_t>(music->Sounds)]->activeSelf());
}

// A press draws a track at once and the next frame draws again.
TEST_F(MusicManager, TheRadioDrawsTwiceAndASecondPressInTheSameFrameDoesNothing) {
  SoundManager* music = make(4);
  music->Radio();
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
  music->Radio();
  runFrames(1);
  EXPECT_EQ(music->Sounds, 0);
  EXPECT_TRUE(tracks_[0]->activeSelf());
}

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
  EXPECT_NEAR(pivot_->eulerAngles().y, 30.0f, 1.0f);
  joystick_->setHorizontal(0.0f);
  joystick_->setVertical(0.5f);
  runSeconds(1.0f);
  EXPECT_NEAR(std::remainder(pivot_->localEulerAngles().x, 360.0f), -15.0f, 1.0f);
}

TEST_F(JoystickRig, WithoutAJoystickTheCameraStaysPut) {
  joystick_->setHorizontal(1.0f);
  runSeconds(1.0f);
  EXPECT_NEAR(pivot_->eulerAngles().y, 0.0f, 1e-4f);
}

class AmbientMotion : public StuntFixture {};

float turnedDegrees(const GameObject& object) { return glm::degrees(glm::angle(object.localRotation())); }

TEST_F(AmbientMotion, SlowMotionHalvesTheGameWheneverItFindsFullSpeedAndLeavesOtherScalesAlone) {
  scene().createObject("Slow")->addComponent<slowmotiontest>();
  runFrames(1);
  EXPECT_EQ(engine().time().timeScale(), 0.5f);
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
  EXPECT_NEAR(turnedDegrees(*slow), 120.0f, 2.5f);
  engine().time().setTimeScale(0.0f);
  const float before = fast->localEulerAngles().x;
  runSeconds(0.5f);
  EXPECT_NEAR(fast->localEulerAngles().x, before, 1e-4f);
}

TEST_F(AmbientMotion, ASelfHidingObjectGoesThreeSecondsAfterEachShowing) {
  GameObject* hint = scene().createObject("Hint");
  hint->addComponent<offme>();
  runSeconds(2.9f);
  EXPECT_TRUE(hint->activeSelf());
  runSeconds(0.2f);
  EXPECT_FALSE(hint->activeSelf());
  hint->setActive(true);
  runSeconds(3.1f);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(AmbientMotion, TheAnimatorPlaysAtFifteenHundredths) {
  GameObject* dolphin = scene().createObject("Dolphin");
  auto* animator = dolphin->addComponent<Animator>();
  dolphin->addComponent<testanimator>();
  runFrames(1);
  EXPECT_EQ(animator->speed, testanimator::kPlaybackSpeed);
}

TEST_F(AmbientMotion, TheTestButtonShowsItsObject) {
  GameObject* shownByButton = scene().createObject("Shown");
  shownByButton->setActive(false);
  auto* button = scene().createObject("Button")->addComponent<TestScript>();
  button->path = shownByButton;
  button->buttonClicked();
  EXPECT_TRUE(shownByButton->activeSelf());
}

}  // namespace
}  // namespace busline::test
