#pragma once
// A sound ready to play: mono samples at synth::kSampleRate.

#include <memory>
#include <string>

#include "platform/audio/synth/signal.h"

namespace busline {

struct AudioClip {
  std::string name;
  synth::Samples samples;  // -1..1

  double seconds() const { return static_cast<double>(samples.size()) / synth::kSampleRate; }
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace busline
