/*
 * Maps each built-in clip name to the function that synthesises it, in one table that all lookups
 * share. Listing names, rendering a clip and asking its length each read that table, so a new row
 * reaches all three. Nothing rendered is kept here: every render request synthesises the clip
 * again, and an unknown name gives an empty optional.
 */
#include "platform/audio/sounds/sound_catalog.h"

#include <functional>
#include <utility>

#include "platform/audio/sounds/bus_sounds.h"
#include "platform/audio/sounds/music_tracks.h"
#include "platform/audio/sounds/sound_effects.h"

namespace busline::sounds {

namespace {

using Maker = std::function<synth::Samples()>;
using SongFn = synth::Song (*)();

struct Entry {
  std::string name;
  Maker make;
  SongFn song = nullptr;  // set for music: its length is known without rendering
  double (*seconds)() = nullptr;  // set for a long sound whose length is known without rendering
};

// Keeps `fn` twice: inside the maker, which composes and renders on demand, and as `song`, so the
// length can be worked out from the notes alone.
Entry song(std::string name, SongFn fn) {
  return {std::move(name), [fn] { return synth::renderSong(fn()); }, fn};
}

// Built on the first call and never changed afterwards, so pointers into it stay good.
const std::vector<Entry>& catalog() {
  static const std::vector<Entry> kClips = {
      {"button_click", buttonClick},
      {"countdown_3", [] { return countdownBeep(3); }},
      {"countdown_2", [] { return countdownBeep(2); }},
      {"countdown_1", [] { return countdownBeep(1); }},
      {"countdown_go", countdownGo},
      {"level_complete", levelComplete},
      {"level_fail", levelFail},
      {"engine_loop", engineLoop},
      {"horn_loop", hornLoop},
      {"city_ambience", cityAmbience, nullptr, cityAmbienceSeconds},
      {"nitro_loop", nitroLoop},
      {"door_open", doorOpen},
      {"door_close", doorClose},
      {"brake_air", brakeAir},
      {"tyre_screech", tyreScreech},
      {"crash", crash},
      {"dolphin_call", dolphinCall},
      song("music_city", cityCruiseSong),
      song("music_sunny", sunnyRampsSong),
      song("music_rain", rainyRampsSong),
      song("music_snow", snowRampsSong),
      song("music_dance", danceSong),
  };
  return kClips;
}

// Exact, case-sensitive match in table order; with a duplicated name the first row would win.
const Entry* findEntry(std::string_view name) {
  for (const Entry& entry : catalog()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

const std::vector<std::string>& builtInClipNames() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const Entry& entry : catalog()) names.push_back(entry.name);
    return names;
  }();
  return kNames;
}

std::optional<synth::Samples> renderBuiltInClip(std::string_view name) {
  const Entry* entry = findEntry(name);
  if (!entry) return std::nullopt;
  return entry->make();
}

std::optional<double> builtInClipSeconds(std::string_view name) {
  const Entry* entry = findEntry(name);
  if (!entry) return std::nullopt;
  // A long sound without `seconds` or `song` would be rendered in full below just to be measured.
  if (entry->seconds) return entry->seconds();
  // The short sounds render in well under a millisecond: measure them.
  if (!entry->song) return static_cast<double>(entry->make().size()) / synth::kSampleRate;
  // Goes through whole samples, so the result is a sample count over the rate, as for a measured
  // clip.
  return synth::secondsToSamples(synth::songSeconds(entry->song())) / static_cast<double>(synth::kSampleRate);
}

}  // namespace busline::sounds
