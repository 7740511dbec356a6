/*
 * Steps particle systems by hand at sixty updates a second and checks where the particles go, how
 * many are alive and what sprites they give. Each test builds its own systems from preset
 * settings. The emitter's placement is handed in with every update, which both emits particles and
 * moves them on.
 */
#include <gtest/gtest.h>

#include "platform/render/particles.h"

namespace busline::render {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One second takes about 60 steps; adding up floats can shift that by one. The default matrix puts
// the emitter at the origin, so a particle's y is also its height above the emitter.
void run(ParticleSystem& p, float seconds, const glm::mat4& at = glm::mat4(1.0f)) {
  for (float t = 0.0f; t < seconds; t += kFrame) p.update(kFrame, at);
}

TEST(ParticlePresets, WeatherFallsSmokeRisesSparksFlyAndGlow) {
  struct Case {
    ParticlePreset preset;
    float meanHeightSign;  // where the particles are after a second, relative to the emitter
    bool additive;
  };
  const Case cases[] = {{ParticlePreset::Rain, -1.0f, false},
                        {ParticlePreset::Snow, -1.0f, false},
                        {ParticlePreset::Smoke, 1.0f, false},
                        {ParticlePreset::Sparks, 1.0f, true}};
  for (const Case& c : cases) {
    ParticleSystem p(presetSettings(c.preset));
    run(p, 1.0f);
    ASSERT_FALSE(p.particles().empty()) << static_cast<int>(c.preset);
    // The plain sum will do, as only its sign counts: rain summing to -12 times its sign of -1
    // gives 12, which passes.
    float height = 0.0f;
    for (const Particle& q : p.particles()) height += q.position.y;
    EXPECT_GT(height * c.meanHeightSign, 0.0f) << static_cast<int>(c.preset);
    EXPECT_EQ(p.settings().additive, c.additive) << static_cast<int>(c.preset);
  }
}

TEST(ParticleBurst, ThrowsEverythingAtOnceThenDiesOut) {
  ParticleSystem p(presetSettings(ParticlePreset::Burst));
  p.update(kFrame, glm::mat4(1.0f));
  EXPECT_EQ(static_cast<int>(p.particles().size()), p.settings().burstCount);
  // Emission ends with the burst itself, while the thrown particles live on until their time runs
  // out.
  EXPECT_FALSE(p.emitting());
  run(p, 3.0f);
  EXPECT_TRUE(p.particles().empty());
}

TEST(ParticleBurst, RestartBurstsAgain) {
  ParticleSystem p(presetSettings(ParticlePreset::Burst));
  run(p, 3.0f);
  // Restarting clears the list and arms the burst, but the particles appear only with the next
  // update.
  p.restart();
  EXPECT_TRUE(p.particles().empty());
  p.update(kFrame, glm::mat4(1.0f));
  EXPECT_EQ(static_cast<int>(p.particles().size()), p.settings().burstCount);
}

TEST(ParticleSystem, NeverHoldsMoreThanItsLimit) {
  ParticleSettings s = presetSettings(ParticlePreset::Rain);
  // Low enough for a second of rain to fill it, so the exact count below shows the limit is both
  // reached and kept.
  s.maxParticles = 50;
  ParticleSystem p(s);
  run(p, 1.0f);
  EXPECT_EQ(p.particles().size(), 50u);
}

TEST(ParticleSystem, SameSeedSameParticles) {
  // Both get seed 7 and the same steps, which is why positions can be compared exactly and not
  // within a tolerance.
  ParticleSystem a(presetSettings(ParticlePreset::Smoke), 7), b(presetSettings(ParticlePreset::Smoke), 7);
  run(a, 1.0f);
  run(b, 1.0f);
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (std::size_t i = 0; i < a.particles().size(); ++i) EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
}

TEST(ParticleSystem, EmitsFromTheEmitterAndStreaksRainAlongItsFall) {
  ParticleSystem p(presetSettings(ParticlePreset::Rain));
  glm::mat4 at(1.0f);
  // glm stores matrices by column, so the fourth column is the translation.
  at[3] = glm::vec4(100.0f, 20.0f, -50.0f, 1.0f);
  p.update(kFrame, at);
  p.update(kFrame, at);
  ASSERT_FALSE(p.particles().empty());
  for (const Particle& q : p.particles()) {
    // The sideways bound leaves room for the spread around the emitter, plus 0.01 for rounding.
    // Two frames last just 1/30 s, so the drops are still near its height.
    EXPECT_NEAR(q.position.x, 100.0f, 15.01f);
    EXPECT_NEAR(q.position.y, 20.0f, 1.0f);
  }
  std::vector<SpriteInstance> sprites;
  p.appendSprites(sprites);
  ASSERT_EQ(sprites.size(), p.particles().size());
  EXPECT_LT(sprites.front().stretch.y, -0.99f);  // pointing down
  EXPECT_GT(sprites.front().stretch.w, 0.0f);
}

TEST(ParticlePresetNames, KnownAndUnknown) {
  ParticlePreset preset{};
  EXPECT_TRUE(particlePresetFromName("snow", &preset));
  EXPECT_EQ(preset, ParticlePreset::Snow);
  EXPECT_FALSE(particlePresetFromName("fireworks", &preset));
}

}  // namespace
}  // namespace busline::render
