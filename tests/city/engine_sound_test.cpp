// The level's sounds: the engine, silent until the drive starts, then its
// pitch following the bus's speed and its loudness the throttle; the city's
// ambience; the horn.

#include "city/engine_sound.h"
#include "city/gameplay_script.h"
#include "city_fixture.h"
#include "platform/audio/audio.h"
#include "platform/physics/vehicle_input.h"
#include "platform/ui/pointer_events.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

// Needs no scene, as the voice is worked out from the two arguments alone. The rows fit a pitch of
// 0.7 + 0.9 * speed + 0.15 * throttle and a volume of 0.3 + 0.4 * speed + 0.3 * throttle, with the
// sign of the speed ignored and both shares held to at most 1. Half speed without throttle gives
// 0.7 + 0.45 = 1.15 and 0.3 + 0.2 = 0.5.
TEST(EngineVoice, PitchFollowsSpeedAndThrottleAddsPitchAndLoudness) {
  EngineSound engine;
  const struct {
    float speedShare;
    float throttle;
    float pitch;
    float volume;
  } cases[] = {
      {0.0f, 0.0f, 0.7f, 0.3f},          // idling
      {0.5f, 0.0f, 1.15f, 0.5f},         // coasting at half speed
      {1.0f, 0.0f, 1.6f, 0.7f},          // top speed
      {-0.5f, 0.0f, 1.15f, 0.5f},        // reversing sounds the same
      {0.0f, 1.0f, 0.85f, 0.6f},         // pulling away at full throttle
      {1.0f, 1.0f, 1.75f, 1.0f},         // flat out: loudness tops out at 1
      {3.0f, 4.0f, 1.75f, 1.0f},         // out of range is clamped
  };
  for (const auto& c : cases) {
    const EngineVoice v = engine.voiceAt(c.speedShare, c.throttle);
    EXPECT_NEAR(v.pitch, c.pitch, 1e-5f) << c.speedShare << " " << c.throttle;
    EXPECT_NEAR(v.volume, c.volume, 1e-5f) << c.speedShare << " " << c.throttle;
  }
}

class EngineInLevel1 : public CityFixture {};

TEST_F(EngineInLevel1, SilentUntilTheDriveStartsThenRisesWithTheSpeed) {
  keys::SelectedBus.write(store(), 8);
  load("Level1");
  auto& sound = component<AudioSource>("LevelSystems/Sounds/EngineSound");
  runSeconds(1.0f);
  EXPECT_FALSE(sound.isPlaying()) << "not under the objective dialog";
  tap("Canvas/ObjectiveDialog/Panel/OkButton");
  // Long enough for the countdown to finish; the assertion after it stops the test if play has not
  // begun.
  runSeconds(6.5f, kCoarseFrame);
  ASSERT_TRUE(GameplayScript::isGameStarted);
  runFrames(2);
  EXPECT_TRUE(sound.isPlaying());
  const float idle = sound.pitch;
  EXPECT_NEAR(idle, 0.7f, 0.02f);
  // SelectedBus 8 is the child with index 7, and the throttle must go to that bus to be heard.
  auto* input = at("Cars/#7").getComponent<VehicleInput>();
  input->SetRaceInput(1.0f);
  runSeconds(1.0f);
  // Throttle is full at this sample and at the one four seconds later, so its share of the pitch
  // is the same in both and the rise between them comes from speed.
  const float pullingAway = sound.pitch;
  runSeconds(4.0f);
  EXPECT_GT(pullingAway, idle);
  EXPECT_GT(sound.pitch, pullingAway + 0.1f) << "higher as the bus gathers speed";
  const float underThrottle = sound.volume;
  input->SetRaceInput(0.0f);
  // Three frames are too short for the bus to slow much, so the drop in loudness is the throttle's
  // share going away.
  runFrames(3);
  EXPECT_LT(sound.volume, underThrottle - 0.2f) << "quieter off the throttle at the same speed";
}

TEST_F(EngineInLevel1, TheCityIsHeardFromTheLevelsStart) {
  load("Level1");
  runFrames(2);
  auto& ambience = component<AudioSource>("LevelSystems/Sounds/CityAmbience");
  EXPECT_TRUE(ambience.isPlaying());
  EXPECT_TRUE(ambience.loop);
}

TEST_F(EngineInLevel1, TheHornSoundsForAsLongAsItsButtonIsHeld) {
  load("Level1");
  tap("Canvas/ObjectiveDialog/Panel/OkButton");
  runSeconds(6.5f, kCoarseFrame);
  ASSERT_TRUE(shown("Canvas/HornButton"));
  auto& horn = component<AudioSource>("LevelSystems/Sounds/HornSound");
  auto& button = component<PointerEvents>("Canvas/HornButton");
  EXPECT_FALSE(horn.isPlaying());
  button.handlePointerDown(PointerData{});
  // Longer than the clip, so a horn played once would already have fallen silent.
  runSeconds(1.5f);
  EXPECT_TRUE(horn.isPlaying()) << "still sounding after its loop's length";
  button.handlePointerUp(PointerData{});
  // One frame after the release is all the horn gets to stop.
  runFrames(1);
  EXPECT_FALSE(horn.isPlaying());
}

}  // namespace
}  // namespace busline::test
