// The HUD's next stop: its name and distance, and the hint when the bus
// drives past it.

#include "city/gameplay_script.h"
#include "city/next_stop_indicator.h"
#include "city_fixture.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

// Distances go to the nearest ten with halves upwards, so 4.9 gives 0, 5 gives 10 and 1234 gives
// 1230. A negative distance reads as 0.
TEST(NextStopLine, NamesTheStopAndRoundsTheDistanceToTensOfMetres) {
  const struct {
    float metres;
    const char* line;
  } cases[] = {{0.0f, "Bus stop 1  0 m"}, {4.9f, "Bus stop 1  0 m"}, {5.0f, "Bus stop 1  10 m"},
               {71.1f, "Bus stop 1  70 m"}, {1234.0f, "Bus stop 1  1230 m"}, {-3.0f, "Bus stop 1  0 m"}};
  for (const auto& c : cases) EXPECT_EQ(nextStopLine("Bus stop 1", c.metres), c.line) << c.metres;
}

class NextStopInLevel1 : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    // Starts play with bus 6, which is the Cars/#5 that put() moves.
    playLevel("Level1", 6);
  }
  std::string line() { return component<Text>("Canvas/NextStopPanel/StopText").text; }
  // Places the bus facing along z, the way the test positions advance, and gives the indicator
  // three frames to notice.
  void put(Vec3 position) {
    GameObject& bus = at("Cars/#5");
    bus.setPosition(position);
    bus.setEulerAngles({0.0f, 0.0f, 0.0f});
    runFrames(3);
  }
};

TEST_F(NextStopInLevel1, ShowsTheFirstStopFromTheStartThenTheFinalStopOnceItIsServed) {
  EXPECT_EQ(line(), "Bus stop 1  70 m");
  EXPECT_FALSE(shown("Canvas/MissedStopHint"));
  // Switches the objectives by hand in place of serving the stop.
  at("Objectives/BusStop1").setActive(false);
  at("Objectives/FinalStop").setActive(true);
  runFrames(1);
  EXPECT_EQ(line().rfind("Final stop  ", 0), 0u) << line();
}

// Only z changes: 10 is before the stop, 26 beside it and 62 beyond it.
TEST_F(NextStopInLevel1, DrivingPastTheStopShowsTheHintForAWhile) {
  put({2.5f, 0.1f, 10.0f});
  EXPECT_FALSE(shown("Canvas/MissedStopHint")) << "approaching";
  put({2.5f, 0.1f, 26.0f});
  EXPECT_FALSE(shown("Canvas/MissedStopHint")) << "beside the stop";
  put({2.5f, 0.1f, 62.0f});
  EXPECT_TRUE(shown("Canvas/MissedStopHint")) << "past it";
  // Outlasts the hint, so the last step can show that driving on to 70 does not raise it again.
  runSeconds(4.5f);
  EXPECT_FALSE(shown("Canvas/MissedStopHint"));
  put({2.5f, 0.1f, 70.0f});
  EXPECT_FALSE(shown("Canvas/MissedStopHint")) << "once per pass";
}

}  // namespace
}  // namespace busline::test
