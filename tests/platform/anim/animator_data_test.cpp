/*
 * Checks how the JSON text fields of an animator become an AnimatorController, and how controllers
 * are shared between users of the same text. The parsing tests go from text through
 * parseAnimatorController to the clips, parameters and entry state it yields, or to the
 * AnimatorDataError it throws. The last test goes through sharedAnimatorController, which returns
 * a kept controller when the text matches, so there it matters whether two results are the same
 * pointer and not just alike.
 */
#include "platform/anim/animator_data.h"
#include "platform/anim/shared_animator_controller.h"

#include <gtest/gtest.h>

namespace busline {
namespace {

TEST(AnimatorData, ReadsTracksOfEveryKind) {
  AnimatorDataText data;
  data.states = R"([{"name": "Open", "clip": "open"}])";
  // One track for each form a property can take: a transform property, a component field with a
  // channel, a component field without one, and the active flag. The clip gives no length, so it
  // has to come from the keys.
  data.clips = R"([{"name": "open", "loop": true, "tracks": [
      {"path": "Panel", "property": "scale", "keys": [[0, [1, 1, 1]], [0.3, [1.2, 1.2, 1]]]},
      {"path": "Panel/Title", "property": "Text.color.a", "keys": [[0, 0], [0.5, 1]]},
      {"path": "Panel", "property": "CanvasGroup.alpha", "keys": [[0, 1]]},
      {"path": "Glow", "property": "active", "keys": [[0, false], [0.2, 1]]}]}])";
  const AnimatorController controller = parseAnimatorController(data);
  ASSERT_EQ(controller.clips.size(), 1u);
  const AnimationClip& clip = controller.clips[0];
  EXPECT_TRUE(clip.loop);
  // The tracks end at 0.3, 0.5, 0 and 0.2 s; the latest of them sets the length, not the last
  // track listed.
  EXPECT_FLOAT_EQ(clip.length, 0.5f);  // from the last key
  ASSERT_EQ(clip.tracks.size(), 4u);
  EXPECT_EQ(clip.tracks[0].property, TrackProperty::Scale);
  EXPECT_EQ(clip.tracks[1].component, "Text");
  EXPECT_EQ(clip.tracks[1].field, "color");
  // Text.color.a splits into component, field and channel; r, g, b, a count from 0, so a is 3.
  EXPECT_EQ(clip.tracks[1].channel, 3);
  EXPECT_EQ(clip.tracks[2].field, "alpha");
  // CanvasGroup.alpha has no third part, and -1 marks a track that drives the field without
  // picking a channel.
  EXPECT_EQ(clip.tracks[2].channel, -1);
  // Active keys may be written as booleans or numbers; both end up in x as 0 or 1.
  EXPECT_EQ(clip.tracks[3].keys[0].value.x, 0.0f);
  EXPECT_EQ(clip.tracks[3].keys[1].value.x, 1.0f);
  EXPECT_EQ(controller.entryState()->name, "Open");
}

TEST(AnimatorData, ConditionsDeclareTheirParameters) {
  AnimatorDataText data;
  data.parameters = R"([{"name": "walk", "type": "bool", "default": true}])";
  data.states = R"([{"name": "A"}, {"name": "B"}])";
  // Neither "go" nor "speed" is declared above. Each condition adds its parameter, typed by the
  // key that names it, after the declared ones: walk, go, speed.
  data.transitions = R"([{"from": "A", "to": "B", "conditions": [{"trigger": "go"}, {"float": "speed", "less": 3}]}])";
  data.defaultState = "B";
  const AnimatorController controller = parseAnimatorController(data);
  ASSERT_EQ(controller.parameters.size(), 3u);
  // A bool default is held as a float, so true reads as 1.
  EXPECT_FLOAT_EQ(controller.parameters[0].defaultValue, 1.0f);
  EXPECT_EQ(controller.parameters[1].type, ParameterType::Trigger);
  EXPECT_EQ(controller.parameters[2].type, ParameterType::Float);
  // defaultState wins over the order of the list, which would have given A.
  EXPECT_EQ(controller.entryState()->name, "B");
}

TEST(AnimatorData, EmptyFieldsMakeAnIdleAnimator) {
  const AnimatorController controller = parseAnimatorController({});
  EXPECT_TRUE(controller.states.empty());
  // With no states there is no entry state, so code that uses a controller has to allow for null
  // here.
  EXPECT_EQ(controller.entryState(), nullptr);
}

