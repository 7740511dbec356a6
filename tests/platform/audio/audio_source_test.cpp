// Audio sources in a headless engine, observed through the null device's
// bookkeeping: what starts when a source is enabled or its object shown,
// what stops when hidden, and the global volume.

#include "platform/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/modules.h"
#include "platform/audio/audio_module.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline {
namespace {

// Three frames make 50 ms, which is how the tests below outlast the 30 ms click.
constexpr float kFrame = 1.0f / 60.0f;

// Count3 and Music start hidden, so their play-on-awake sounds wait for a test to show them.
// "buttonclick" is shown but does not play by itself. "Misspelt" is shown and set to play, so its
// unknown clip is met while the scene loads. Nothing is heard, then, until a test acts.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Count3", "active": false,
     "components": [{"type": "AudioSource", "clip": "countdown_3", "playOnAwake": true}]}]},
  {"name": "buttonclick", "components": [{"type": "AudioSource", "clip": "button_click"}]},
  {"name": "Music", "active": false,
   "components": [{"type": "AudioSource", "clip": "music_city", "loop": true, "playOnAwake": true, "volume": 0.6}]},
  {"name": "Misspelt", "components": [{"type": "AudioSource", "clip": "countdwon_go", "playOnAwake": true}]}
]})";

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    setupLog({spdlog::level::warn, std::nullopt});  // captures every line for logContains
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes" / "audio_test.json") << kScene;
    std::ofstream(assets / "scenes" / "empty.json") << R"({"objects": []})";
    // The audio module goes in before the scene is loaded, since the scene names its AudioSource
    // type and sounds may start during the load.
    installAudio(engine, ModuleOptions{});
    engine.scenes().setBuildList({{"AudioTest", assets / "scenes" / "audio_test.json"}, {"Empty", assets / "scenes" / "empty.json"}});
    engine.scenes().loadNow("AudioTest");
  }
  ~AudioSourceTest() override { std::filesystem::remove_all(assets); }

  GameObject& object(const char* path) { return *engine.scene().findPath(path); }
  // Both the object and its component must exist in the loaded scene, as neither pointer is
  // checked.
  AudioSource& source(const char* path) { return *object(path).getComponent<AudioSource>(); }
  AudioMixer& mixer() { return engine.subsystem<AudioSystem>()->mixer(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }

  // Must stay ahead of the engine, which is built from it. The process id separates test processes
  // that run at the same time.
  std::filesystem::path assets = std::filesystem::temp_directory_path() /
      ("busline_audio_source_test-" + std::to_string(::getpid()));
  Engine engine{{assets, nullptr, true}};
};

TEST_F(AudioSourceTest, HeadlessRunsUseTheNullDevice) { EXPECT_TRUE(mixer().isNull()); }

TEST_F(AudioSourceTest, PlaysEachTimeItsObjectIsShown) {
  EXPECT_EQ(mixer().startCount("countdown_3"), 0);  // hidden at load
  object("Canvas/Count3").setActive(true);
  // No frame has run since the object was shown: the sound starts inside setActive() and stops
  // there too.
  EXPECT_TRUE(source("Canvas/Count3").isPlaying());
  EXPECT_EQ(mixer().startCount("countdown_3"), 1);
  object("Canvas/Count3").setActive(false);
  EXPECT_FALSE(source("Canvas/Count3").isPlaying());
  object("Canvas/Count3").setActive(true);
  EXPECT_EQ(mixer().startCount("countdown_3"), 2);
}

TEST_F(AudioSourceTest, PlaysEachTimeItIsEnabledAndStopsWhenDisabled) {
  object("Canvas/Count3").setActive(true);
  AudioSource& beep = source("Canvas/Count3");
  beep.setEnabled(false);
  EXPECT_FALSE(beep.isPlaying());
  beep.setEnabled(true);
  EXPECT_TRUE(beep.isPlaying());
  // One start came from showing the object and one from enabling the component again.
  EXPECT_EQ(mixer().startCount("countdown_3"), 2);
}

TEST_F(AudioSourceTest, HidingAParentStopsTheSource) {
  object("Canvas/Count3").setActive(true);
  // Count3 keeps its own active flag, so the source has to respond to being hidden through its
  // parent.
  object("Canvas").setActive(false);
  EXPECT_FALSE(source("Canvas/Count3").isPlaying());
}

TEST_F(AudioSourceTest, AOneShotPlaysOnlyWhenAskedAndEndsByItself) {
  AudioSource& click = source("buttonclick");
  EXPECT_EQ(mixer().startCount("button_click"), 0);  // not set to play when shown
  click.play();
  EXPECT_TRUE(click.isPlaying());
  frames(3);  // 50 ms: the 30 ms click is over
  EXPECT_FALSE(click.isPlaying());
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingWhileShownAtItsVolume) {
  object("Music").setActive(true);
  // Two seconds, far less than this music lasts, so the loop setting is checked on the voice
  // itself below.
  frames(120);
  ASSERT_TRUE(source("Music").isPlaying());
  const auto voices = mixer().playingVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].clip, "music_city");
  EXPECT_TRUE(voices[0].settings.loop);
  EXPECT_FLOAT_EQ(voices[0].settings.volume, 0.6f);
}

