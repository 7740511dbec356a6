/*
 * Measures how a vehicle template drives by putting it through five separate drives, each on a new
 * Track with its own engine, so that no speed, heading or position carries over. A Track lays the
 * road, places the vehicle and lets it settle; the measuring functions then set demands on its
 * input and advance time in whole engine frames. They write into one shared VehicleFigures, and
 * those that need a run-up return early, leaving the defaults, when the vehicle cannot reach the
 * starting speed.
 */
#include "vehicle_trials.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"

namespace busline::trials {
namespace {

constexpr float kStep = Time::kFixedStep;
// km/h in one m/s: 50 km/h becomes 50 / 3.6 = 13.89 m/s, the unit in which the trials compare
// speeds.
constexpr float kKmh = 3.6f;
constexpr float k50 = 50.0f / kKmh;
constexpr float k40 = 40.0f / kKmh;
constexpr float k30 = 30.0f / kKmh;
constexpr float kCrawl = 8.0f / kKmh;

// One vehicle on a flat road 12 km long, facing +z from its south end.
class Track {
 public:
  Track(const std::filesystem::path& assetsDir, const std::string& templateName, const TrialOptions& options)
      : engine_(std::make_unique<Engine>(EngineOptions{assetsDir, nullptr, true})) {
    options.install(*engine_);
    Scene& scene = engine_->scene();
    GameObject* road = scene.createObject("Road");
    // Half the road's 1 m thickness below zero, so its surface lies at y = 0. It reaches from z =
    // -6000 to 6000; the vehicle starts at -5900, with 11.9 km ahead of it.
    road->setPosition(Vec3(0.0f, -0.5f, 0.0f));
    road->addComponent<BoxCollider>()->setSize(Vec3(400.0f, 1.0f, 12000.0f));
    vehicle_ = instantiateTemplate(scene, templateName);
    vehicle_->setPosition(Vec3(0.0f, 0.1f, -5900.0f));
    controller_ = vehicle_->getComponent<VehicleController>();
    input_ = vehicle_->getComponent<VehicleInput>();
    body_ = vehicle_->getComponent<RigidBody>();
    if (!controller_ || !input_ || !body_) {
      throw std::runtime_error(templateName + ": needs a RigidBody, a VehicleController and a VehicleInput");
    }
    steps(100);  // settles on its springs
  }

  void steps(int count) {
    for (int i = 0; i < count; ++i) engine_->runFrame(kStep);
  }
  float speed() const { return controller_->forwardSpeed(); }
  Vec3 position() const { return vehicle_->position(); }
  // The angle between the vehicle's up axis and the world's, so pitch counts as well as roll.
  // Rounding can push the cosine just past 1, where acos would give NaN; hence the clamp.
  float tilt() const { return glm::degrees(std::acos(std::clamp(vehicle_->up().y, -1.0f, 1.0f))); }
  // Radians from +z towards +x. It jumps between pi and -pi, so differences must go through
  // headingChange.
  float heading() const { return std::atan2(vehicle_->forward().x, vehicle_->forward().z); }
  VehicleInput& input() { return *input_; }
  VehicleController& controller() { return *controller_; }
  RigidBody& body() { return *body_; }

  // Full throttle until `target` m/s; the seconds taken, or -1 past `limit` s.
  float accelerateTo(float target, float limit = 60.0f) {
    input_->SetSteerInput(0.0f);
    input_->SetRaceInput(1.0f);
    // Counts simulated time, not wall time, and gives 0 if the vehicle is already fast enough. The
    // throttle stays on after the return.
    for (float t = 0.0f; t < limit; t += kStep) {
      if (speed() >= target) return t;
      steps(1);
    }
    return -1.0f;
  }

