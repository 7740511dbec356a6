#include "platform/audio/sounds/sound_catalog.h"

#include <functional>
#include <utility>

#include "platform/audio/sounds/music_tracks.h"
#include "platform/audio/sounds/sound_effects.h"

namespace busline::sounds {

namespace {

using Maker = std::function<synth::Samples()>;

std::function<synth::Samples()> songMaker(synth::Song (*song)()) {
  return [song] { return synth::renderSong(song()); };
}

const std::vector<std::pair<std::string, Maker>>& catalog() {
  static const std::vector<std::pair<std::string, Maker>> kClips = {
      {"button_click", buttonClick},
      {"countdown_3", [] { return countdownBeep(3); }},
      {"countdown_2", [] { return countdownBeep(2); }},
      {"countdown_1", [] { return countdownBeep(1); }},
      {"countdown_go", countdownGo},
      {"level_complete", levelComplete},
      {"level_fail", levelFail},
      {"engine_loop", engineLoop},
      {"nitro_loop", nitroLoop},
      {"music_city", songMaker(cityCruiseSong)},
      {"music_sunny", songMaker(sunnyRampsSong)},
      {"music_rain", songMaker(rainyRampsSong)},
      {"music_snow", songMaker(snowRampsSong)},
      {"music_dance", songMaker(danceSong)},
  };
  return kClips;
}

}  // namespace

const std::vector<std::string>& builtInClipNames() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& [name, maker] : catalog()) names.push_back(name);
    return names;
  }();
  return kNames;
}

std::optional<synth::Samples> renderBuiltInClip(std::string_view name) {
  for (const auto& [clipName, maker] : catalog()) {
    if (clipName == name) return maker();
  }
  return std::nullopt;
}

}  // namespace busline::sounds
