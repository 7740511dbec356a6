/*
 * Tests the level controller in Level1: its clock, the two ways a run ends, the reward and unlock
 * written to the store, and the nitro button. The fixture loads the level before each test body;
 * startPlay then answers the objective dialog and sits out the countdown, after which time runs.
 * Tests steer the controller by taps, by setting its time or by calling ShowGameComplete and
 * ShowGameOver, and read the result from the scene, the store and the statics. isGameStarted and
 * isGameComplete are static, so a load has to reset them for the next run.
 */
#include "city/gameplay_script.h"
#include "city/level_clock.h"
#include "city/pause_menu_script.h"
#include "city_fixture.h"
#include "platform/ads/analytics_table.h"
#include "platform/audio/audio.h"
#include "platform/input.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

bool eventLogged(const Store& store, const std::string& name) {
  for (const auto& event : readAnalyticsEvents(store)) {
    if (event.name == name) return true;
  }
  return false;
}

class Level1Controller : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    load("Level1");
  }
  // Looked up on each call, so it stays right after a test loads the level again; a kept reference
  // would point into the old scene.
  GameplayScript& level() { return component<GameplayScript>("GameManager"); }
  std::string timeText() { return component<Text>("Canvas/TimePanel/TimeText").text; }
  // The objective's OK and the whole countdown.
  void startPlay() {
    tap("Canvas/ObjectiveDialog/Panel/OkButton");
    runSeconds(6.5f, kCoarseFrame);
    // A failed ASSERT_TRUE leaves startPlay only; the test that called it carries on.
    ASSERT_TRUE(GameplayScript::isGameStarted);
  }
};

TEST_F(Level1Controller, StartsWithTheLevelTimeAndTheStaticsReset) {
  EXPECT_EQ(GameplayScript::instance.get(), &level());
  EXPECT_FALSE(GameplayScript::isGameStarted);
  EXPECT_FALSE(GameplayScript::isGameComplete);
  EXPECT_FLOAT_EQ(level().currentTime(), 120.0f);
  EXPECT_EQ(timeText(), "2 : 00");
}

TEST_F(Level1Controller, TimeStandsStillUntilPlayStarts) {
  // The objective dialog is still unanswered, so no countdown has begun.
  runSeconds(5.0f, kCoarseFrame);
  EXPECT_FLOAT_EQ(level().currentTime(), 120.0f);
}

TEST_F(Level1Controller, TimeRunsDownOnceTheCountdownHasEnded) {
  startPlay();
  // Measured from here and not from 120, since the clock may already have run for part of
  // startPlay's 6.5 seconds.
  const float before = level().currentTime();
  runSeconds(10.0f, kCoarseFrame);
  EXPECT_NEAR(level().currentTime(), before - 10.0f, 0.05f);
  EXPECT_EQ(timeText(), ToMinuteSeconds(level().currentTime()));
}

TEST_F(Level1Controller, ThePauseDialogStopsTheClock) {
  startPlay();
  tap("Canvas/PauseButton");
  EXPECT_TRUE(PauseMenuScript::isGamePaused);
  // The pause works through the time scale: frames still run below, but they add no game time.
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 0.0f);
  const float paused = level().currentTime();
  runSeconds(5.0f, kCoarseFrame);
  EXPECT_FLOAT_EQ(level().currentTime(), paused);
  tap("Canvas/PauseMenu/PauseDialog/Panel/ResumeButton");
  runSeconds(2.0f);
  EXPECT_NEAR(level().currentTime(), paused - 2.0f, 0.05f);
}

TEST_F(Level1Controller, RunningOutOfTimeFailsTheLevel) {
  keys::totalLevels.write(store(), 1);
  startPlay();
  // 0.3 s left and 0.5 s played: time runs out on the way, and the text must stop at zero instead
  // of going negative.
  level().setCurrentTime(0.3f);
  runSeconds(0.5f);
  EXPECT_TRUE(shown("Canvas/GameFailDialog"));
  EXPECT_TRUE(GameplayScript::isGameComplete);
  EXPECT_EQ(timeText(), "0 : 00");
  EXPECT_FALSE(shown("Canvas/Accelerator"));
  EXPECT_TRUE(component<AudioSource>("LevelFailsound").isPlaying());
  EXPECT_TRUE(eventLogged(store(), "GameOver1"));
  EXPECT_FALSE(shown("GamePlayAd/Promo"));
}

TEST_F(Level1Controller, TimeOutWhilePausedWaitsForTheResume) {
  startPlay();
  // Setting the flag by hand leaves the time scale alone, so it is the flag, not stopped time,
  // that holds the failure back.
  level().setCurrentTime(-0.1f);
  PauseMenuScript::isGamePaused = true;
  runSeconds(1.0f);
  EXPECT_FALSE(shown("Canvas/GameFailDialog"));
  PauseMenuScript::isGamePaused = false;
  runFrames(1);
  EXPECT_TRUE(shown("Canvas/GameFailDialog"));
}

TEST_F(Level1Controller, WithoutCheckTheTimeNeverRunsOut) {
  GameplayScript::isGameStarted = true;
  level().check = false;
  level().setCurrentTime(0.0f);
  runSeconds(1.0f);
  EXPECT_FALSE(shown("Canvas/GameFailDialog"));
}

// The stored progress before completion and the highest level expected after it. Completing the
// highest level raises it (1 to 2), an older one leaves it (level 3 of 5 stays 5), and 30 is no
// cap (it becomes 31).
struct Completion {
  int totalLevels;
  int currentLevel;
  int totalAfter;
};

