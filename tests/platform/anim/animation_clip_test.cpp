#include "platform/anim/animation_clip.h"

#include <gtest/gtest.h>

namespace busline {
namespace {

AnimationTrack track(TrackProperty property, std::vector<Keyframe> keys) {
  AnimationTrack t;
  t.property = property;
  t.keys = std::move(keys);
  return t;
}

TEST(AnimationTrack, InterpolatesLinearlyAndHoldsTheEnds) {
  // The keys are unevenly spaced, so the blend must use each pair's own span. At 2.5 s the
  // fraction is (2.5 - 1) / (3 - 1) = 0.75, which gives x = 7.5 and z = -3.
  const AnimationTrack move = track(TrackProperty::Position, {{1.0f, {0, 0, 0}}, {3.0f, {10, 0, -4}}, {4.0f, {10, 2, -4}}});
  const struct {
    float time;
    Vec3 expected;
  } cases[] = {
      {0.0f, {0, 0, 0}},   // before the first key: its value
      {1.0f, {0, 0, 0}},   {2.0f, {5, 0, -2}},  {2.5f, {7.5f, 0, -3}},
      {3.0f, {10, 0, -4}}, {3.5f, {10, 1, -4}}, {9.0f, {10, 2, -4}},  // after the last: its value
  };
  for (const auto& c : cases) {
    const Vec3 got = move.sample(c.time);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.time;
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.time;
    EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << c.time;
  }
}

TEST(AnimationTrack, ActiveFlagsStepInsteadOfBlending) {
  const AnimationTrack show = track(TrackProperty::Active, {{0.0f, Vec3(0)}, {1.0f, Vec3(1)}, {2.0f, Vec3(0)}});
  // Just before a key the old flag still holds, and exactly on the key the new one counts.
  EXPECT_EQ(show.sample(0.99f).x, 0.0f);
  EXPECT_EQ(show.sample(1.0f).x, 1.0f);
  EXPECT_EQ(show.sample(1.5f).x, 1.0f);
  EXPECT_EQ(show.sample(2.5f).x, 0.0f);
}

TEST(AnimationTrack, RotationsBlendEachAngleSoAFullTurnTurns) {
  const AnimationTrack spin = track(TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}});
  // Both keys describe the same orientation, so blending orientations would not move at all.
  // Blending the angle passes through 180 halfway.
  EXPECT_FLOAT_EQ(spin.sample(0.5f).y, 180.0f);
}

// Rotation keys are kept as turns once read; what they give must be what
// blending the Euler angles gives, one angle changing or several, a full turn
// included.
TEST(AnimationTrack, RotationsSampledAsTurnsMatchTheBlendedAngles) {
  const std::vector<Keyframe> tracks[] = {
      {{0.0f, {28, 0, 0}}, {0.3f, {-28, 0, 0}}, {0.6f, {28, 0, 0}}},  // a leg's swing
      {{0.0f, {25, 0, 30}}, {1.0f, {-25, 0, 30}}},                   // about x after a turn about z
      {{0.0f, {10, -15, 20}}, {1.0f, {10, 15, 20}}},                  // about y after x and z
      {{0.0f, {0, 0, 150}}, {0.5f, {0, 0, 30}}},                     // about z
      {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}},                      // a full turn
      {{0.0f, {10, 20, 30}}, {1.0f, {-40, 90, 5}}},                  // every angle at once
      {{0.5f, {5, 6, 7}}},                                            // one key
  };
  for (std::size_t t = 0; t < std::size(tracks); ++t) {
    AnimationTrack turning = track(TrackProperty::Rotation, tracks[t]);
    turning.prepareRotations();
    for (float time = -0.25f; time <= 1.25f; time += 0.05f) {
      const Quat expected = quatFromEuler(turning.sample(time));
      const Quat got = turning.sampleRotation(time);
      EXPECT_GT(std::abs(glm::dot(expected, got)), 1.0f - 1e-6f) << "track " << t << " at " << time << " s";
    }
  }
}

TEST(AnimationClip, LoopsWrapAndOneShotsHoldTheirEnd) {
  AnimationClip clip;
  clip.length = 2.0f;
  clip.loop = true;
  EXPECT_FLOAT_EQ(clip.clipTime(2.5f), 0.5f);
  // Two full lengths wrap to the start, not to the end at 2.
  EXPECT_FLOAT_EQ(clip.clipTime(4.0f), 0.0f);
  clip.loop = false;
  EXPECT_FLOAT_EQ(clip.clipTime(2.5f), 2.0f);
  // A one-shot is clamped at both ends, so a negative time gives the start.
  EXPECT_FLOAT_EQ(clip.clipTime(-1.0f), 0.0f);
}

}  // namespace
}  // namespace busline
