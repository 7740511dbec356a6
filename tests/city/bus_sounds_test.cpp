// The bus's sounds in Level1: the doors as they open and shut, the air brakes
// after a hard stop, the tyres in a hard turn at speed and a crash as loud as
// the hit, each counted by the mixer as it starts.

#include <cmath>

#include "city/bus_doors.h"
#include "city/bus_sound_effects.h"
#include "city_fixture.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"

namespace busline::test {
namespace {

class BusSounds : public CityFixture {
 protected:
  void play(int bus) {
    busNumber = bus;
    playLevel("Level1", bus);
  }
  GameObject& bus() { return at("Cars/#" + std::to_string(busNumber - 1)); }
  VehicleInput& input() { return *bus().getComponent<VehicleInput>(); }
  float speed() { return std::abs(bus().getComponent<VehicleController>()->forwardSpeed()); }
  AudioMixer& mixer() { return engine_.subsystem<AudioSystem>()->mixer(); }
  int starts(const char* clip) { return mixer().startCount(clip); }
  // Full throttle until the bus goes `metresPerSecond`, then off the pedal.
  void speedUpTo(float metresPerSecond) {
    input().SetRaceInput(1.0f);
    for (int i = 0; i < 600 && speed() < metresPerSecond; ++i) runFrames(1);
    input().SetRaceInput(0.0f);
    ASSERT_GE(speed(), metresPerSecond);
  }
  void brakeToAStand() {
    input().SetRaceInput(-1.0f);
    for (int i = 0; i < 600 && speed() > 0.2f; ++i) runFrames(1);
    input().SetRaceInput(0.0f);
    runFrames(2);
  }

  int busNumber = 1;
};

TEST_F(BusSounds, TheDoorsSoundAsTheyOpenAndAsTheyShut) {
  play(10);
  auto& doors = component<BusDoors>("LevelSystems/InputController");
  doors.OpenDoors();
  runFrames(1);
  EXPECT_EQ(starts("door_open"), 1);
  doors.OpenDoors();  // pressed again while open: only held open longer
  runSeconds(2.0f);
  EXPECT_EQ(starts("door_open"), 1);
  EXPECT_EQ(starts("door_close"), 0);
  runSeconds(3.0f);
  EXPECT_EQ(starts("door_close"), 1);
  runSeconds(2.0f);
  EXPECT_EQ(starts("door_close"), 1);
  EXPECT_EQ(doors.openShare(), 0.0f);
}

// Hard braking from town speed hisses once the bus stands; a crawl braked to a stand does not.
TEST_F(BusSounds, TheAirBrakesHissAfterAHardStopOnly) {
  const struct {
    int bus;
    float from;
    int hisses;
  } cases[] = {{1, 8.0f, 1}, {10, 7.0f, 1}, {10, 2.5f, 0}};
  for (const auto& c : cases) {
    play(c.bus);
    const int before = starts("brake_air");
    speedUpTo(c.from);
    EXPECT_EQ(starts("brake_air"), before) << c.bus << " " << c.from;
    brakeToAStand();
    EXPECT_EQ(starts("brake_air") - before, c.hisses) << c.bus << " " << c.from;
    runSeconds(1.0f);
    EXPECT_EQ(starts("brake_air") - before, c.hisses) << "once per stop";
  }
}

// Full lock at speed screeches until the turn eases; at walking pace it does not.
TEST_F(BusSounds, TheTyresScreechInAHardTurnAtSpeed) {
  const struct {
    int bus;
    float speed;
    bool screeches;
  } cases[] = {{1, 12.0f, true}, {10, 12.0f, true}, {1, 4.0f, false}};
  for (const auto& c : cases) {
    play(c.bus);
    auto& screech = component<AudioSource>("LevelSystems/Sounds/BusSounds/Screech");
    speedUpTo(c.speed);
    EXPECT_FALSE(screech.isPlaying());
    input().SetSteerInput(1.0f);
    bool heard = false;
    for (int i = 0; i < 60; ++i) {
      runFrames(1);
      heard = heard || screech.isPlaying();
    }
    EXPECT_EQ(heard, c.screeches) << c.bus << " at " << c.speed;
    input().SetSteerInput(0.0f);
    brakeToAStand();
    EXPECT_FALSE(screech.isPlaying()) << "stops with the turn";
  }
}

float crashGain(AudioMixer& mixer) {
  float gain = 0.0f;
  for (const VoiceInfo& voice : mixer.playingVoices()) {
    if (voice.clip == "crash") gain = std::max(gain, voice.gain);
  }
  return gain;
}

// Sent nose first into a building's corner, harder is louder.
TEST_F(BusSounds, ACrashSoundsAsLoudAsTheHit) {
  float gains[2] = {0.0f, 0.0f};
  const float speeds[2] = {4.0f, 12.0f};
  for (int i = 0; i < 2; ++i) {
    play(1);
    const int before = starts("crash");
    runFrames(5);
    EXPECT_EQ(starts("crash"), before) << "standing at the start is no hit";
    bus().setPosition({8.0f, 0.6f, 8.0f});
    bus().setEulerAngles({0.0f, 45.0f, 0.0f});
    runFrames(3);
    EXPECT_EQ(starts("crash"), before) << "being moved is no hit";
    bus().getComponent<VehicleController>()->rigidBody()->setVelocity(bus().forward() * speeds[i]);
    for (int f = 0; f < 120 && starts("crash") == before; ++f) runFrames(1);
    EXPECT_GE(starts("crash"), before + 1) << speeds[i];
    gains[i] = crashGain(mixer());
    runFrames(20);
    EXPECT_EQ(starts("crash"), before + 1) << "one hit, one sound, at " << speeds[i];
  }
  EXPECT_GT(gains[0], 0.0f);
  EXPECT_GT(gains[1], gains[0] + 0.2f);
}

TEST(CrashVolume, RisesWithTheHitFromAQuietKnockToFull) {
  BusSoundEffects effects;
  EXPECT_EQ(effects.crashVolume(0.5f), 0.0f);   // a kerb, or braking
  EXPECT_EQ(effects.crashVolume(1.5f), 0.0f);
  EXPECT_NEAR(effects.crashVolume(1.6f), 0.26f, 0.01f);
  EXPECT_NEAR(effects.crashVolume(5.25f), 0.625f, 0.01f);
  EXPECT_EQ(effects.crashVolume(9.0f), 1.0f);
  EXPECT_EQ(effects.crashVolume(30.0f), 1.0f);
}

}  // namespace
}  // namespace busline::test
