/*
 * Checks two driving aids in Level1: the speed gauge and the marker that hovers over the chosen
 * bus. The gauge tests write a speed to the store, call update() by hand and read back the text
 * and the needle, so each value is judged without running a frame in between. The marker test
 * chooses a bus in the store before loading, then moves that bus and updates the marker the same
 * way.
 */
#include "city/car_pointer_script.h"
#include "city/speed_meter.h"
#include "city_fixture.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

class SpeedGaugeInLevel1 : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    load("Level1");
  }
  SpeedMeter& gauge() { return component<SpeedMeter>("Canvas/SpeedMeter"); }
};

TEST_F(SpeedGaugeInLevel1, ShowsThreeTimesTheSpeedEitherWayAndTurnsTheNeedle) {
  // The needle turns -2.4 degrees per m/s from the unrounded speed, while the text drops the
  // fraction: 4.9 m/s is 14.7, shown as 14, with the needle at -11.76. Neither stops at the face's
  // last label, as the 70 m/s row shows.
  const struct {
    float storedSpeed;  // m/s, negative reversing
    const char* text;
    float needle;       // degrees
  } cases[] = {
      {0.0f, "0", 0.0f}, {5.0f, "15", -12.0f}, {-5.0f, "15", -12.0f}, {4.9f, "14", -11.76f}, {70.0f, "210", -168.0f},
  };
  for (const auto& c : cases) {
    keys::BusSpeed.write(store(), c.storedSpeed);
    gauge().update();
    EXPECT_EQ(component<Text>("Canvas/SpeedMeter/Speed").text, c.text) << c.storedSpeed;
    EXPECT_NEAR(gauge().needleAngle(), c.needle, 1e-3f) << c.storedSpeed;
    const float z = at("Canvas/SpeedMeter/Zero/Needle").localEulerAngles().z;
    // Compares angles modulo a full turn: for a needle of -12, a z of either -12 or 348 gives 0.
    // The 720 keeps the sum positive for fmod.
    EXPECT_NEAR(std::fmod(z - c.needle + 720.0f, 360.0f), 0.0f, 0.01f) << c.storedSpeed;
  }
}

// The face is drawn for a bus: 0 to 120, and the needle points at each label
// when the gauge shows that number.
TEST_F(SpeedGaugeInLevel1, TheFaceReadsZeroToOneHundredAndTwentyUnderTheNeedle) {
  const Vec3 centre = at("Canvas/SpeedMeter").position();
  for (int shown : {0, 40, 80, 120}) {
    const std::string label = "Canvas/SpeedMeter/Tick" + std::to_string(shown);
    EXPECT_EQ(component<Text>(label).text, std::to_string(shown));
    keys::BusSpeed.write(store(), static_cast<float>(shown) / 3.0f);
    gauge().update();
    const GameObject& needle = at("Canvas/SpeedMeter/Zero/Needle");
    const Vec3 pointing = needle.rotation() * Vec3(0.0f, 1.0f, 0.0f);  // the needle's length runs along its y
    const Vec3 toLabel = glm::normalize(at(label).position() - centre);
    // Compared in the plane of the face only; 0.995 allows the needle to be just under 6 degrees
    // off the label.
    EXPECT_GT(glm::dot(Vec2(pointing), Vec2(toLabel)), 0.995f) << shown;
  }
  EXPECT_THROW(at("Canvas/SpeedMeter/Tick160"), std::runtime_error) << "no marks past what a bus can do";
}

// The needle at a number would hide it (the 0 at every stand): the numbers are drawn after it.
TEST_F(SpeedGaugeInLevel1, TheNumbersAreDrawnOverTheNeedle) {
  // Zero is the needle's parent and a sibling of the labels, so its index is the one that decides
  // the drawing order.
  const size_t needle = at("Canvas/SpeedMeter/Zero").siblingIndex();
  for (int shown : {0, 40, 80, 120})
    EXPECT_GT(at("Canvas/SpeedMeter/Tick" + std::to_string(shown)).siblingIndex(), needle) << shown;
}

TEST_F(SpeedGaugeInLevel1, AMissingSpeedShowsZero) {
  runFrames(2);
  EXPECT_EQ(component<Text>("Canvas/SpeedMeter/Speed").text, "0");
  EXPECT_FLOAT_EQ(gauge().needleAngle(), 0.0f);
}

class BusMarker : public CityFixture {};

TEST_F(BusMarker, StaysOverTheChosenBusAtItsOwnHeightAndCopiesOnlyTheHeading) {
  // The stored number counts from one, so 4 selects Cars/#3.
  keys::SelectedBus.write(store(), 4);
  load("Level1");
  auto& marker = component<CarPointerScript>("BusMarker");
  GameObject& bus = at("Cars/#3");
  ASSERT_EQ(marker.selectedCar(), &bus);
  const float height = marker.gameObject().position().y;
  marker.gameObject().setEulerAngles({20.0f, 0.0f, 90.0f});  // its own tilt, which it keeps
  bus.setPosition({17.0f, 0.3f, 42.0f});
  // Pitch and roll differ from the marker's own 20 and 90, so copying more than the heading would
  // show.
  bus.setEulerAngles({4.0f, 63.0f, -2.0f});
  marker.update();
  const Vec3 p = marker.gameObject().position();
  EXPECT_NEAR(p.x, 17.0f, 1e-3f);
  EXPECT_NEAR(p.z, 42.0f, 1e-3f);
  EXPECT_FLOAT_EQ(p.y, height);
  const Vec3 angles = marker.gameObject().eulerAngles();
  EXPECT_NEAR(angles.x, 20.0f, 0.01f);
  EXPECT_NEAR(angles.y, 63.0f, 0.01f);
  EXPECT_NEAR(angles.z, 90.0f, 0.01f);
}

}  // namespace
}  // namespace busline::test
