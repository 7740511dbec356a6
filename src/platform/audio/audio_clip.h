#pragma once
// A sound ready to play: mono samples at synth::kSampleRate. A mixer with no
// device to play through keeps only the length (samples left empty).

#include <memory>
#include <string>

#include "platform/audio/synth/signal.h"

namespace busline {

struct AudioClip {
  std::string name;
  synth::Samples samples;  // -1..1; empty in a timing-only clip
  double lengthSeconds = 0.0;

  double seconds() const { return lengthSeconds; }
};

inline AudioClip makeClip(std::string name, synth::Samples samples) {
  const double length = static_cast<double>(samples.size()) / synth::kSampleRate;
  return AudioClip{std::move(name), std::move(samples), length};
}

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace busline