TEST_F(AudioSourceTest, VolumeAndPitchChangesReachThePlayingVoice) {
  object("Music").setActive(true);
  source("Music").pitch = 1.5f;
  source("Music").volume = 0.2f;
  // The fields are plain values, and the running voice receives them when the next frame is run.
  frames(1);
  const auto voices = mixer().playingVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_FLOAT_EQ(voices[0].settings.pitch, 1.5f);
  EXPECT_FLOAT_EQ(voices[0].settings.volume, 0.2f);
}

TEST_F(AudioSourceTest, TheGlobalVolumeMutesWithoutStopping) {
  object("Music").setActive(true);
  engine.setVolume(0.0f);  // the pause button
  frames(1);
  // The engine's volume reaches the mixer as its global volume once a frame has run.
  EXPECT_FLOAT_EQ(mixer().masterVolume(), 0.0f);
  EXPECT_TRUE(source("Music").isPlaying());
  engine.setVolume(1.0f);  // resume
  frames(1);
  EXPECT_FLOAT_EQ(mixer().masterVolume(), 1.0f);
}

// Returns the gain of the first playing voice with this clip, or -1 when there is none. Real gains
// are never negative, so a sound that has stopped cannot pass for a muted one.
float gainOf(const AudioMixer& mixer, std::string_view clip) {
  for (const VoiceInfo& voice : mixer.playingVoices()) {
    if (voice.clip == clip) return voice.gain;
  }
  return -1.0f;
}

// The volume settings in the store are heard at once on what already plays,
// and the pause's global volume still mutes everything on top of them.
TEST_F(AudioSourceTest, TheStoredVolumeSettingsApplyAtOnceUnderTheGlobalVolume) {
  object("Music").setActive(true);
  // Looping keeps the 30 ms click alive over the frames below, so that an effect can be measured
  // beside the music.
  source("buttonclick").loop = true;
  source("buttonclick").play();
  frames(1);
  EXPECT_FLOAT_EQ(gainOf(mixer(), "music_city"), 0.6f);  // unset: full volume
  EXPECT_FLOAT_EQ(gainOf(mixer(), "button_click"), 1.0f);
  engine.store().setFloat("MusicVolume", 0.5f);
  engine.store().setFloat("SoundVolume", 0.25f);
  frames(1);
  // The source's own 0.6 times the stored 0.5. The click has a source volume of 1 and so shows the
  // stored 0.25 directly.
  EXPECT_FLOAT_EQ(gainOf(mixer(), "music_city"), 0.3f);
  EXPECT_FLOAT_EQ(gainOf(mixer(), "button_click"), 0.25f);
  engine.setVolume(0.0f);  // paused
  frames(1);
  EXPECT_FLOAT_EQ(gainOf(mixer(), "music_city"), 0.0f);
  EXPECT_FLOAT_EQ(gainOf(mixer(), "button_click"), 0.0f);
  engine.setVolume(1.0f);
  engine.store().setFloat("MusicVolume", 3.0f);  // a strange stored value is kept in range
  frames(1);
  // 3 is cut to 1, which gives the source's plain 0.6 back. The sound setting is still stored, so
  // the click returns to 0.25 after the pause.
  EXPECT_FLOAT_EQ(gainOf(mixer(), "music_city"), 0.6f);
  EXPECT_FLOAT_EQ(gainOf(mixer(), "button_click"), 0.25f);
}

TEST_F(AudioSourceTest, AudioRunsInRealTimeWhateverTheTimeScale) {
  // With game time stopped, only real time can carry the click past its end. A pause menu's sounds
  // rely on this.
  engine.time().setTimeScale(0.0f);
  source("buttonclick").play();
  frames(3);
  EXPECT_FALSE(source("buttonclick").isPlaying());
}

TEST_F(AudioSourceTest, LeavingTheSceneStopsItsSounds) {
  object("Music").setActive(true);
  engine.scenes().loadNow("Empty");
  // The new scene holds no sources, so any voice still counted after this frame would belong to
  // the old one.
  frames(1);
  EXPECT_EQ(mixer().playingCount(), 0);
}

TEST_F(AudioSourceTest, AMisspeltClipIsReportedWithItsObjectAndStaysSilent) {
  // The failed start must not leave a voice behind; the other sources are hidden or wait to be
  // asked.
  EXPECT_EQ(mixer().playingCount(), 0);
  EXPECT_TRUE(logContains("Misspelt: AudioSource.clip \"countdwon_go\" is no clip"));
}

TEST_F(AudioSourceTest, BoundMethodsPlayAndStop) {
  AudioSource& click = source("buttonclick");
  // Calls the method by its bound name with an empty value in place of an argument; an empty
  // result means no error.
  EXPECT_EQ(callMethod(click, "Play", {}), "");
  EXPECT_TRUE(click.isPlaying());
  EXPECT_EQ(callMethod(click, "Stop", {}), "");
  EXPECT_FALSE(click.isPlaying());
  // The clip named here differs from the source's own. The start is counted under the given name,
  // which shows that the argument was used.
  EXPECT_EQ(callMethod(click, "PlayOneShot", Value("level_complete")), "");
  EXPECT_EQ(mixer().startCount("level_complete"), 1);
}

}  // namespace
}  // namespace busline