class CompletingLevel1 : public Level1Controller, public ::testing::WithParamInterface<Completion> {};

TEST_P(CompletingLevel1, PaysTheRewardItShowsAndUnlocksOnlyTheHighestLevel) {
  const Completion c = GetParam();
  // Written after the fixture has loaded Level1, so the expected sums hold only if
  // ShowGameComplete works from the store as it is at the call.
  keys::totalLevels.write(store(), c.totalLevels);
  keys::CurrentLevel.write(store(), c.currentLevel);
  // A balance above zero shows that the reward is added, not written over it: 1200 + 500 = 1700.
  keys::UserCash.write(store(), 1200);
  level().ShowGameComplete();
  EXPECT_EQ(keys::UserCash.read(store()), 1200 + level().LevelReward);
  EXPECT_EQ(component<Text>("Canvas/GameCompleteDialog/Panel/RewardText").text, std::to_string(level().LevelReward));
  EXPECT_EQ(keys::totalLevels.read(store()), c.totalAfter);
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
  EXPECT_TRUE(GameplayScript::isGameComplete);
  // The event carries the number after the unlock: completing level 1 for the first time logs
  // LevelComplete2.
  EXPECT_TRUE(eventLogged(store(), "LevelComplete" + std::to_string(c.totalAfter)));
  EXPECT_FALSE(component<AudioSource>("GPSound").isPlaying());
  EXPECT_TRUE(component<AudioSource>("LevelCompleteSound").isPlaying());
}

INSTANTIATE_TEST_SUITE_P(HighestOrOlder, CompletingLevel1,
                         ::testing::Values(Completion{1, 1, 2}, Completion{5, 3, 5}, Completion{30, 30, 31}),
                         [](const auto& instance) {
                           return "Highest" + std::to_string(instance.param.totalLevels) + "Current" +
                                  std::to_string(instance.param.currentLevel);
                         });

TEST_F(Level1Controller, LevelOneRewardIsFiveHundred) { EXPECT_EQ(level().LevelReward, 500); }

// A run ends once: the first of complete and fail wins; later calls of
// either pay nothing and open nothing.
TEST_F(Level1Controller, ARunEndsOnceWhicheverComesFirst) {
  struct Case {
    std::vector<bool> completions;  // true: ShowGameComplete, false: ShowGameOver, in order
    int cash;
    bool completeShown, failShown;
  };
  const Case cases[] = {
      {{false, true}, 0, false, true},    // the passenger reaches the final stop after the time ran out
      {{true, true}, 500, true, false},   // a finale run twice pays once
      {{true, false}, 500, true, false},
      {{false, false}, 0, false, true},
  };
  for (const Case& c : cases) {
    // The store outlives the load, so the previous case's cash has to be cleared by hand.
    keys::UserCash.write(store(), 0);
    load("Level1");
    startPlay();
    // No frame runs between the calls, so the first one must mark the run as ended before it
    // returns.
    for (bool complete : c.completions) {
      if (complete)
        level().ShowGameComplete();
      else
        level().ShowGameOver();
    }
    EXPECT_EQ(keys::UserCash.read(store()), c.cash);
    EXPECT_EQ(shown("Canvas/GameCompleteDialog"), c.completeShown);
    EXPECT_EQ(shown("Canvas/GameFailDialog"), c.failShown);
  }
}

TEST_F(Level1Controller, NoTimeOutAfterCompletion) {
  startPlay();
  level().ShowGameComplete();
  level().setCurrentTime(0.0f);
  runSeconds(1.0f);
  EXPECT_FALSE(shown("Canvas/GameFailDialog"));
}

TEST_F(Level1Controller, TheInGamePromotionHidesUnderEveryDialog) {
  runFrames(1);
  EXPECT_TRUE(shown("GamePlayAd/Promo"));
  tap("Canvas/PauseButton");
  runFrames(1);
  EXPECT_FALSE(shown("GamePlayAd/Promo"));
}

// Loads nothing in SetUp, because the mode must be in the store before the level is built.
class Level1InMode : public CityFixture {};

TEST_F(Level1InMode, FreeDriveShowsTheNitroButtonAndCareerHidesIt) {
  keys::SelectedMode.write(store(), 1);
  load("Level1");
  EXPECT_TRUE(shown("Canvas/NitroButton"));
  keys::SelectedMode.write(store(), 2);
  load("Level1");
  EXPECT_FALSE(shown("Canvas/NitroButton"));
}

// The nitro button is held: its press starts the boost and its release ends it
// (the button's sound plays exactly while a finger is on it).
TEST_F(Level1Controller, TheNitroButtonSendsItsReleaseAsWellAsItsPress) {
  startPlay();
  GameObject& speaker = *scene().createObject("NitroSpeaker");
  auto& sound = *speaker.addComponent<AudioSource>();
  sound.clip = "button_click";
  // Looping keeps the clip from ending by itself, which would look like the release.
  sound.loop = true;
  level().nitrobuttonsound = &sound;
  at("Canvas/NitroButton").setActive(true);
  runFrames(1);
  const auto centre = engine_.hooks().screenCentreOf(at("Canvas/NitroButton"));
  ASSERT_TRUE(centre.has_value());
  // Down and Up share finger id 1, so the second event ends the press that the first began.
  engine_.input().addFingerEvent({1, FingerPhase::Down, *centre});
  runFrames(2);
  EXPECT_TRUE(sound.isPlaying());
  engine_.input().addFingerEvent({1, FingerPhase::Up, *centre});
  runFrames(2);
  EXPECT_FALSE(sound.isPlaying());
}

}  // namespace
}  // namespace busline::test
