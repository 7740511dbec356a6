#include "menus/frame_rate_counter.h"

#include <cmath>
#include <string>

#include "platform/registry.h"
#include "platform/time.h"
#include "platform/ui/text.h"

namespace busline {

void FrameRateCounter::describe(ClassBuilder<FrameRateCounter>& c) { c.field("text", &FrameRateCounter::text); }

void FrameRateCounter::update() {
  seconds_ += time().unscaledDeltaTime();
  ++frames_;
  if (seconds_ < kWindowSeconds) return;
  if (Text* label = text.get()) {
    label->text = std::to_string(static_cast<int>(std::lround(frames_ / seconds_))) + " FPS";
  }
  seconds_ = 0.0f;
  frames_ = 0;
}

}  // namespace busline
