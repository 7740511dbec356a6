#pragma once
// 16-bit PCM WAV files in memory: how synthesised clips reach SDL_mixer,
// and how the export tool writes them out for listening.

#include <cstdint>
#include <vector>

#include "platform/audio/synth/signal.h"

namespace busline {

std::vector<std::uint8_t> encodeWav(const synth::Samples& samples, int sampleRate = synth::kSampleRate);

}  // namespace busline
