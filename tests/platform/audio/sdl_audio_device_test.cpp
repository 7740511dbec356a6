// The SDL2_mixer device, heard through SDL's "disk" driver, which writes the
// mix to a file instead of a sound card.

#include "platform/audio/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/audio_mixer.h"

namespace busline {
namespace {

std::vector<std::int16_t> readLeftChannel(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> left;
  std::int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
  return left;
}

// Plays until the mixer ends the voice; real time, but the disk driver runs
// far faster than a sound card, so this takes milliseconds.
void playOut(AudioMixer& mixer, VoiceId voice) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (mixer.isPlaying(voice) && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    mixer.update(0.001);
  }
}

TEST(SdlAudioDevice, PlaysAClipAtItsPitchAndEndsTheVoice) {
  const auto output = std::filesystem::temp_directory_path() / ("busline_audio_disk_test-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms between buffers: about 20 times real time
  {
    std::string whyNot;
    auto device = SdlAudioDevice::open(whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    EXPECT_EQ(device->name(), "disk");
    AudioMixer mixer(std::move(device));
    synth::Samples tone(synth::secondsToSamples(0.4));
    for (std::size_t i = 0; i < tone.size(); ++i) {
      tone[i] = 0.5f * std::sin(synth::kTwoPi * 441.0f * static_cast<float>(i) / synth::kSampleRate);
    }
    mixer.clips().add("tone", tone);
    const VoiceId voice = mixer.play("tone", {1.0f, 2.0f, false});
    ASSERT_TRUE(voice.valid());
    playOut(mixer, voice);
    EXPECT_FALSE(mixer.isPlaying(voice));
  }
  unsetenv("SDL_AUDIODRIVER");

  const std::vector<std::int16_t> left = readLeftChannel(output);
  std::filesystem::remove(output);
  std::size_t first = left.size(), last = 0, rises = 0;
  for (std::size_t i = 1; i < left.size(); ++i) {
    if (std::abs(left[i]) > 200) {
      first = std::min(first, i);
      last = i;
    }
    if (left[i - 1] < 0 && left[i] >= 0) ++rises;
  }
  ASSERT_LT(first, last) << "nothing was heard";
  // At pitch 2 the 0.4 s tone lasts 0.2 s and sounds at 882 Hz.
  const double heardSeconds = static_cast<double>(last - first) / 44100.0;
  EXPECT_NEAR(heardSeconds, 0.2, 0.01);
  EXPECT_NEAR(static_cast<double>(rises) / heardSeconds, 882.0, 882.0 * 0.05);
}

TEST(SdlAudioDevice, FallsBackToTheDummyDriverWhenTheDeviceFails) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::string whyNot;
  auto device = SdlAudioDevice::open(whyNot);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(device, nullptr) << whyNot;
  EXPECT_EQ(device->name(), "dummy");
}

}  // namespace
}  // namespace busline
