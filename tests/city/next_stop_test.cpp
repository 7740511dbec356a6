// The HUD's next stop: its name and distance, and the hint when the bus
// drives past it.

#include <cmath>

#include "city/gameplay_script.h"
#include "city/next_stop_indicator.h"
#include "city_fixture.h"
#include "platform/texts.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

TEST(NextStopLine, NamesTheStopAndRoundsTheDistanceToTensOfMetres) {
  const struct {
    float metres;
    const char* line;
  } cases[] = {{0.0f, "Bus stop 1  0 m"}, {4.9f, "Bus stop 1  0 m"}, {5.0f, "Bus stop 1  10 m"},
               {71.1f, "Bus stop 1  70 m"}, {1234.0f, "Bus stop 1  1230 m"}, {-3.0f, "Bus stop 1  0 m"}};
  useGameTexts(TextTable::load(std::string(BUSLINE_ASSET_DIR) + "/texts.json"));
  for (const auto& c : cases) EXPECT_EQ(nextStopLine("Bus stop 1", c.metres), c.line) << c.metres;
  forgetGameTexts();
}

class NextStopInLevel1 : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    playLevel("Level1", 6);
  }
  std::string line() { return component<Text>("Canvas/NextStopPanel/Box/StopText").text; }
  // The bus in the lane beside the first stop's bay, `along` metres past the bay's centre,
  // heading the way the stop faces.
  void putBesideTheStop(float along) {
    const GameObject& stop = at("Objectives/BusStop1");
    const float yaw = glm::radians(stop.eulerAngles().y);
    const Vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
    const Vec3 towardsTheBay(ahead.z, 0.0f, -ahead.x);  // traffic keeps right: the bay is on the right
    GameObject& bus = at("Cars/#5");
    bus.setPosition(stop.position() - towardsTheBay * 4.0f + ahead * along + Vec3(0.0f, 0.1f, 0.0f));
    bus.setEulerAngles({0.0f, stop.eulerAngles().y, 0.0f});
    runFrames(3);
  }
};

TEST_F(NextStopInLevel1, ShowsTheFirstStopFromTheStartThenTheFinalStopOnceItIsServed) {
  const Vec3 gap = at("Objectives/BusStop1").position() - at("Cars/#5").position();
  EXPECT_EQ(line(), nextStopLine("Bus stop 1", glm::length(Vec2(gap.x, gap.z))));
  EXPECT_GT(glm::length(Vec2(gap.x, gap.z)), 50.0f) << "the stop lies well ahead of the start";
  EXPECT_FALSE(shown("Canvas/MissedStopHint"));
  at("Objectives/BusStop1").setActive(false);
  at("Objectives/FinalStop").setActive(true);
  runFrames(1);
  EXPECT_EQ(line().rfind("Final stop  ", 0), 0u) << line();
}

TEST(BusStopNumber, IsTheNumberTheStopsNameEndsIn) {
  const struct {
    const char* name;
    int number;
  } cases[] = {{"BusStop1", 1}, {"BusStop2", 2}, {"BusStop12", 12}, {"FinalStop", 0}, {"BusStop", 0}, {"", 0},
               {"BusStop123456789", 0}};
  for (const auto& c : cases) EXPECT_EQ(busStopNumber(c.name), c.number) << c.name;
}

// A served stop destroys itself: the next one still goes by its own number.
TEST_F(CityFixture, TheSecondStopIsStillBusStopTwoOnceTheFirstIsGone) {
  playLevel("Level9", 2);
  auto line = [&] { return component<Text>("Canvas/NextStopPanel/Box/StopText").text; };
  EXPECT_EQ(line().rfind("Bus stop 1  ", 0), 0u) << line();
  engine_.destroy(&at("Objectives/BusStop1"));
  at("Objectives/BusStop2").setActive(true);
  runFrames(2);
  EXPECT_EQ(line().rfind("Bus stop 2  ", 0), 0u) << line();
}

// Level4 drives to the hotel past no stop: no empty box on the HUD.
TEST_F(CityFixture, TheNextStopBoxShowsOnlyWhileThereIsAStopToGoTo) {
  playLevel("Level4", 1);
  EXPECT_FALSE(shown("Canvas/NextStopPanel/Box"));
  playLevel("Level1", 1);
  EXPECT_TRUE(shown("Canvas/NextStopPanel/Box"));
}

TEST_F(NextStopInLevel1, DrivingPastTheStopShowsTheHintForAWhile) {
  putBesideTheStop(-16.0f);
  EXPECT_FALSE(shown("Canvas/MissedStopHint")) << "approaching";
  putBesideTheStop(0.0f);
  EXPECT_FALSE(shown("Canvas/MissedStopHint")) << "beside the stop";
  putBesideTheStop(36.0f);
  EXPECT_TRUE(shown("Canvas/MissedStopHint")) << "past it";
  runSeconds(4.5f);
  EXPECT_FALSE(shown("Canvas/MissedStopHint"));
  putBesideTheStop(44.0f);
  EXPECT_FALSE(shown("Canvas/MissedStopHint")) << "once per pass";
}

}  // namespace
}  // namespace busline::test
