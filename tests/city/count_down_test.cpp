/*
 * Follows Level1's countdown from its wait behind the objective dialog to the start of play. SetUp
 * only loads the scene, so each test chooses when to press OK, which playLevel would do by itself.
 * The helpers look their component up again on every call.
 */
#include <vector>

#include "city/count_down.h"
#include "city/gameplay_script.h"
#include "city_fixture.h"
#include "platform/audio/audio.h"
#include "platform/ui/text.h"

namespace busline::test {
namespace {

class CountDownInLevel1 : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    load("Level1");
  }
  CountDown& countDown() { return component<CountDown>("Canvas"); }
  Text& countText() { return component<Text>("Canvas/CountText"); }
  void pressOk() { tap("Canvas/ObjectiveDialog/Panel/OkButton"); }
};

TEST_F(CountDownInLevel1, WaitsDisabledUntilTheObjectiveOk) {
  EXPECT_FALSE(countDown().enabled());
  runSeconds(3.0f, kCoarseFrame);
  EXPECT_FALSE(GameplayScript::isGameStarted);
  // The full 3.4 still being there proves that no time was counted while disabled.
  EXPECT_FLOAT_EQ(countDown().timeLeft, 3.4f);
  EXPECT_TRUE(shown("Canvas/ObjectiveDialog"));
}

TEST_F(CountDownInLevel1, CountsThreeTwoOneGoAtSeventyPercentThenStartsPlay) {
  pressOk();
  EXPECT_FALSE(shown("Canvas/ObjectiveDialog"));
  ASSERT_TRUE(countDown().enabled());

  std::vector<std::string> seen;
  float gameTime = 0.0f;
  float goAt = -1.0f;
  // The 10 s cap turns a countdown that never ends into a failed check instead of an endless loop.
  while (countDown().enabled() && gameTime < 10.0f) {
    runFrames(1);
    gameTime += kFrame;
    // Records a text only while it is visible and differs from the last one, so each number
    // appears once however many frames it lasts.
    if (countText().gameObject().activeSelf() && (seen.empty() || seen.back() != countText().text)) {
      seen.push_back(countText().text);
      if (countText().text == "GO") goAt = gameTime;
    }
  }
  // 3.4 s of count at 0.7 per game second: "GO" after about 4.9 s, play one second later.
  const std::vector<std::string> expected{"3", "2", "1", "GO"};
  EXPECT_EQ(seen, expected);
  // 3.4 / 0.7 is about 4.86 s, and the tolerance of 0.05 s equals three frames.
  EXPECT_NEAR(goAt, 3.4f / 0.7f, 0.05f);
  EXPECT_NEAR(gameTime, 3.4f / 0.7f + 1.0f, 0.05f);
  EXPECT_EQ(countText().fontSize, 100);
  EXPECT_TRUE(GameplayScript::isGameStarted);
  EXPECT_TRUE(component<GameplayScript>("GameManager").check);
  EXPECT_FALSE(shown("Canvas/CountText"));
  EXPECT_FALSE(component<AudioSource>("Canvas/CountSounds/SoundGo").enabled());
}

TEST_F(CountDownInLevel1, HidesTheDrivingControlsWhileItCounts) {
  pressOk();
  runFrames(2);
  for (const auto& control : component<GameplayScript>("GameManager").GameButtons) {
    EXPECT_FALSE(control->activeSelf()) << control->name();
  }
}

TEST_F(CountDownInLevel1, EndStepRunsOnceHoweverManyCallsReachIt) {
  pressOk();
  // Seven seconds outlast the whole count of about 5.86 s, so the end step has already run once.
  runSeconds(7.0f, kCoarseFrame);
  ASSERT_FALSE(countDown().enabled());
  // A player who hides a control after play began keeps it hidden: later end calls change nothing.
  auto& level = component<GameplayScript>("GameManager");
  // Hidden by hand as a marker: an end step that ran again and showed the controls would switch it
  // back on.
  level.GameButtons[3]->setActive(false);
  countDown().CountDownEnd();
  runSeconds(2.0f, kCoarseFrame);
  EXPECT_FALSE(level.GameButtons[3]->activeSelf());
}

}  // namespace
}  // namespace busline::test
