// The mixer's bookkeeping over the null device (what headless runs use), and
// what it tells a device, seen through a recording device.

#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "platform/audio/null_audio_device.h"
#include "platform/audio/sounds/sound_catalog.h"

namespace busline {
namespace {

class NullMixerTest : public ::testing::Test {
 protected:
  // The mixer owns its device. The samples are a constant 0.1 because only their number matters
  // here: it fixes the length at half a second.
  NullMixerTest() : mixer(std::make_unique<NullAudioDevice>()) {
    mixer.clips().add("half_second", synth::Samples(synth::secondsToSamples(0.5), 0.1f));
  }
  AudioMixer mixer;
};

TEST_F(NullMixerTest, AOneShotPlaysForItsLengthThenEnds) {
  const VoiceId voice = mixer.play("half_second", {});
  ASSERT_TRUE(voice.valid());
  mixer.update(0.3);
  EXPECT_TRUE(mixer.isPlaying(voice));
  // 0.6 s in all, past the clip's 0.5 s. The voice ends during update(), without a call to stop().
  mixer.update(0.3);
  EXPECT_FALSE(mixer.isPlaying(voice));
  EXPECT_EQ(mixer.playingCount(), 0);
  // Counts starts, so it stays at 1 after the voice has ended.
  EXPECT_EQ(mixer.startCount("half_second"), 1);
}

TEST_F(NullMixerTest, PitchChangesHowLongAOneShotLasts) {
  // The settings are volume, pitch and loop in that order. Pitch divides the playing time: the 0.5
  // s clip lasts 0.25 s at pitch 2 and 1 s at pitch 0.5.
  const VoiceId fast = mixer.play("half_second", {1.0f, 2.0f, false});
  const VoiceId slow = mixer.play("half_second", {1.0f, 0.5f, false});
  mixer.update(0.3);  // 0.6 s of clip at double speed: done
  EXPECT_FALSE(mixer.isPlaying(fast));
  mixer.update(0.6);  // 0.45 s of clip at half speed: still going
  EXPECT_TRUE(mixer.isPlaying(slow));
}

TEST_F(NullMixerTest, ALoopPlaysUntilStopped) {
  const VoiceId loop = mixer.play("half_second", {0.5f, 1.0f, true});
  // Five seconds, ten times the clip's length, in steps much shorter than the clip.
  for (int frame = 0; frame < 100; ++frame) mixer.update(0.05);
  ASSERT_TRUE(mixer.isPlaying(loop));
  const auto voices = mixer.playingVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].clip, "half_second");
  EXPECT_TRUE(voices[0].settings.loop);
  EXPECT_FLOAT_EQ(voices[0].settings.volume, 0.5f);
  mixer.stop(loop);
  EXPECT_FALSE(mixer.isPlaying(loop));
}

TEST_F(NullMixerTest, AStaleIdDoesNotReachTheNextVoiceOnItsSlot) {
  const VoiceId first = mixer.play("half_second", {});
  mixer.stop(first);
  const VoiceId second = mixer.play("half_second", {});
  // The test proves something only if the slot is really reused, hence the assertion. The ids must
  // differ in more than the slot, or the second stop would end the new voice.
  ASSERT_EQ(second.slot, first.slot);
  mixer.stop(first);  // stale: must not stop the second voice
  EXPECT_TRUE(mixer.isPlaying(second));
  EXPECT_FALSE(mixer.isPlaying(first));
}

TEST_F(NullMixerTest, UnknownClipsAndFullVoicesAreRefusedQuietly) {
  EXPECT_FALSE(mixer.play("no_such_clip", {}).valid());
  // A refused clip is not counted as a start.
  EXPECT_EQ(mixer.startCount("no_such_clip"), 0);
  for (int i = 0; i < AudioDevice::kVoiceSlots; ++i) ASSERT_TRUE(mixer.play("half_second", {}).valid());
  // With all slots taken, a new sound is turned away with an invalid id, and the count below shows
  // that no playing voice was dropped for it.
  EXPECT_FALSE(mixer.play("half_second", {}).valid());
  EXPECT_EQ(mixer.playingCount(), AudioDevice::kVoiceSlots);
  mixer.stopAll();
  EXPECT_EQ(mixer.playingCount(), 0);
}

