#include "platform/time.h"

#include <algorithm>

namespace busline {

int Time::beginFrame(float realSeconds) {
  ++frameCount_;
  unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kMaxFrameTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  fixedAccumulator_ += deltaTime_;
  // A tiny tolerance keeps 1/60 s frames from drifting a step late through rounding.
  constexpr double kTolerance = 1e-7;
  int steps = 0;
  while (fixedAccumulator_ + kTolerance >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= kFixedStep;
    ++steps;
  }
  // Time beyond the cap is dropped rather than owed to later frames.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double{kFixedStep});
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
  return steps;
}

}  // namespace busline
