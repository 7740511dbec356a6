#pragma once
// A simple particle system: rain, snow, smoke, sparks and bursts, simulated on
// the CPU in world space and drawn as camera-facing sprites.
//
// Each preset fixes its look; the settings can then be changed field by field.
// Rain and snow fall inside a box around the emitter (`area`, half extents in
// metres), smoke rises, sparks fly and fall, a burst throws all its particles
// at once. The random stream is seeded, so a run is repeatable.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gpu_backend.h"

namespace busline::render {

enum class ParticlePreset { Rain, Snow, Smoke, Sparks, Burst };

// "rain", "snow", "smoke", "sparks", "burst"; false for any other name.
bool particlePresetFromName(std::string_view name, ParticlePreset* preset);

struct ParticleSettings {
  float rate = 20.0f;          // particles per second while emitting
  int burstCount = 0;          // particles thrown at once on (re)start
  bool loop = true;            // keeps emitting; otherwise stops after `duration`
  float duration = 1.0f;       // seconds of emission when not looping
  float lifetime = 2.0f;       // seconds each particle lives
  float speed = 1.0f;          // m/s at birth, along the emitter's +y
  float spreadDegrees = 15.0f; // cone around that direction
  glm::vec3 gravity{0.0f};     // m/s²
  float drag = 0.0f;           // per second
  glm::vec3 area{0.0f};        // half extents of the box particles are born in (emitter space)
  float startSize = 0.2f, endSize = 0.2f;  // metres
  glm::vec4 startColour{1.0f}, endColour{1.0f, 1.0f, 1.0f, 0.0f};
  float stretch = 0.0f;        // seconds of motion shown as a streak (rain); 0 for round sprites
  bool additive = false;       // glows (sparks) instead of covering (smoke)
  int maxParticles = 500;
};

ParticleSettings presetSettings(ParticlePreset preset);

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, std::uint32_t seed = 1);

  const ParticleSettings& settings() const { return settings_; }
  void setSettings(const ParticleSettings& settings) { settings_ = settings; }

  // Clears all particles and starts emitting again (and bursts) from the next update.
  void restart();
  // Stops emitting; living particles finish their lives.
  void stopEmitting() { emitting_ = false; }
  bool emitting() const { return emitting_; }

  // Advances by `dt` seconds, emitting from `emitterWorld`.
  void update(float dt, const glm::mat4& emitterWorld);

  std::span<const Particle> particles() const { return particles_; }
  void appendSprites(std::vector<SpriteInstance>& out) const;

 private:
  void emit(const glm::mat4& emitterWorld);
  float random01();
  glm::vec3 randomDirection(float spreadDegrees);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::uint32_t seed_;
  std::uint32_t state_;
  float emitDebt_ = 0.0f;  // fractional particles owed to the next update
  float elapsed_ = 0.0f;
  bool emitting_ = true;
  bool burstPending_ = true;
};

}  // namespace busline::render
