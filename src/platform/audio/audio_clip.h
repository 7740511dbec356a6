#pragma once
// A sound ready to play: mono samples at synth::kSampleRate. A mixer with no
// device to play through keeps only the length (samples left empty).

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/synth/signal.h"

namespace busline {

// A length worked out the first time it is asked for: a timing-only clip of a
// short built-in sound renders it to measure it, which a scene load need not wait for.
struct LazyLength {
  std::function<double()> measure;
  std::once_flag once;
  double seconds = 0.0;
};

struct AudioClip {
  std::string name;
  synth::Samples samples;  // -1..1; empty in a timing-only clip
  double lengthSeconds = 0.0;
  std::shared_ptr<LazyLength> lazyLength;  // when set, the length comes from it

  double seconds() const {
    if (!lazyLength) return lengthSeconds;
    std::call_once(lazyLength->once, [this] { lazyLength->seconds = lazyLength->measure(); });
    return lazyLength->seconds;
  }
};

inline AudioClip makeClip(std::string name, synth::Samples samples) {
  const double length = static_cast<double>(samples.size()) / synth::kSampleRate;
  return AudioClip{std::move(name), std::move(samples), length, nullptr};
}

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace busline
