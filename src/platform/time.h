#pragma once
// Game time. One global time scale, owned by no one and kept across scene
// loads. Frame time is the real frame time (capped) times the time scale;
// inside a fixed step it is the fixed step length. Fixed steps are taken from
// scaled time, so at time scale 0 nothing moves and no fixed step runs.

#include <cstdint>

namespace busline {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;            // seconds of game time
  static constexpr float kMaxFrameTime = 0.25f;         // longest real frame counted, seconds
  static constexpr int kMaxFixedStepsPerFrame = 13;     // covers one capped frame at scale 1

  float timeScale() const { return timeScale_; }
  // Negative scales are refused (kept at 0).
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Seconds of game time this frame (the fixed step inside fixed updates).
  float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  // Seconds of real time this frame, capped, unaffected by the time scale.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedStep; }
  // Game seconds since the engine started (the fixed-step clock inside fixed steps).
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // --- driven by the engine -----------------------------------------------
  // Starts a frame of `realSeconds`; returns the number of fixed steps due.
  int beginFrame(float realSeconds);
  void beginFixedStep() { inFixedStep_ = true; }
  void endFixedStep() {
    fixedTime_ += kFixedStep;
    inFixedStep_ = false;
  }

 private:
  float timeScale_ = 1.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace busline
