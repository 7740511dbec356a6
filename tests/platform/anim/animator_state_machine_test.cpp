// Transitions, triggers, playback speed and poses of a running animator,
// built from scene-style JSON as the game's scenes write it.

#include "platform/anim/animator_state_machine.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/anim/animator_data.h"

namespace busline {
namespace {

// A passenger who walks when "walk" is set, a picture that fades on the
// "fadein" and "fadeout" triggers from any state, and a run on speed.
AnimatorDataText passengerData() {
  AnimatorDataText data;
  // Run plays the same clip as Walk at speed 2, so any difference in position between the two
  // comes from the state's speed alone.
  data.states = R"([{"name": "Idle"}, {"name": "Walk", "clip": "walk"}, {"name": "Run", "clip": "walk", "speed": 2},
                    {"name": "FadeIn", "clip": "fadein"}, {"name": "Shown"}])";
  // The two pace limits leave a gap: from 1 to 2 neither transition applies, and the animator
  // keeps whichever gait it has. An exitTime of 1 means one full play of the clip, here 0.5 s, and
  // not one second.
  data.transitions = R"([
      {"from": "Idle", "to": "Walk", "conditions": [{"bool": "walk", "equals": true}]},
      {"from": "Walk", "to": "Idle", "conditions": [{"bool": "walk", "equals": false}]},
      {"from": "Walk", "to": "Run", "conditions": [{"float": "pace", "greater": 2}]},
      {"from": "Run", "to": "Walk", "conditions": [{"float": "pace", "less": 1}]},
      {"from": "any", "to": "FadeIn", "conditions": [{"trigger": "fadein"}]},
      {"from": "FadeIn", "to": "Shown", "exitTime": 1}])";
  // "fadein" gives no length and gets 0.5 s from its last key. "walk" has no "loop", so it plays
  // once and then holds.
  data.clips = R"([
      {"name": "walk", "length": 4, "tracks": [
         {"property": "position", "keys": [[0, [0, 0, 0]], [4, [0, 0, 8]]]},
         {"path": "Legs", "property": "active", "keys": [[0, true]]}]},
      {"name": "fadein", "tracks": [{"path": "Logo", "property": "Image.color.a", "keys": [[0, 0], [0.5, 1]]}]}])";
  return data;
}

// Keeps the last value written for each target, under a key made of the track's path and its
// property number. Component and field names are not part of the key, so test data needs distinct
// paths for tracks that differ only in those.
class RecordingPose : public PoseWriter {
 public:
  void write(int, std::size_t, const AnimationTrack& track, Vec3 value) override {
    written[track.path + "/" + std::to_string(static_cast<int>(track.property))] = value;
  }
  std::map<std::string, Vec3> written;
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : animator(std::make_shared<AnimatorController>(parseAnimatorController(passengerData()))) {}

  // The position track has no path, so its key starts with a bare slash. at() throws when the
  // current state writes no position, as in Idle, so call this only while the walk clip plays.
  Vec3 position() {
    RecordingPose pose;
    animator.writePose(pose);
    return pose.written.at("/" + std::to_string(static_cast<int>(TrackProperty::Position)));
  }

  AnimatorStateMachine animator;
};

TEST_F(AnimatorTest, StartsInTheFirstState) { EXPECT_EQ(animator.currentState(), "Idle"); }

TEST_F(AnimatorTest, ABoolStartsAndStopsTheWalk) {
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "Idle");
  ASSERT_TRUE(animator.parameters().setBool("walk", true));
  // This one update both takes the transition and plays its full second. The next adds another,
  // giving 2 s at 2 units a second.
  animator.update(1.0f);
  EXPECT_EQ(animator.currentState(), "Walk");
  animator.update(1.0f);
  EXPECT_NEAR(position().z, 4.0f, 1e-5f);  // two seconds into a 4 s walk of 8 m
  animator.parameters().setBool("walk", false);
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, AOneShotClipHoldsItsLastPose) {
  animator.parameters().setBool("walk", true);
  // Ten seconds, well past the 4 s clip; a looping clip would be part-way through the walk again.
  for (int frame = 0; frame < 100; ++frame) animator.update(0.1f);
  EXPECT_NEAR(position().z, 8.0f, 1e-5f);
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndIsUsedUp) {
  ASSERT_TRUE(animator.parameters().setTrigger("fadein"));
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "FadeIn");
  EXPECT_FALSE(animator.parameters().isTriggerSet("fadein"));
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "FadeIn");  // not restarted: the trigger is spent
  // The update that took the trigger already played 0.1 s, and the second adds 0.1. A restart
  // would have left the time at 0.1.
  EXPECT_NEAR(animator.stateTime(), 0.2f, 1e-6f);
}

