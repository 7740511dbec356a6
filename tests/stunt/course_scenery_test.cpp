// What stands round a course besides the track: a jump board before every
// ramp, dolphins leaping beside two of every three sunny and rainy courses
// (none on the snow's ice), and the ring turning under the nitro button's
// label.

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/audio.h"
#include "platform/time.h"
#include "stunt/ambient_motion.h"
#include "stunt/dolphin_leap.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

class CourseScenery : public StuntFixture {
 protected:
  std::vector<GameObject*> named(const std::string& prefix) {
    std::vector<GameObject*> found;
    scene().forEachObject([&](GameObject& o) {
      if (o.name().rfind(prefix, 0) == 0) found.push_back(&o);
      return true;
    });
    return found;
  }
};

// Every ramp has its board on the deck's edge some way before the ramp's
// foot, and the board turns to face the camera.
TEST_F(CourseScenery, EveryRampHasAJumpBoardBeforeItThatFacesTheCamera) {
  for (const auto& [environment, course] : {std::pair{0, 0}, std::pair{1, 14}, std::pair{2, 29}}) {
    openCourse(environment, course);
    const std::vector<GameObject*> ramps = named("Ramp");
    const std::vector<GameObject*> boards = named("JumpBoard");
    ASSERT_FALSE(ramps.empty());
    EXPECT_EQ(boards.size(), ramps.size()) << environment << "/" << course;
    for (GameObject* ramp : ramps) {
      float nearest = 1e9f;
      for (GameObject* board : boards) {
        const Vec3 toBoard = board->position() - ramp->position();
        if (glm::dot(toBoard, ramp->forward()) < 0.0f) nearest = std::min(nearest, glm::length(Vec2(toBoard.x, toBoard.z)));
      }
      EXPECT_LT(nearest, 25.0f) << ramp->path() << ": no board just before it";
    }
  }
  runFrames(1);
  const GameObject& camera = *scene().findWithTag("MainCamera");
  for (GameObject* board : named("JumpBoard")) {
    ASSERT_NE(board->getComponent<BillBoard>(), nullptr);
    EXPECT_NEAR(std::fabs(glm::dot(board->rotation(), camera.rotation())), 1.0f, 1e-4f) << board->path();
  }
}

TEST_F(CourseScenery, DolphinsLeapBesideTwoOfThreeSunnyAndRainyCoursesAndNeverOnTheIce) {
  for (int environment : {0, 1, 2}) {
    int withDolphins = 0;
    for (int course = 0; course < 6; ++course) {
      openCourse(environment, course);
      const std::vector<GameObject*> pod = named("Dolphin");
      for (GameObject* dolphin : pod) {
        EXPECT_NE(dolphin->getComponent<DolphinLeap>(), nullptr);
        EXPECT_NE(dolphin->getComponent<dolphinsound>(), nullptr);
      }
      withDolphins += pod.empty() ? 0 : 1;
    }
    EXPECT_EQ(withDolphins, environment == 2 ? 0 : 4) << "environment " << environment;
  }
}

class Dolphin : public StuntFixture {
 protected:
  void SetUp() override {
    StuntFixture::SetUp();
    camera_ = scene().createObject("Camera");
    camera_->setTag("MainCamera");
    dolphin_ = scene().createObject("Dolphin");
    dolphin_->setPosition({0.0f, 0.0f, 0.0f});
    GameObject* call = scene().createObject("Call");
    call->setParent(dolphin_, false);
    audio_ = call->addComponent<AudioSource>();
    audio_->clip = "dolphin_call";
    dolphin_->addComponent<dolphinsound>()->source = call;
    leap_ = dolphin_->addComponent<DolphinLeap>();
    leap_->firstDelay = 0.5f;
  }
  GameObject* camera_ = nullptr;
  GameObject* dolphin_ = nullptr;
  AudioSource* audio_ = nullptr;
  DolphinLeap* leap_ = nullptr;
};

// Under the surface until its first leap, up to its height half way along,
// back under at the end, nose up on the way out and down on the way in; the
// next leap comes back the way it went.
TEST_F(Dolphin, LeapsOutOfTheWaterAndBackCallingAsItLeaves) {
  runSeconds(0.1f);
  EXPECT_LT(dolphin_->position().y, -leap_->depth + 0.01f);
  EXPECT_FALSE(audio_->isPlaying());
  runSeconds(0.45f);
  ASSERT_TRUE(leap_->leaping());
  EXPECT_TRUE(audio_->isPlaying()) << "the call as it leaves the water";
  float highest = -10.0f;
  bool noseUpEarly = false, noseDownLate = false;
  for (float t = 0.0f; t < leap_->leapSeconds; t += kFrame) {
    runFrames(1);
    highest = std::max(highest, dolphin_->position().y);
    if (leap_->leaping() && dolphin_->position().z < 0.3f * leap_->length) noseUpEarly |= dolphin_->forward().y > 0.3f;
    if (leap_->leaping() && dolphin_->position().z > 0.7f * leap_->length) noseDownLate |= dolphin_->forward().y < -0.3f;
  }
  EXPECT_NEAR(highest, leap_->height, 0.1f);
  EXPECT_TRUE(noseUpEarly);
  EXPECT_TRUE(noseDownLate);
  EXPECT_FALSE(leap_->leaping());
  EXPECT_NEAR(dolphin_->position().z, leap_->length, 0.2f);
  EXPECT_LT(dolphin_->position().y, 0.0f);
  runSeconds(leap_->restSeconds + leap_->leapSeconds + 0.1f);
  EXPECT_EQ(leap_->leapsMade(), 2);
  EXPECT_NEAR(dolphin_->position().z, 0.0f, 0.2f) << "back where the first leap began";
}

TEST_F(Dolphin, IsNotHeardFarFromTheCamera) {
  camera_->setPosition({0.0f, 0.0f, leap_->hearing + 20.0f});
  runSeconds(0.7f);
  ASSERT_TRUE(leap_->leaping());
  EXPECT_FALSE(audio_->isPlaying());
}

TEST_F(CourseScenery, ARingTurnsUnderTheNitroButtonsLabel) {
  openCourse(0, 0);
  GameObject& button = at("Canvas/NitroButton");
  ASSERT_GE(button.childCount(), 2u);
  GameObject& ring = *button.child(0);
  EXPECT_EQ(ring.name(), "Ring") << "drawn first, under the label";
  ASSERT_NE(ring.getComponent<buttonRotate>(), nullptr);
  button.setActive(true);
  const Quat before = ring.localRotation();
  runSeconds(0.05f, 0.01f);
  EXPECT_LT(std::fabs(glm::dot(ring.localRotation(), before)), 0.99f);
}

}  // namespace
}  // namespace busline::test