 private:
  std::unique_ptr<Engine> engine_;
  GameObject* vehicle_ = nullptr;
  VehicleController* controller_ = nullptr;
  VehicleInput* input_ = nullptr;
  RigidBody* body_ = nullptr;
};

float horizontalDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

void measureCreep(Track& track, VehicleFigures& f) {
  // Must come before any demand is set on this track, while the vehicle still stands where it
  // settled; 500 steps of 0.02 s make the 10 s.
  const Vec3 start = track.position();
  track.steps(500);
  f.creep = horizontalDistance(track.position(), start);
}

void measureAcceleration(Track& track, VehicleFigures& f, bool topSpeed) {
  f.timeTo50 = track.accelerateTo(k50);
  if (!topSpeed) return;
  // Until the speed gains less than 0.05 km/h in 5 s, or two minutes.
  float before = track.speed();
  // 24 stints of 250 steps, 5 s each, make up the two minutes. The throttle is still full from
  // accelerateTo.
  for (int stint = 0; stint < 24; ++stint) {
    track.steps(250);
    if (track.speed() - before < 0.05f / kKmh) break;
    before = track.speed();
  }
  f.topSpeed = track.speed() * kKmh;
}

void measureStop(Track& track, VehicleFigures& f) {
  if (track.accelerateTo(k50) < 0.0f) return;
  const Vec3 start = track.position();
  // The distance starts where the brake demand is given. The loop below ends at 0.1 m/s, before
  // reversing can add to it, or after 3000 steps (60 s).
  track.input().SetRaceInput(-1.0f);
  // The race demand brakes while it still rolls forwards, then would reverse.
  for (int i = 0; i < 3000 && track.speed() > 0.1f; ++i) track.steps(1);
  f.stopFrom50 = horizontalDistance(track.position(), start);
}

// The race demand that holds `target` m/s, as a driver would.
float holding(Track& track, float target) {
  // At the target the demand is 0.3, to make up for drag; 1 m/s too slow gives 1.1, clamped to
  // full throttle, and 1 m/s too fast gives -0.5, which brakes.
  return std::clamp(0.3f + (target - track.speed()) * 0.8f, -1.0f, 1.0f);
}

// Takes the short way round: from 3.1 to -3.1 the raw difference is -6.2, which becomes about
// 0.08. This holds while the vehicle turns less than half a circle between samples.
float headingChange(float from, float to) {
  float d = to - from;
  if (d > glm::pi<float>()) d -= glm::two_pi<float>();
  if (d < -glm::pi<float>()) d += glm::two_pi<float>();
  return d;
}

struct HeldTurn {
  float mostTilt = 0.0f;
  float speed = 0.0f;   // m/s, mean over the settled part
  float radius = 0.0f;  // m
};

// Full lock for 10 s at `target` m/s; the figures of the last 5 s, once the turn has settled.
HeldTurn holdFullLock(Track& track, float target) {
  HeldTurn turn;
  track.input().SetSteerInput(1.0f);
  float turned = 0.0f;
  float speedSum = 0.0f;
  int counted = 0;
  float lastHeading = track.heading();
  for (int i = 0; i < 500; ++i) {
    track.input().SetRaceInput(holding(track, target));
    track.steps(1);
    // Taken over all 10 s, unlike speed and radius, so a lurch on entering the turn counts too.
    turn.mostTilt = std::max(turn.mostTilt, track.tilt());
    const float h = track.heading();
    const float d = headingChange(lastHeading, h);
    lastHeading = h;
    if (i >= 250) {
      turned += d;
      speedSum += track.speed();
      ++counted;
    }
  }
  turn.speed = speedSum / static_cast<float>(counted);
  const float yawRate = std::abs(turned) / (static_cast<float>(counted) * kStep);
  // Radius is speed over yaw rate: 2.5 rad in 5 s is 0.5 rad/s, which at 5 m/s gives 10 m. With
  // almost no turning it reports 0 instead of dividing by nearly zero.
  turn.radius = yawRate > 1e-4f ? turn.speed / yawRate : 0.0f;
  return turn;
}

void measureFullLock(Track& track, VehicleFigures& f) {
  if (track.accelerateTo(k40) < 0.0f) return;
  const HeldTurn turn = holdFullLock(track, k40);
  f.lockRoll = turn.mostTilt;
  // The lean must stay below 30 degrees throughout and be back under 10 at the end.
  f.lockUpright = turn.mostTilt < 30.0f && track.tilt() < 10.0f;
  f.lockSpeed = turn.speed * kKmh;
  f.lockRadius = turn.radius;
}

void measureCrawlTurn(Track& track, VehicleFigures& f) {
  if (track.accelerateTo(kCrawl) < 0.0f) return;
  f.crawlRadius = holdFullLock(track, kCrawl).radius;
}

// How far a small, steady turn of the wheel moves the vehicle sideways: the
// measure of twitchy steering at town speed.
void measureTownSteering(Track& track, VehicleFigures& f) {
  if (track.accelerateTo(k30) < 0.0f) return;
  const Vec3 start = track.position();
  const Vec3 side(1.0f, 0.0f, 0.0f);  // the track runs along +z
  track.input().SetSteerInput(0.45f);
  for (int i = 0; i < 75; ++i) {
    track.input().SetRaceInput(holding(track, k30));
    track.steps(1);
  }
  f.townSideStep = std::abs(glm::dot(track.position() - start, side));
}

}  // namespace

VehicleFigures runTrials(const std::filesystem::path& assetsDir, const std::string& templateName,
                         const TrialOptions& options) {
  VehicleFigures f;
  f.name = templateName;
  {
    // Creep is measured first, as it needs a vehicle at rest. The braces end each Track, and its
    // engine, before the next is made.
    Track track(assetsDir, templateName, options);
    f.mass = track.body().mass();
    f.wheels = track.controller().wheelCount();
    f.speedLimit = track.controller().maxSpeedForward * kKmh;
    measureCreep(track, f);
    measureAcceleration(track, f, options.topSpeed);
  }
  {
    Track track(assetsDir, templateName, options);
    measureStop(track, f);
  }
  {
    Track track(assetsDir, templateName, options);
    measureFullLock(track, f);
  }
  {
    Track track(assetsDir, templateName, options);
    measureCrawlTurn(track, f);
  }
  {
    Track track(assetsDir, templateName, options);
    measureTownSteering(track, f);
  }
  return f;
}

}  // namespace busline::trials