TEST_F(AnimatorTest, AnyStateTransitionsInterruptOtherStates) {
  animator.parameters().setBool("walk", true);
  // Enters Walk, which has no transition of its own to FadeIn, so only the one from "any" can lead
  // there.
  animator.update(0.5f);
  animator.parameters().setTrigger("fadein");
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "FadeIn");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipToPlayThrough) {
  animator.parameters().setTrigger("fadein");
  animator.update(0.2f);  // 0.2 of the 0.5 s fade
  // 0.4 s is still short of the 0.5 s clip, so the state must not change yet.
  animator.update(0.2f);
  EXPECT_EQ(animator.currentState(), "FadeIn");
  animator.update(0.2f);  // 0.6 s: played through
  // An update of no length gives the machine a further chance to take the transition without
  // adding time, so the test does not depend on whether the exit is checked before or after time
  // moves on.
  animator.update(0.0f);
  EXPECT_EQ(animator.currentState(), "Shown");
}

TEST_F(AnimatorTest, FloatsCompareStrictly) {
  animator.parameters().setBool("walk", true);
  animator.update(0.1f);
  // Exactly on the limit, where a "greater or equal" comparison would wrongly start the run.
  animator.parameters().setFloat("pace", 2.0f);  // not greater than 2
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "Walk");
  animator.parameters().setFloat("pace", 2.5f);
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "Run");
  animator.parameters().setFloat("pace", 0.5f);
  animator.update(0.1f);
  EXPECT_EQ(animator.currentState(), "Walk");
}

TEST_F(AnimatorTest, PlaybackSpeedAndStateSpeedScaleTime) {
  const struct {
    float playback;
    const char* state;
    float expectedZ;  // after 2 s of frames
  } cases[] = {{1.0f, "Walk", 4.0f}, {0.15f, "Walk", 0.6f}, {0.5f, "Run", 4.0f}, {0.0f, "Walk", 0.0f}};
  for (const auto& c : cases) {
    // The cases share one animator, so each starts from the entry state with default parameters
    // before setting its own.
    animator.reset();
    animator.parameters().setBool("walk", true);   // so the walk is not left at once
    animator.parameters().setFloat("pace", 1.5f);  // and neither walk nor run changes pace
    animator.setSpeed(c.playback);
    ASSERT_TRUE(animator.play(c.state));
    for (int frame = 0; frame < 20; ++frame) animator.update(0.1f);
    EXPECT_NEAR(position().z, c.expectedZ, 1e-4f) << c.playback << " " << c.state;
  }
}

TEST_F(AnimatorTest, PlayJumpsToAStateByNameFromItsStart) {
  animator.parameters().setBool("walk", true);
  animator.update(1.0f);
  animator.update(1.0f);
  // Walk is already the current state, yet play() still sends it back to time zero.
  EXPECT_TRUE(animator.play("Walk"));
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f);
  // An unknown name is refused and leaves the current state as it was.
  EXPECT_FALSE(animator.play("Swim"));
  EXPECT_EQ(animator.currentState(), "Walk");
}

TEST_F(AnimatorTest, ResetReturnsToTheEntryStateAndDefaults) {
  animator.parameters().setBool("walk", true);
  animator.parameters().setTrigger("fadein");
  // Both a bool and a trigger are pending here. Whichever transition is taken, reset() has to undo
  // it and clear both parameters.
  animator.update(0.1f);
  animator.reset();
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_FALSE(animator.parameters().getBool("walk"));
  EXPECT_FALSE(animator.parameters().isTriggerSet("fadein"));
}

TEST_F(AnimatorTest, RefusesParametersOfTheWrongNameOrType) {
  EXPECT_FALSE(animator.parameters().setBool("wlak", true));
  EXPECT_FALSE(animator.parameters().setTrigger("walk"));  // a bool, not a trigger
  EXPECT_FALSE(animator.parameters().setFloat("fadein", 1.0f));
  // "pace" is declared nowhere but in the transition conditions, and that is enough for it to be
  // set.
  EXPECT_TRUE(animator.parameters().setFloat("pace", 1.0f));
}

TEST_F(AnimatorTest, WritesEveryTrackOfThePlayingClip) {
  animator.play("FadeIn");
  animator.update(0.25f);
  RecordingPose pose;
  animator.writePose(pose);
  // Only the playing clip may write: the walk clip's tracks must not appear. The alpha is a single
  // number, so it arrives in x.
  ASSERT_EQ(pose.written.size(), 1u);
  EXPECT_NEAR(pose.written.begin()->second.x, 0.5f, 1e-5f);  // half-way through the fade
}

}  // namespace
}  // namespace busline
