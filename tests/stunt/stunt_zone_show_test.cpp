// The stunt zone show on the real play scene: timings in game time, the
// camera's distance, the slow motion and the reset button.

#include "city/gameplay_script.h"
#include "platform/physics/collider.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/time.h"
#include "stunt/stunt_zone_effect.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

class StuntZoneShow : public StuntFixture {
 protected:
  // Zones are gathered after the scene is loaded, since the pointers belong to that scene. A
  // failed assertion here keeps the test body from running, so zones 0 and 1 can be indexed
  // freely.
  void SetUp() override {
    StuntFixture::SetUp();
    openCourse(0, 12);
    startRun();
    scene().forEachObject([&](GameObject& o) {
      if (o.compareTag("stunt")) zones_.push_back(&o);
      return true;
    });
    ASSERT_GE(zones_.size(), 2u);
  }
  StuntZoneEffect& show() { return onVehicle<StuntZoneEffect>(); }
  FollowCamera& camera() { return component<FollowCamera>("MainCamera"); }
  void enter(size_t zone) { show().onTriggerEnter(*zones_[zone]->getComponent<Collider>()); }
  // Game seconds, frame by frame, whatever the time scale.
  void runGameSeconds(float seconds) {
    // In slow motion a frame adds less game time, so more frames are run for the same span. The
    // guard ends the loop if the time scale is 0 and the clock stands still.
    const double end = engine().time().time() + seconds;
    for (int guard = 0; guard < 100000 && engine().time().time() < end; ++guard) engine().runFrame(kFrame);
  }
  // One whole show from its zone to the camera at rest.
  void playShow(size_t zone) {
    enter(zone);
    EXPECT_FALSE(zones_[zone]->getComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(shown("Canvas/ResetButton"));
    // Slow motion has to begin between 0.38 s and 0.43 s after entry, so the scale is checked on
    // both sides of that moment.
    runGameSeconds(0.38f);
    EXPECT_TRUE(camera().followVelocity);
    EXPECT_EQ(engine().time().timeScale(), 1.0f);
    runGameSeconds(0.05f);
    EXPECT_FALSE(camera().followVelocity);
    EXPECT_TRUE(show().spinning());
    EXPECT_EQ(engine().time().timeScale(), StuntZoneEffect::kSlowMotionScale);
    runGameSeconds(0.85f);
    EXPECT_TRUE(show().pullingBack());
    EXPECT_GT(camera().distance, show().startingdistance);
    EXPECT_LE(camera().distance, show().enddistance);
    runGameSeconds(0.1f);
    EXPECT_TRUE(show().closingIn());
    // This reaches about 1.83 s, still slow; the next 0.1 s must bring back normal speed, the
    // following camera and the reset button together.
    runGameSeconds(0.45f);
    EXPECT_EQ(engine().time().timeScale(), StuntZoneEffect::kSlowMotionScale);
    EXPECT_FALSE(shown("Canvas/ResetButton"));
    runGameSeconds(0.1f);
    EXPECT_EQ(engine().time().timeScale(), 1.0f);
    EXPECT_TRUE(camera().followVelocity);
    EXPECT_TRUE(shown("Canvas/ResetButton"));
    runGameSeconds(3.0f);
    EXPECT_EQ(camera().distance, show().startingdistance);
    EXPECT_FALSE(show().spinning());
    EXPECT_FALSE(show().closingIn());
  }
  std::vector<GameObject*> zones_;
};

// Anything the first show left behind, such as a timer or flag, would shift the second one's
// timings.
TEST_F(StuntZoneShow, ASecondZonePlaysTheSameShowAsTheFirst) {
  playShow(0);
  playShow(1);
}

// The handler is called directly, so the disabled collider alone cannot block the second entry. A
// restarted show would be in slow motion by 0.5 s.
TEST_F(StuntZoneShow, AZoneActsOnce) {
  enter(0);
  runGameSeconds(3.0f);
  enter(0);
  runGameSeconds(0.5f);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

// No zone is entered, so the lower limit has to hold outside a show too, within one frame.
TEST_F(StuntZoneShow, TheCameraNeverComesCloserThanTheStartingDistance) {
  camera().distance = 2.0f;
  runFrames(1);
  EXPECT_EQ(camera().distance, show().startingdistance);
}

// At 0.5 s the show is in its slow part. The pause must survive five frames without the show
// overwriting the 0, and one frame after resuming the slow scale is back. Frames are counted here
// because game time does not advance while paused.
TEST_F(StuntZoneShow, WhilePausedNoSlowMotionStartsUntilTheGameRunsAgain) {
  enter(0);
  runGameSeconds(0.5f);
  engine().time().setTimeScale(0.0f);
  runFrames(5);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
  engine().time().setTimeScale(1.0f);
  runFrames(1);
  EXPECT_EQ(engine().time().timeScale(), StuntZoneEffect::kSlowMotionScale);
}

}  // namespace
}  // namespace busline::test
