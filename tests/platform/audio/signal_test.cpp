#include "platform/audio/synth/signal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace busline::synth {
namespace {

TEST(MixInto, FoldsTheOverhangOntoTheStartOnlyWhenWrapping) {
  Samples loop(4, 0.0f);
  mixInto(loop, Samples{1.0f, 2.0f, 3.0f}, 2, 0.5f, true);
  EXPECT_EQ(loop, (Samples{1.5f, 0.0f, 0.5f, 1.0f}));

  Samples oneShot(4, 0.0f);
  mixInto(oneShot, Samples{1.0f, 2.0f, 3.0f}, 2, 1.0f, false);
  EXPECT_EQ(oneShot, (Samples{0.0f, 0.0f, 1.0f, 2.0f}));
}

TEST(LoopedEcho, EchoesTheLoopsEndAtItsStart) {
  // 0.3 s does not divide the 1 s loop, so the echoes that circle round land
  // elsewhere and, ten repeats later, are too faint to matter here.
  Samples loop(secondsToSamples(1.0), 0.0f);
  const std::size_t click = loop.size() - 100;
  loop[click] = 1.0f;
  loopedEcho(loop, 0.3, 0.5f, 1.0f);
  const std::size_t delay = secondsToSamples(0.3);
  const std::size_t echo = click + delay - loop.size();
  EXPECT_NEAR(loop[echo], 0.5f, 2e-3f);
  EXPECT_NEAR(loop[echo + delay], 0.25f, 2e-3f);  // and again, fainter
  EXPECT_NEAR(loop[click], 1.0f, 2e-3f);          // the dry click stays
  EXPECT_NEAR(loop[echo + delay / 2], 0.0f, 1e-6f);
}

TEST(MasterLevel, BringsTheLoudestSampleToThePeak) {
  Samples loud{0.1f, -3.0f, 2.0f, 0.0f};
  masterLevel(loud, 0.8f);
  float peak = 0.0f;
  for (float s : loud) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(peak, 0.8f, 1e-5f);
  EXPECT_LT(loud[1], 0.0f);      // polarity kept
  EXPECT_GT(loud[2], loud[0]);   // order kept
}

TEST(CrossfadeLoop, ShortensByTheFadeAndJoinsTheEndToTheStart) {
  // A rising ramp has a big jump at its loop point; after the crossfade the
  // last sample must lead smoothly into the first.
  Samples ramp(1000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
  const std::size_t fade = secondsToSamples(0.002);
  crossfadeLoop(ramp, 0.002);
  ASSERT_EQ(ramp.size(), 1000u - fade);
  EXPECT_NEAR(ramp.front(), ramp.back() + 0.001f, 0.002f);
}

TEST(Noise, IsRepeatableAndCentred) {
  Noise a(42), b(42);
  double sum = 0.0;
  for (int i = 0; i < 10000; ++i) {
    const float value = a.next();
    ASSERT_EQ(value, b.next());
    ASSERT_GE(value, -1.0f);
    ASSERT_LE(value, 1.0f);
    sum += static_cast<double>(value);
  }
  EXPECT_NEAR(sum / 10000.0, 0.0, 0.05);
}

}  // namespace
}  // namespace busline::synth
