#pragma once
// The city-sized world the step benchmark runs in three ways (bare Bullet,
// the physics backend, the components): a 1 km ground, 300 buildings, 30
// trigger zones on the roads, 10 cars driving up and down their lanes through
// the zones, and one bus driving along the middle road. Axes: x right, y up,
// z forward; metres.

#include <vector>

#include <glm/glm.hpp>

namespace busline::citybench {

struct Box {
  glm::vec3 centre;
  glm::vec3 half;
};

struct CityLayout {
  Box ground{{0.0f, -0.5f, 0.0f}, {500.0f, 0.5f, 500.0f}};
  std::vector<Box> buildings;  // 300
  std::vector<Box> zones;      // 30 triggers
  std::vector<Box> cars;       // 10, starting places
  glm::vec3 busStart{0.0f, 0.1f, -150.0f};
};

inline constexpr float kCarSpeed = 10.0f;      // m/s along z
inline constexpr float kCarTurnAt = 200.0f;    // m from the middle, where a car turns back
inline constexpr float kCarMass = 1200.0f;     // kg
inline constexpr int kBusLapSteps = 1500;      // steps before the bus starts its road again
inline constexpr float kBusThrottle = 0.6f;

inline CityLayout cityLayout() {
  CityLayout city;
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 15; ++j) {
      const float height = 6.0f + static_cast<float>((i * 7 + j * 3) % 15);
      city.buildings.push_back(Box{{-380.0f + 40.0f * static_cast<float>(i), height / 2.0f,
                                    -280.0f + 40.0f * static_cast<float>(j)},
                                   {6.0f, height / 2.0f, 6.0f}});
    }
  }
  for (int k = 0; k < 10; ++k) {
    // The lanes are the roads between the columns of buildings.
    const float lane = -200.0f + 40.0f * static_cast<float>(k);
    city.cars.push_back(Box{{lane, 0.8f, -150.0f + 30.0f * static_cast<float>(k)}, {1.0f, 0.75f, 2.25f}});
    for (float z : {-100.0f, 0.0f, 100.0f}) city.zones.push_back(Box{{lane, 2.0f, z}, {4.0f, 2.0f, 3.0f}});
  }
  return city;
}

// A car's velocity along its lane for the next step (turns at the ends).
inline float laneVelocity(float z, float velocity) {
  if (z > kCarTurnAt && velocity > 0.0f) return -kCarSpeed;
  if (z < -kCarTurnAt && velocity < 0.0f) return kCarSpeed;
  return velocity == 0.0f ? kCarSpeed : velocity;
}

}  // namespace busline::citybench
