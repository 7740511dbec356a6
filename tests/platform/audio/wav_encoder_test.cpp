/*
 * Checks the encoder's output byte by byte, first the 44-byte header and then the 16-bit samples
 * behind it. Both tests read numbers through two helpers that put them together from single bytes,
 * lowest first, so the results don't depend on the host's byte order.
 */
#include "platform/audio/wav_encoder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace busline {
namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // The top byte is cast before its shift because bytes promote to int, where a value of 128 or
  // more would run into the sign bit.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int16_t read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}

TEST(WavEncoder, WritesAMono16BitPcmHeader) {
  const auto wav = encodeWav(synth::Samples(10, 0.0f), 44100);
  ASSERT_EQ(wav.size(), 44u + 20u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own first 8 bytes: 64 - 8 = 56.
  EXPECT_EQ(read32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(read16(wav, 20), 1);        // PCM
  EXPECT_EQ(read16(wav, 22), 1);        // mono
  EXPECT_EQ(read32(wav, 24), 44100u);   // sample rate
  EXPECT_EQ(read32(wav, 28), 88200u);   // bytes per second
  EXPECT_EQ(read16(wav, 34), 16);       // bits per sample
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(read32(wav, 40), 20u);
}

TEST(WavEncoder, ScalesAndClampsSamples) {
  const auto wav = encodeWav({0.0f, 1.0f, -1.0f, 0.5f, 3.0f, -3.0f});
  // Both signs scale by 32767, so -1 gives -32767 and not -32768. Half gives 16383.5, rounded up
  // to 16384, and ±3 is held to full scale.
  const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(read16(wav, 44 + 2 * i), expected[i]) << i;
}

}  // namespace
}  // namespace busline