TEST_F(NullMixerTest, BuiltInClipsPlayByNameForTheirLength) {
  const VoiceId click = mixer.play("button_click", {});
  ASSERT_TRUE(click.valid());
  mixer.update(0.1);  // the click is 30 ms long
  EXPECT_FALSE(mixer.isPlaying(click));

  // 8 bars of 4 beats are 32 beats, and 32 × 60 / 128 gives 15 s. The two updates below land at
  // 14.9 s and 15.1 s, on either side of the end.
  const VoiceId music = mixer.play("music_dance", {});  // 8 bars at 128 bpm: 15 s
  mixer.update(14.9);
  EXPECT_TRUE(mixer.isPlaying(music));
  mixer.update(0.2);
  EXPECT_FALSE(mixer.isPlaying(music));
}

TEST_F(NullMixerTest, TimesBuiltInClipsWithoutRenderingThem) {
  const ClipHandle music = mixer.clips().find("music_city");
  ASSERT_NE(music, nullptr);
  // An empty sample buffer shows that the clip was not rendered; its length must come from
  // elsewhere.
  EXPECT_TRUE(music->samples.empty());
  EXPECT_NEAR(music->seconds(), 19.2, 1e-4);
  // The short sounds are measured when first timed, to the sample of the rendered clip.
  for (const char* name : {"level_complete", "level_fail", "countdown_go", "button_click"}) {
    const ClipHandle timed = mixer.clips().find(name);
    ASSERT_NE(timed, nullptr) << name;
    const std::optional<synth::Samples> rendered = sounds::renderBuiltInClip(name);
    ASSERT_TRUE(rendered) << name;
    // The expected length is the rendered sample count over the sample rate. An estimate that was
    // off by even one sample would fail, since only rounding error is allowed.
    EXPECT_DOUBLE_EQ(timed->seconds(), static_cast<double>(rendered->size()) / synth::kSampleRate) << name;
  }
  EXPECT_EQ(mixer.clips().find("no_such_sound"), nullptr);
}

// Each engine has a library of its own; the built-in clips are synthesised
// (or timed) once per process and shared, so the next load makes none again.
TEST(ClipLibraryBuiltIns, AreMadeOncePerProcess) {
  for (const bool withSamples : {true, false}) {
    ClipLibrary first(withSamples);
    ClipLibrary next(withSamples);
    for (const char* name : {"city_ambience", "engine_loop", "button_click"}) {
      const ClipHandle clip = first.find(name);
      ASSERT_NE(clip, nullptr) << name;
      EXPECT_EQ(next.find(name), clip) << name << (withSamples ? " rendered" : " timed") << " twice";
      EXPECT_EQ(clip->samples.empty(), !withSamples) << name;
    }
  }
}

// Records what the mixer asks of its device.
class RecordingDevice final : public AudioDevice {
 public:
  // Lives outside the device because the mixer takes ownership of the device and the tests still
  // need to read the lists. Declare the log before the mixer, so that it outlives the reference
  // the device holds.
  struct Log {
    std::vector<float> gains;
    std::vector<float> pitches;
  };
  explicit RecordingDevice(Log& log) : log_(log) {}
  std::string_view name() const override { return "recording"; }
  bool isNull() const override { return true; }
  // Start and the setters append to the same lists, so each list shows in order what the mixer
  // sent. Returning true makes the mixer treat the voice as playing.
  bool start(int, const ClipHandle&, const VoiceSettings& settings) override {
    log_.gains.push_back(settings.gain);
    log_.pitches.push_back(settings.pitch);
    return true;
  }
  void stop(int) override {}
  void setGain(int, float gain) override { log_.gains.push_back(gain); }
  void setPitch(int, float pitch) override { log_.pitches.push_back(pitch); }
  // Voices never end by themselves here, so the number of gains sent depends only on the calls a
  // test makes.
  bool finished(int) const override { return false; }
  void advance(double) override {}

