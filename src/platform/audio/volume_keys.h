#pragma once
// The player's two volume settings in the progress store: floats 0..1, 1 while
// unset. The audio system reads them every frame (platform/audio/audio.h).

#include <string_view>

namespace busline::audio {

inline constexpr std::string_view kMusicVolumeKey = "MusicVolume";
inline constexpr std::string_view kSoundVolumeKey = "SoundVolume";

}  // namespace busline::audio
