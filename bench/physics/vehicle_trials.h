#pragma once
// Driving trials of a vehicle template on a flat road, headless at 50 Hz,
// driven through its VehicleInput as the game drives it: the figures that say
// whether a bus feels heavy but controllable.

#include <filesystem>
#include <functional>
#include <string>

namespace busline {
class Engine;
}

namespace busline::trials {

struct VehicleFigures {
  std::string name;          // the template, "vehicles/bus01"
  float mass = 0.0f;         // kg
  int wheels = 0;
  float speedLimit = 0.0f;   // km/h, maxSpeedForward
  float timeTo50 = -1.0f;    // s from rest to 50 km/h at full throttle; -1: never within 60 s
  float topSpeed = 0.0f;     // km/h after two minutes of full throttle (when measured)
  float stopFrom50 = -1.0f;  // m from 50 km/h to a standstill at full brake
  float lockRoll = 0.0f;     // degrees, the most the body leaned in a full-lock turn held at 40 km/h
  float lockRadius = 0.0f;   // m, that turn's radius
  float lockSpeed = 0.0f;    // km/h, the speed it held in the turn
  bool lockUpright = false;  // stayed on its wheels through that turn
  float crawlRadius = 0.0f;  // m, the radius of a full-lock turn held at 8 km/h (the tightest corner)
  float townSideStep = 0.0f; // m sideways after 1.5 s of a quarter wheel turn (0.45) at 30 km/h
  float creep = 0.0f;        // m moved in 10 s standing with no input
};

struct TrialOptions {
  bool topSpeed = true;  // the two-minute run; the rest take seconds
  // Puts the modules the templates need into each trial's engine (physics at least).
  std::function<void(Engine&)> install;
};

// Throws std::runtime_error when the template does not load or has no vehicle.
VehicleFigures runTrials(const std::filesystem::path& assetsDir, const std::string& templateName,
                         const TrialOptions& options = {});

}  // namespace busline::trials
