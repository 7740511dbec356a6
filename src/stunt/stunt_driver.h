#pragma once
// StuntDriver: the scenario autopilot on a stunt course. It steers towards a
// point ahead on the course's line, from wherever the vehicle is (after a
// respawn it picks the line up at the checkpoint), and holds the speed the
// line asks for, braking in time for slower points ahead. It only computes
// demands; the caller hands them to the vehicle input.

#include <vector>

#include "platform/math.h"

namespace busline {

struct StuntDriveDemand {
  float steer = 0.0f;  // -1 full left .. 1 full right
  float race = 0.0f;   // -1 brake .. 1 full throttle
  bool wantsBoost = false;  // well below the wanted speed
};

struct StuntDriverTuning {
  float lookAhead = 6.0f;          // m ahead at rest
  float lookAheadPerSpeed = 0.35f;  // extra m per m/s
  float fullLockDegrees = 20.0f;   // heading error that asks for full lock
  float braking = 5.0f;            // m/s² planned deceleration for slower points
  float speedGain = 0.5f;          // race demand per m/s of speed error
  float boostShortfall = 4.0f;     // m/s below the wanted speed that asks for the boost
};

class StuntDriver {
 public:
  StuntDriver(std::vector<Vec3> line, std::vector<float> speeds, StuntDriverTuning tuning = {});

  StuntDriveDemand demand(Vec3 position, Vec3 forward, float speed) const;

  // The speed wanted at `position` (the line's speeds, looking ahead for slower ones).
  float wantedSpeed(Vec3 position) const;

 private:
  struct Place {
    size_t segment = 0;
    float along = 0.0f;  // m from the segment's start
  };
  Place nearest(Vec2 position) const;
  Vec2 pointAhead(Place place, float distance) const;

  std::vector<Vec2> line_;
  std::vector<float> speeds_;
  std::vector<float> lengths_;  // of each segment
  StuntDriverTuning tuning_;
};

}  // namespace busline
