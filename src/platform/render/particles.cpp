/*
 * Simulates particles on the CPU and turns them into sprite instances. A name selects a preset,
 * the preset fills a ParticleSettings, and a ParticleSystem runs on it. Each update moves and ages
 * the living particles, drops the expired ones and then emits new ones; appendSprites reads the
 * result without changing it. Randomness comes from one generator state that restart rewinds to
 * the seed.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace busline::render {

// Leaves *preset untouched for an unknown name, so a caller can load it with a fallback first, as
// ParticleEmitter::settings does with smoke.
bool particlePresetFromName(std::string_view name, ParticlePreset* preset) {
  static constexpr std::array<std::pair<std::string_view, ParticlePreset>, 5> kNames{{
      {"rain", ParticlePreset::Rain}, {"snow", ParticlePreset::Snow}, {"smoke", ParticlePreset::Smoke},
      {"sparks", ParticlePreset::Sparks}, {"burst", ParticlePreset::Burst}}};
  for (const auto& [n, p] : kNames)
    if (n == name) {
      *preset = p;
      return true;
    }
  return false;
}

// A field that a case does not set keeps its default from ParticleSettings: smoke, for example,
// goes on looping and has no burst.
ParticleSettings presetSettings(ParticlePreset preset) {
  ParticleSettings s;
  switch (preset) {
    case ParticlePreset::Rain:
      s.rate = 600.0f;
      s.lifetime = 1.2f;
      s.speed = 0.0f;
      s.gravity = {0.0f, -9.0f, 0.0f};
      s.area = {15.0f, 0.5f, 15.0f};
      s.startSize = s.endSize = 0.02f;
      s.startColour = s.endColour = {0.75f, 0.8f, 0.9f, 0.55f};
      s.stretch = 0.05f;
      // The cap leaves headroom: 600 per second living 1.2 s on average is about 720 alive at
      // once.
      s.maxParticles = 1200;
      break;
    case ParticlePreset::Snow:
      s.rate = 150.0f;
      s.lifetime = 6.0f;
      s.speed = 0.0f;
      s.gravity = {0.0f, -0.6f, 0.0f};
      s.drag = 0.5f;
      s.area = {15.0f, 0.5f, 15.0f};
      s.startSize = s.endSize = 0.08f;
      s.startColour = s.endColour = {1.0f, 1.0f, 1.0f, 0.9f};
      s.maxParticles = 1000;
      break;
    case ParticlePreset::Smoke:
      s.rate = 15.0f;
      s.lifetime = 3.0f;
      s.speed = 1.2f;
      s.spreadDegrees = 20.0f;
      s.gravity = {0.0f, 0.3f, 0.0f};
      s.drag = 0.6f;
      s.startSize = 0.4f;
      s.endSize = 2.0f;
      s.startColour = {0.45f, 0.45f, 0.45f, 0.6f};
      s.endColour = {0.6f, 0.6f, 0.6f, 0.0f};
      s.maxParticles = 120;
      break;
    case ParticlePreset::Sparks:
      s.rate = 60.0f;
      s.lifetime = 0.6f;
      s.speed = 6.0f;
      s.spreadDegrees = 45.0f;
      s.gravity = {0.0f, -9.81f, 0.0f};
      s.startSize = 0.06f;
      s.endSize = 0.02f;
      s.startColour = {1.0f, 0.85f, 0.4f, 1.0f};
      s.endColour = {1.0f, 0.3f, 0.05f, 0.0f};
      s.stretch = 0.03f;
      s.additive = true;
      s.maxParticles = 200;
      break;
    case ParticlePreset::Burst:
      // With no rate, no loop and zero duration, the first update throws the 80 particles and then
      // ends emission in the same call.
      s.rate = 0.0f;
      s.burstCount = 80;
      s.loop = false;
      s.duration = 0.0f;
      s.lifetime = 1.2f;
      s.speed = 8.0f;
      s.spreadDegrees = 180.0f;
      s.gravity = {0.0f, -4.0f, 0.0f};
      s.drag = 1.5f;
      s.startSize = 0.25f;
      s.endSize = 0.05f;
      s.startColour = {1.0f, 0.9f, 0.3f, 1.0f};
      s.endColour = {1.0f, 0.4f, 0.1f, 0.0f};
      s.additive = true;
      s.maxParticles = 200;
      break;
  }
  return s;
}

// A xorshift state of zero stays zero for good, so seed 0 becomes 1. state_ copies seed_, which
// must therefore stay declared before it.
ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)), seed_(seed == 0 ? 1 : seed), state_(seed_) {}

void ParticleSystem::restart() {
  particles_.clear();
  state_ = seed_;
  emitDebt_ = 0.0f;
  elapsed_ = 0.0f;
  emitting_ = true;
  burstPending_ = true;
}

float ParticleSystem::random01() {
  // xorshift32: cheap and repeatable.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // A float holds 24-bit integers exactly, so the low 24 bits convert without rounding; both 0 and
  // 1 can come out.
  return static_cast<float>(state_ & 0xffffffu) / static_cast<float>(0xffffff);
}

glm::vec3 ParticleSystem::randomDirection(float spreadDegrees) {
  // Uniform over the cap of the cone around +y.
  const float cosMax = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
  // Equal steps of the cosine cover equal areas of a sphere, so directions do not bunch up at the
  // axis. At 180 degrees cosMax is -1 and the whole sphere is covered; at 0 the result is straight
  // up.
  const float cosTheta = 1.0f - random01() * (1.0f - cosMax);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = glm::two_pi<float>() * random01();
  return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

void ParticleSystem::emit(const glm::mat4& emitterWorld) {
  // At the cap the particle is dropped, not postponed: update still pays off its debt, so no
  // backlog bursts out later.
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  Particle p;
  const glm::vec3 local = settings_.area * (glm::vec3(random01(), random01(), random01()) * 2.0f - 1.0f);
  p.position = glm::vec3(emitterWorld * glm::vec4(local, 1.0f));
  // The 3x3 part leaves out the emitter's translation, and normalizing removes its scale, so a
  // scaled emitter does not throw faster. Speed then varies by 0.75 to 1.25 and lifetime by 0.8 to
  // 1.2: smoke at 1.2 m/s starts between 0.9 and 1.5.
  const glm::vec3 direction = glm::normalize(glm::mat3(emitterWorld) * randomDirection(settings_.spreadDegrees));
  p.velocity = direction * settings_.speed * (0.75f + 0.5f * random01());
  p.lifetime = settings_.lifetime * (0.8f + 0.4f * random01());
  particles_.push_back(p);
}

void ParticleSystem::update(float dt, const glm::mat4& emitterWorld) {
  dt = std::max(dt, 0.0f);
  for (Particle& p : particles_) {
    p.velocity += settings_.gravity * dt;
    // Dividing, rather than multiplying by 1 - drag * dt, keeps a long frame from reversing the
    // velocity. With drag 1.5 and dt 0.1 the speed is divided by 1.15.
    p.velocity /= 1.0f + settings_.drag * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  // Runs before emission so that expired particles free their places under maxParticles for this
  // update's new ones.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  if (burstPending_) {
    for (int i = 0; i < settings_.burstCount; ++i) emit(emitterWorld);
    burstPending_ = false;
  }
  // Carries the fraction over between updates: a rate of 15 with dt 1/60 adds 0.25, which gives
  // one particle every fourth update.
  emitDebt_ += settings_.rate * dt;
  while (emitDebt_ >= 1.0f) {
    emit(emitterWorld);
    emitDebt_ -= 1.0f;
  }
  elapsed_ += dt;
  if (!settings_.loop && elapsed_ >= settings_.duration) emitting_ = false;
}

void ParticleSystem::appendSprites(std::vector<SpriteInstance>& out) const {
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    SpriteInstance s;
    s.positionSize = glm::vec4(p.position, glm::mix(settings_.startSize, settings_.endSize, t));
    s.colour = glm::mix(settings_.startColour, settings_.endColour, t);
    if (settings_.stretch > 0.0f) {
      const float speed = glm::length(p.velocity);
      // A nearly still particle has no usable direction, and dividing by its speed could give NaN,
      // so it keeps the sprite's default stretch. Otherwise xyz is the unit direction and w the
      // streak length: 9 m/s at 0.05 gives 0.45 m.
      if (speed > 1e-3f) s.stretch = glm::vec4(p.velocity / speed, speed * settings_.stretch);
    }
    out.push_back(s);
  }
}

}  // namespace busline::render