// Each mistake a scene author may make, and the words the message must hold
// to lead them to the entry at fault.
TEST(AnimatorData, ErrorsNameTheEntryAndTheFix) {
  // Valid states shared by the transition cases, so that the only mistake left is the one under
  // test.
  const std::string states = R"([{"name": "Idle"}, {"name": "Walk"}])";
  const struct {
    // Filled by position: parameters, states, transitions, clips, defaultState. A new field placed
    // among these would shift every case below.
    AnimatorDataText data;
    // A part of the message, not the whole of it. Where it starts with a path such as
    // transitions[0].conditions[0], the indexes count from 0 within the field's array. The clip
    // cases have no states at all, so clips are checked even when no state plays them.
    const char* expected;
  } cases[] = {
      {{"", "[{\"name\": \"Idle\"", "", "", ""}, "states: is not valid JSON"},
      {{"", "{\"name\": \"Idle\"}", "", "", ""}, "states: must be a JSON array"},
      {{"", "[{\"clip\": \"x\"}]", "", "", ""}, "states[0]: needs \"name\""},
      {{"", "[{\"name\": \"A\", \"clip\": \"nope\"}]", "", "", ""}, "states[0].clip: no clip named \"nope\""},
      {{"", "[{\"name\": \"A\"}, {\"name\": \"A\"}]", "", "", ""}, "states[1]: a second state named \"A\""},
      {{"", states, R"([{"from": "Idle", "to": "Wlak", "exitTime": 1}])", "", ""},
       "transitions[0].to: no state named \"Wlak\" (states: Idle, Walk)"},
      {{"", states, R"([{"from": "Idle", "to": "Walk"}])", "", ""}, "transitions[0]: needs \"conditions\" or an \"exitTime\""},
      {{"", states, R"([{"from": "Idle", "to": "Walk", "conditions": [{"int": "x"}]}])", "", ""},
       "transitions[0].conditions[0]: must test a \"bool\", a \"trigger\" or a \"float\""},
      {{"", states, R"([{"from": "Idle", "to": "Walk", "conditions": [{"float": "x"}]}])", "", ""},
       "needs \"greater\" or \"less\""},
      {{R"([{"name": "walk", "type": "bool"}])", states,
        R"([{"from": "Idle", "to": "Walk", "conditions": [{"trigger": "walk"}]}])", "", ""},
       "tests \"walk\" as a trigger but it is declared a bool"},
      {{R"([{"name": "walk", "type": "int"}])", "", "", "", ""}, "parameters[0].type: type \"int\" is not one of"},
      {{"", states, "", "", "Run"}, "defaultState: no state named \"Run\""},
      {{"", "", "", R"([{"name": "c", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}])", ""},
       "clips[0].tracks[0].property: \"colour\" is not position, rotation, scale, active or Class.field"},
      {{"", "", "", R"([{"name": "c", "tracks": [{"property": "Image.color.q", "keys": [[0, 1]]}]}])", ""},
       "channel of \"Image.color.q\" must be"},
      {{"", "", "", R"([{"name": "c", "tracks": [{"property": "position", "keys": []}]}])", ""},
       "clips[0].tracks[0].keys: needs at least one [time, value] key"},
      {{"", "", "", R"([{"name": "c", "tracks": [{"property": "position", "keys": [[0, 1]]}]}])", ""},
       "clips[0].tracks[0].keys[0] value: must be [x, y, z], not 1"},
      {{"", "", "", R"([{"name": "c", "tracks": [{"property": "scale", "keys": [[1, [1, 1, 1]], [0, [1, 1, 1]]]}]}])", ""},
       "clips[0].tracks[0].keys[1]: comes before the key ahead of it"},
      {{"", "", "", R"([{"name": "c", "loop": "yes", "tracks": []}])", ""}, "clips[0].loop: has the wrong kind of value"},
  };
  for (const auto& c : cases) {
    try {
      parseAnimatorController(c.data);
      // Adds a failure without leaving the loop, so one run reports every case that was wrongly
      // accepted.
      ADD_FAILURE() << "accepted, expected: " << c.expected;
    } catch (const AnimatorDataError& error) {
      // Only AnimatorDataError is caught; any other exception type escapes and fails the test.
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
          << "message: " << error.what() << "\nexpected: " << c.expected;
    }
  }
}

// The controller kept per process is keyed by every field's whole text: the
// same data gives the one controller, data that differs in any one field its
// own, and bad data is refused every time.
TEST(SharedAnimatorController, IsKeyedByEveryField) {
  AnimatorDataText data;
  data.parameters = R"([{"name": "go", "type": "trigger"}])";
  data.states = R"([{"name": "Shut", "clip": "shut"}, {"name": "Open", "clip": "open"}])";
  data.transitions = R"([{"from": "Shut", "to": "Open", "conditions": [{"trigger": "go"}]}])";
  data.clips = R"([{"name": "shut", "tracks": [{"path": "", "property": "scale", "keys": [[0, [1, 1, 1]]]}]},
                   {"name": "open", "tracks": [{"path": "", "property": "scale", "keys": [[2, [1, 1, 1]]]}]}])";
  const auto first = sharedAnimatorController(data);
  // A fresh copy of the text must give the same pointer, so the match is on content and not on
  // which object holds it.
  EXPECT_EQ(sharedAnimatorController(AnimatorDataText(data)), first) << "the same data, parsed once";
  // No defaultState is set, so the first state listed is the entry.
  EXPECT_EQ(first->entryState()->name, "Shut");
  AnimatorDataText longer = data;
  // Moves the key of "open" from 2 s to 3 s; the "shut" clip starts with [[0, and is left alone.
  // If the clip text above is edited so that "[[2," is gone, find gives npos and replace throws.
  longer.clips.replace(longer.clips.find("[[2,"), 4, "[[3,");
  AnimatorDataText startsOpen = data;
  startsOpen.defaultState = "Open";
  AnimatorDataText noTrigger = data;
  noTrigger.transitions = R"([{"from": "Shut", "to": "Open", "exitTime": 1}])";
  // Each differs from the first data in a single field: clips, defaultState and transitions, in
  // that order.
  for (const AnimatorDataText* other : {&longer, &startsOpen, &noTrigger}) {
    EXPECT_NE(sharedAnimatorController(*other), first);
  }
  // The first controller must still have its own 2 s clip after the longer variant was parsed.
  EXPECT_FLOAT_EQ(first->clips[1].length, 2.0f);
  EXPECT_FLOAT_EQ(sharedAnimatorController(longer)->clips[1].length, 3.0f);
  EXPECT_EQ(sharedAnimatorController(startsOpen)->entryState()->name, "Open");
  AnimatorDataText broken = data;
  broken.transitions = R"([{"from": "Shut", "to": "Ajar"}])";
  // The second attempt shows that a failed parse leaves nothing behind that a later call with the
  // same text could be handed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(sharedAnimatorController(broken), AnimatorDataError) << "attempt " << attempt;
  }
}

}  // namespace
}  // namespace busline
