// Animators in a headless engine: a passenger that walks on a bool, a logo
// that fades on triggers by writing a component's colour alpha through the
// field bindings, and the playback speed.

#include "platform/anim/animator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/modules.h"
#include "platform/anim/anim_module.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline {
namespace {

// Stands in for any component with a colour field; the animator knows it
// only by its registered name.
class Tint : public Component {
 public:
  // The alpha starts at 1, where the fade-out curve also begins. The fade test later reads red 0.2
  // and blue 0.6 back, so a track that overwrote the whole colour instead of one channel would
  // show.
  Color color{0.2f, 0.4f, 0.6f, 1.0f};
  static void describe(ClassBuilder<Tint>& c) { c.field("color", &Tint::color); }
};

// A frame length that divides the test durations evenly, so clip times can be worked out by
// counting frames: 1 s is 10 frames.
constexpr float kFrame = 0.1f;

// The walk covers 8 units in 4 s, so z is twice the clip time, and Body turns 22.5 degrees a
// second. Walk has no transition out, so once entered it stays. "Broken" names a clip that does
// not exist, which makes its animator fail while the scene loads.
const char* kScene = R"({"objects": [
  {"name": "Characters", "children": [
    {"name": "Passenger", "components": [{"type": "Animator",
      "states": [{"name": "Idle"}, {"name": "Walk", "clip": "walk"}],
      "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"bool": "walk"}]}],
      "clips": [{"name": "walk", "length": 4, "tracks": [
        {"property": "position", "keys": [[0, [0, 0, 0]], [4, [0, 0, 8]]]},
        {"path": "Body", "property": "rotation", "keys": [[0, [0, 0, 0]], [4, [0, 90, 0]]]},
        {"path": "Bag", "property": "active", "keys": [[0, false], [2, true]]}]}]}],
     "children": [{"name": "Body"}, {"name": "Bag", "active": false}]}]},
  {"name": "startimage", "components": [
    {"type": "Tint"},
    {"type": "Animator",
     "states": [{"name": "Shown"}, {"name": "FadeOut", "clip": "out"}, {"name": "FadeIn", "clip": "in"}],
     "transitions": [{"from": "any", "to": "FadeOut", "conditions": [{"trigger": "fadeout"}]},
                     {"from": "any", "to": "FadeIn", "conditions": [{"trigger": "fadein"}]}],
     "clips": [{"name": "out", "tracks": [{"property": "Tint.color.a", "keys": [[0, 1], [1, 0]]}]},
               {"name": "in", "tracks": [{"property": "Tint.color.a", "keys": [[0, 0], [1, 1]]}]}]}]},
  {"name": "Broken", "components": [{"type": "Animator", "states": [{"name": "A", "clip": "missing"}]}]}
]})";

class AnimatorComponentTest : public ::testing::Test {
 protected:
  AnimatorComponentTest() {
    // The registry is shared by the whole process while the fixture is built anew for each test,
    // so a static initialiser adds Tint just once.
    static const bool registered = [] {
      Registry::instance().add<Tint>("Tint");
      return true;
    }();
    (void)registered;
    // Logging is set up before the scene loads because the message about "Broken" is written
    // during that load and looked up later.
    setupLog({spdlog::level::warn, std::nullopt});
    std::filesystem::create_directories(assets / "scenes");
    // The temporary stream is closed at the end of this statement, so the scene is fully on disk
    // before loadNow reads it.
    std::ofstream(assets / "scenes" / "anim_test.json") << kScene;
    installAnim(engine, ModuleOptions{});
    engine.scenes().setBuildList({{"AnimTest", assets / "scenes" / "anim_test.json"}});
    engine.scenes().loadNow("AnimTest");
  }
  ~AnimatorComponentTest() override { std::filesystem::remove_all(assets); }

  // The path must exist in the loaded scene, as the result is dereferenced unchecked; the same
  // holds for the component in animator().
  GameObject& object(const char* path) { return *engine.scene().findPath(path); }
  Animator& animator(const char* path) { return *object(path).getComponent<Animator>(); }
  void seconds(float game) {
    // Adding 0.5 before the cast rounds to the nearest frame count. Without it, a quotient such as
    // 29.9999 for 3 s would be cut to 29 frames.
    for (int frames = static_cast<int>(game / kFrame + 0.5f); frames > 0; --frames) engine.runFrame(kFrame);
  }

  // Declared before the engine, whose initialiser reads it. The process id keeps test processes
  // that run side by side out of each other's directory.
  std::filesystem::path assets = std::filesystem::temp_directory_path() /
      ("busline_animator_test-" + std::to_string(::getpid()));
  Engine engine{{assets, nullptr, true}};
};

