// The game's synthesised sounds: every clip exists, is loud enough but never
// clips, the loops loop, and the music tracks are long and distinct enough.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/sounds/music_tracks.h"
#include "platform/audio/sounds/sound_catalog.h"

namespace busline::sounds {
namespace {

using synth::Samples;

// Rendering the music takes a while: each clip once per test run.
const Samples& clip(const std::string& name) {
  static std::map<std::string, Samples> cache;
  auto found = cache.find(name);
  if (found == cache.end()) found = cache.emplace(name, renderBuiltInClip(name).value()).first;
  return found->second;
}

double seconds(const Samples& samples) { return static_cast<double>(samples.size()) / synth::kSampleRate; }

float peakOf(const Samples& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

const std::vector<std::string> kMusic = {"music_city", "music_sunny", "music_rain", "music_snow", "music_dance"};

TEST(BuiltInClips, CoverEverySoundTheGamePlays) {
  const std::vector<std::string> needed = {"button_click", "countdown_3", "countdown_2",  "countdown_1",
                                           "countdown_go", "level_complete", "level_fail", "engine_loop",
                                           "nitro_loop", "music_dance", "music_city", "music_sunny",
                                           "music_rain", "music_snow", "door_open", "door_close",
                                           "brake_air", "tyre_screech", "crash", "dolphin_call"};
  const auto& names = builtInClipNames();
  for (const std::string& name : needed) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  EXPECT_FALSE(renderBuiltInClip("no_such_clip").has_value());
}

TEST(BuiltInClips, AreAudibleAndNeverClip) {
  for (const std::string& name : builtInClipNames()) {
    const Samples& samples = clip(name);
    ASSERT_FALSE(samples.empty()) << name;
    const float peak = peakOf(samples);
    EXPECT_GT(peak, 0.3f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    for (float s : samples) ASSERT_TRUE(std::isfinite(s)) << name;
  }
}

TEST(BuiltInClips, OneShotsStartAndEndInSilence) {
  for (const char* name : {"button_click", "countdown_3", "countdown_go", "level_complete", "level_fail", "door_open",
                           "door_close", "brake_air", "crash", "dolphin_call"}) {
    const Samples& samples = clip(name);
    EXPECT_LT(std::abs(samples.front()), 0.01f) << name;
    EXPECT_LT(std::abs(samples.back()), 0.01f) << name;
  }
}

TEST(BuiltInClips, CountdownGoStandsOutFromTheBeeps) {
  EXPECT_GT(seconds(clip("countdown_go")), 2.0 * seconds(clip("countdown_1")));
  EXPECT_NE(clip("countdown_3"), clip("countdown_1"));
}

// A loop point is seamless when the jump from the last sample to the first
// is no bigger than the clip's own biggest step between neighbours.
TEST(BuiltInClips, VehicleLoopsHaveNoSeam) {
  for (const char* name : {"engine_loop", "nitro_loop", "tyre_screech"}) {
    const Samples& samples = clip(name);
    float biggestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) biggestStep = std::max(biggestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), biggestStep) << name;
  }
}

TEST(MusicTracks, LastTenToTwentySecondsOfWholeBars) {
  const struct {
    const char* clip;
    synth::Song (*song)();
  } tracks[] = {{"music_city", cityCruiseSong}, {"music_sunny", sunnyRampsSong}, {"music_rain", rainyRampsSong},
                {"music_snow", snowRampsSong},  {"music_dance", danceSong}};
  for (const auto& track : tracks) {
    const double length = seconds(clip(track.clip));
    EXPECT_GE(length, 10.0) << track.clip;
    EXPECT_LE(length, 20.0) << track.clip;
    EXPECT_NEAR(length, synth::songSeconds(track.song()), 1.0 / synth::kSampleRate) << track.clip;
  }
}

// Notes may ring past the end (their tails fold onto the start), but each
// must begin inside the loop, or a part's pattern is longer than the song.
TEST(MusicTracks, StartEveryNoteInsideTheLoop) {
  for (synth::Song (*song)() : {cityCruiseSong, sunnyRampsSong, rainyRampsSong, snowRampsSong, danceSong}) {
    const synth::Song s = song();
    for (const synth::Part& part : s.parts) {
      ASSERT_FALSE(part.notes.empty()) << s.title;
      for (const synth::NoteEvent& note : part.notes) {
        ASSERT_GE(note.beat, 0.0) << s.title;
        ASSERT_LT(note.beat, synth::songBeats(s)) << s.title;
      }
    }
  }
}

// Different songs, not one song under several names: the normalised
// correlation of any two tracks over their common length stays low.
TEST(MusicTracks, AreDistinct) {
  for (std::size_t a = 0; a < kMusic.size(); ++a) {
    for (std::size_t b = a + 1; b < kMusic.size(); ++b) {
      const Samples& x = clip(kMusic[a]);
      const Samples& y = clip(kMusic[b]);
      const std::size_t n = std::min(x.size(), y.size());
      double xy = 0.0, xx = 0.0, yy = 0.0;
      for (std::size_t i = 0; i < n; ++i) {
        const auto xi = static_cast<double>(x[i]);
        const auto yi = static_cast<double>(y[i]);
        xy += xi * yi;
        xx += xi * xi;
        yy += yi * yi;
      }
      EXPECT_LT(std::abs(xy) / std::sqrt(xx * yy), 0.3) << kMusic[a] << " vs " << kMusic[b];
    }
  }
}

// Headless runs time clips without rendering them; the times must agree.
TEST(BuiltInClips, AreTimedWithoutRenderingAsLongAsTheyPlay) {
  for (const std::string& name : builtInClipNames()) {
    EXPECT_NEAR(builtInClipSeconds(name).value(), seconds(clip(name)), 1.0 / synth::kSampleRate) << name;
  }
  EXPECT_FALSE(builtInClipSeconds("no_such_clip").has_value());
}

TEST(BuiltInClips, AreTheSameOnEveryRender) {
  EXPECT_EQ(renderBuiltInClip("nitro_loop").value(), clip("nitro_loop"));
  EXPECT_EQ(renderBuiltInClip("music_snow").value(), clip("music_snow"));
}

}  // namespace
}  // namespace busline::sounds