 private:
  Log& log_;
};

TEST(AudioMixerGain, IsTheVoiceVolumeTimesTheGlobalVolume) {
  RecordingDevice::Log log;
  AudioMixer mixer(std::make_unique<RecordingDevice>(log));
  mixer.clips().add("tone", synth::Samples(100, 0.1f));
  mixer.setMasterVolume(0.5f);
  const VoiceId voice = mixer.play("tone", {0.8f, 1.0f, true});
  mixer.setMasterVolume(0.0f);  // the pause mutes what is playing
  mixer.setMasterVolume(2.0f);  // clamped to 1
  mixer.setVolume(voice, 0.25f);
  // Start sends 0.8 × 0.5 = 0.4, the mute 0, and the volume clamped to 1 gives 0.8. The new voice
  // volume then sends 0.25 × 1. Each change goes to the device at once, without an update().
  EXPECT_EQ(log.gains, (std::vector<float>{0.4f, 0.0f, 0.8f, 0.25f}));
  EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f);
}

// Music is the clips named "music_..."; its volume and the other sounds' are
// set apart, and the global volume still mutes both.
TEST(AudioMixerGain, MusicAndOtherSoundsHaveAVolumeEachUnderTheGlobalVolume) {
  RecordingDevice::Log log;
  AudioMixer mixer(std::make_unique<RecordingDevice>(log));
  mixer.clips().add("music_test", synth::Samples(100, 0.1f));
  mixer.clips().add("tone", synth::Samples(100, 0.1f));
  // Set before anything plays, so it sends nothing yet but is applied when the music starts.
  mixer.setKindVolume(SoundKind::Music, 0.5f);
  mixer.play("music_test", {0.8f, 1.0f, true});
  mixer.play("tone", {0.8f, 1.0f, true});
  mixer.setKindVolume(SoundKind::Effect, 0.25f);
  mixer.setMasterVolume(0.0f);
  mixer.setKindVolume(SoundKind::Music, -1.0f);  // clamped to 0
  // The starts send 0.8 × 0.5 = 0.4 and 0.8 × 1 = 0.8. After that each volume change sends the
  // gain of both voices again, music first: 0.4 and 0.2, then two pairs of zeros. A mixer that
  // skipped unchanged gains would make this list shorter.
  EXPECT_EQ(log.gains, (std::vector<float>{0.4f, 0.8f, 0.4f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f}));
  mixer.setMasterVolume(1.0f);
  const std::vector<VoiceInfo> voices = mixer.playingVoices();
  ASSERT_EQ(voices.size(), 2u);
  // With the global volume back at 1 the tone returns to 0.8 × 0.25 = 0.2, while the music stays
  // silent through its own volume of 0.
  for (const VoiceInfo& voice : voices) EXPECT_FLOAT_EQ(voice.gain, voice.clip == "tone" ? 0.2f : 0.0f) << voice.clip;
}

TEST(AudioMixerPitch, IsClampedToAUsableRange) {
  RecordingDevice::Log log;
  AudioMixer mixer(std::make_unique<RecordingDevice>(log));
  mixer.clips().add("tone", synth::Samples(100, 0.1f));
  // A pitch of 0 would never advance the clip, so it is raised to the minimum already at the start
  // and not only in setPitch().
  const VoiceId voice = mixer.play("tone", {1.0f, 0.0f, true});
  mixer.setPitch(voice, 1.7f);
  mixer.setPitch(voice, 100.0f);
  EXPECT_EQ(log.pitches, (std::vector<float>{AudioMixer::kMinPitch, 1.7f, AudioMixer::kMaxPitch}));
}

TEST(AudioMixerOpen, HeadlessUsesTheNullDevice) {
  const auto mixer = AudioMixer::open(AudioMixer::Output::Null);
  EXPECT_TRUE(mixer->isNull());
  EXPECT_EQ(mixer->deviceName(), "null");
}

}  // namespace
}  // namespace busline