TEST_F(AnimatorComponentTest, TheWalkBoolMovesTurnsAndShows) {
  GameObject& passenger = object("Characters/Passenger");
  seconds(1.0f);
  EXPECT_EQ(passenger.localPosition().z, 0.0f);  // idle until told
  animator("Characters/Passenger").setBool("walk", true);
  seconds(3.0f);
  // Three seconds at 2 units a second; the turn below is likewise three quarters of 90 degrees,
  // 67.5.
  EXPECT_NEAR(passenger.localPosition().z, 6.0f, 1e-3f);
  EXPECT_NEAR(passenger.findChild("Body")->localEulerAngles().y, 67.5f, 1e-2f);
  EXPECT_TRUE(passenger.findChild("Bag")->activeSelf());  // shown at 2 s
  // Eight seconds of walking in all, twice the clip's length. The clip does not loop, so z stays
  // at its last key.
  seconds(5.0f);
  EXPECT_NEAR(passenger.localPosition().z, 8.0f, 1e-3f);  // the walk ends at its end point
}

TEST_F(AnimatorComponentTest, TriggersFadeAColourAlphaAndLeaveTheColour) {
  Animator& fader = animator("startimage");
  // A reference to the live component, so each check below sees what the animator last wrote.
  const Tint& tint = *object("startimage").getComponent<Tint>();
  fader.setTrigger("fadeout");
  seconds(0.5f);
  EXPECT_EQ(fader.currentState(), "FadeOut");
  EXPECT_NEAR(tint.color.a, 0.5f, 0.051f);  // one frame may land either side
  // 1.5 s in total is past the 1 s clip, so the alpha rests on the last key's value.
  seconds(1.0f);
  EXPECT_FLOAT_EQ(tint.color.a, 0.0f);
  // Goes through the bound method name, as data-driven callers would. The empty string is the
  // result of a call without an error.
  EXPECT_EQ(callMethod(fader, "SetTrigger", Value("fadein")), "");
  seconds(2.0f);
  EXPECT_EQ(fader.currentState(), "FadeIn");
  EXPECT_FLOAT_EQ(tint.color.a, 1.0f);
  EXPECT_FLOAT_EQ(tint.color.r, 0.2f);
  EXPECT_FLOAT_EQ(tint.color.b, 0.6f);
}

TEST_F(AnimatorComponentTest, PlaybackSpeedSlowsTheClip) {
  Animator& walker = animator("Characters/Passenger");
  walker.speed = 0.15f;
  walker.setBool("walk", true);
  // 4 s at speed 0.15 plays 0.6 s of the clip, which is z 1.2. As 4 s is the clip's whole length,
  // the expected value is simply 8 times the speed.
  seconds(4.0f);
  // 40 frames; the first takes the transition and plays 0.1 s like the rest.
  EXPECT_NEAR(object("Characters/Passenger").localPosition().z, 8.0f * 0.15f, 1e-3f);
}

TEST_F(AnimatorComponentTest, NothingMovesAtTimeScaleZero) {
  animator("Characters/Passenger").setBool("walk", true);
  // The bool is already set, so it is the stopped game time that must hold z at 0, not a missing
  // transition condition.
  engine.time().setTimeScale(0.0f);
  seconds(2.0f);
  EXPECT_EQ(object("Characters/Passenger").localPosition().z, 0.0f);
}

TEST_F(AnimatorComponentTest, ShowingAgainStartsOverFromTheEntryState) {
  Animator& walker = animator("Characters/Passenger");
  walker.setBool("walk", true);
  seconds(1.0f);
  // Hides the parent, so the walker is switched off through the hierarchy and not by its own flag.
  object("Characters").setActive(false);
  seconds(1.0f);  // hidden: no updates
  EXPECT_NEAR(object("Characters/Passenger").localPosition().z, 2.0f, 1e-3f);
  object("Characters").setActive(true);
  // No frame runs after the object is shown, so the return to Idle has to come from the hiding or
  // showing itself and not from an update.
  EXPECT_EQ(walker.currentState(), "Idle");
  EXPECT_FALSE(walker.getBool("walk"));
}

TEST_F(AnimatorComponentTest, PlayJumpsToAStateByName) {
  Animator& walker = animator("Characters/Passenger");
  // The bool stays false: play() enters the state without any condition being met.
  walker.play("Walk");
  seconds(1.0f);
  EXPECT_EQ(walker.currentState(), "Walk");
  EXPECT_NEAR(object("Characters/Passenger").localPosition().z, 2.0f, 1e-3f);
}

TEST_F(AnimatorComponentTest, MistakesAreLoggedWithTheObjectAndDoNoHarm) {
  // Logged while the constructor loaded the scene, before this test's body began.
  EXPECT_TRUE(logContains("object Broken: Animator.states[0].clip: no clip named \"missing\""));
  Animator& broken = animator("Broken");
  broken.setBool("walk", true);
  seconds(0.2f);
  // With no usable controller there is no state to name, and the calls above must get through
  // without one.
  EXPECT_EQ(broken.currentState(), "");

  // "walk" exists as a bool only because a transition condition tests it as one, which is enough
  // for the type check to refuse a trigger.
  animator("Characters/Passenger").setTrigger("walk");
  EXPECT_TRUE(logContains("SetTrigger(\"walk\"): the parameter is a bool"));
  animator("Characters/Passenger").setBool("wlak", true);
  EXPECT_TRUE(logContains("SetBool(\"wlak\"): the parameter does not exist"));
}

}  // namespace
}  // namespace busline
