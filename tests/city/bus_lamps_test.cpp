// The driven bus's lamps: brake lights while braking, the indicators of the
// side it is steered to blinking, the glow behind it brighter while braking.

#include "city/gameplay_script.h"
#include "city/scene_helpers.h"
#include "city_fixture.h"
#include "platform/physics/vehicle_input.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

class BusLampsInLevel1 : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    // playLevel counts buses from one while the children of Cars are indexed from zero, so bus 9
    // is Cars/#8 here and in the helpers below.
    playLevel("Level1", 9);
    input = at("Cars/#8").getComponent<VehicleInput>();
  }
  bool lit(const char* lamp) { return at(std::string("Cars/#8/") + lamp).activeSelf(); }
  float rearGlow() {
    float intensity = -1.0f;
    readField(*componentByClass(at("Cars/#8/RearGlow"), "Light"), "intensity").toFloat(intensity);
    return intensity;
  }

  VehicleInput* input = nullptr;
};

TEST_F(BusLampsInLevel1, BrakeLightsShowOnlyWhileBraking) {
  input->SetRaceInput(1.0f);
  runSeconds(2.0f);
  EXPECT_FALSE(lit("BrakeLightLeft"));
  // Taken at full throttle, this is the baseline for both later checks: more than double while
  // braking, then exactly this value again, so a glow that drifted with each braking would fail.
  const float driving = rearGlow();
  input->SetRaceInput(-1.0f);  // still rolling forwards: this brakes
  runFrames(3);
  EXPECT_TRUE(lit("BrakeLightLeft"));
  EXPECT_TRUE(lit("BrakeLightRight"));
  EXPECT_GT(rearGlow(), 2.0f * driving) << "the glow behind the bus brightens";
  input->SetRaceInput(0.0f);
  runSeconds(0.5f);
  EXPECT_FALSE(lit("BrakeLightRight"));
  EXPECT_EQ(rearGlow(), driving);
}

TEST_F(BusLampsInLevel1, TheIndicatorsOfTheSteeredSideBlink) {
  input->SetSteerInput(1.0f);
  int on = 0;
  // Declared outside the loop because the bounds below use its final value: 120 frames, two
  // seconds, so the lamp must be lit for 31 to 89 of them.
  int frames = 0;
  for (; frames < 120; ++frames) {
    runFrames(1);
    EXPECT_FALSE(lit("BlinkFrontLeft")) << "never the other side";
    // Front and rear must switch in the same frame, which lets the count below follow the front
    // lamp alone.
    EXPECT_EQ(lit("BlinkFrontRight"), lit("BlinkRearRight"));
    on += lit("BlinkFrontRight") ? 1 : 0;
  }
  EXPECT_GT(on, frames / 4) << "on about half the time";
  EXPECT_LT(on, 3 * frames / 4) << "and off the rest";
  input->SetSteerInput(0.0f);
  runFrames(2);
  EXPECT_FALSE(lit("BlinkFrontRight"));
}

}  // namespace
}  // namespace busline::test
