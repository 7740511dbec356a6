// The turntable: 30 degrees a second of game time, at any frame rate, and
// still at time scale 0.
#include <algorithm>
#include <cmath>

#include "garage/bus_rotation.h"
#include "menu_scene_fixture.h"

namespace busline::test {
namespace {

class Turntable : public MenuSceneTest {
 protected:
  // The turned angle of a fresh turntable after `seconds` of frames of `frame` real seconds.
  float turnedAfter(float seconds, float frameSeconds, float timeScale) {
    GameObject* table = engine->scene().createObject("Table");
    table->addComponent<BusRotation>();
    engine->time().setTimeScale(timeScale);
    for (float t = 0.0f; t < seconds - 1e-4f; t += frameSeconds) engine->runFrame(frameSeconds);
    engine->time().setTimeScale(1.0f);
    const Vec3 forward = table->forward();
    const float degrees = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
    engine->destroy(table);
    frame();
    return degrees;
  }
};

TEST_F(Turntable, TurnsThirtyDegreesASecondAtAnyFrameRate) {
  load("MainMenu");
  EXPECT_NEAR(turnedAfter(2.0f, 1.0f / 60.0f, 1.0f), 60.0f, 0.6f);
  EXPECT_NEAR(turnedAfter(2.0f, 1.0f / 30.0f, 1.0f), 60.0f, 1.1f);
}

TEST_F(Turntable, StandsStillWhenTimeStands) {
  load("MainMenu");
  EXPECT_NEAR(turnedAfter(2.0f, 1.0f / 60.0f, 0.0f), 0.0f, 1e-3f);
}

TEST_F(Turntable, TheGarageShowcaseTurns) {
  load("BusSelection");
  const Vec3 before = object("Showcase").forward();
  runSeconds(1.0f);
  const Vec3 after = object("Showcase").forward();
  const float turned = std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
  EXPECT_NEAR(turned, 30.0f, 1.0f);
}

}  // namespace
}  // namespace busline::test
