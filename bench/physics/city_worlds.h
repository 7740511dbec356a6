#pragma once
// The city of city_layout.h built three ways, each stepped one fixed step
// (0.02 s) at a time with the same driving: bare Bullet as a careful Bullet
// user would set it up, the physics backend, and the engine with the physics
// components.

#include <memory>

namespace busline::citybench {

class City {
 public:
  virtual ~City() = default;
  virtual void step() = 0;
  // Trigger enters seen so far (the bare world does not look).
  virtual long zoneEnters() const { return 0; }
  // The component world: each step a whole engine frame, or just its fixed step.
  virtual void setWholeFrames(bool /*wholeFrames*/) {}
};

std::unique_ptr<City> makeBareBulletCity();
std::unique_ptr<City> makeBackendCity();
// An engine of its own: only one can exist at a time.
std::unique_ptr<City> makeComponentCity();

}  // namespace busline::citybench
