/*
 * Writes a 44-byte header and then the samples as 16-bit mono into one byte vector. The helpers
 * append the low byte first, as WAV requires, so the order of the calls is the file layout.
 */
#include "platform/audio/wav_encoder.h"

#include <algorithm>
#include <cmath>

namespace busline {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const synth::Samples& samples, int sampleRate) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The size leaves out the tag and this field itself: 44 - 8 = 36 bytes of header, plus the data.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample);
  put16(out, kChannels * kBytesPerSample);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : samples) {
    // Clamping comes before the conversion because a louder sample would not fit in 16 bits and
    // would wrap to the opposite sign. Full scale is 32767 either way, so -1 gives -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    put16(out, static_cast<std::uint16_t>(value));
  }
  return out;
}

}  // namespace busline
