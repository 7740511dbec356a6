/*
 * Counts frames against unscaled time in two ways at once: a window of at least half a second that
 * is emptied after each figure, and a running total for the average that is not.
 */
#include "menus/frame_rate_counter.h"

#include <cmath>
#include <string>

#include "platform/registry.h"
#include "platform/time.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace busline {

void FrameRateCounter::describe(ClassBuilder<FrameRateCounter>& c) { c.field("text", &FrameRateCounter::text); }

void FrameRateCounter::start() {
  if (shown) return;
  if (Text* label = text.get()) label->showData("");
  if (Image* backing = gameObject().getComponent<Image>()) backing->setEnabled(false);
}

float FrameRateCounter::averageFramesPerSecond() const {
  return totalSeconds_ > 0.0 ? static_cast<float>(static_cast<double>(totalFrames_) / totalSeconds_) : 0.0f;
}

int FrameRateCounter::graphicsQualityFor(float framesPerSecond) {
  // The bounds differ: exactly 55 is still medium, while exactly 30 already is.
  if (framesPerSecond > kHighFrom) return 2;
  if (framesPerSecond >= kMediumFrom) return 1;
  return 0;
}

void FrameRateCounter::update() {
  if (pastFirstFrame_) {
    totalSeconds_ += time().unscaledDeltaTime();
    ++totalFrames_;
  }
  pastFirstFrame_ = true;
  seconds_ += time().unscaledDeltaTime();
  ++frames_;
  if (seconds_ < kWindowSeconds) return;
  // The window closes on the first frame at or past 0.5 s, so the frames are divided by the time
  // really passed: 30 frames in 0.52 s give 57.7, kept as 58.
  framesPerSecond_ = static_cast<int>(std::lround(static_cast<float>(frames_) / seconds_));
  if (Text* label = text.get(); label && shown) label->showKey("menu.fps", {{"fps", std::to_string(framesPerSecond_)}});
  seconds_ = 0.0f;
  frames_ = 0;
}

}  // namespace busline
