#pragma once
// Every clip the game can play, by name: the built-in synthesised ones
// (rendered on first use, then kept) and any added from code.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace busline {

class ClipLibrary {
 public:
  // Without samples, built-in clips are not rendered, only timed: enough for
  // the null device, and headless runs start without the synthesis cost.
  explicit ClipLibrary(bool withSamples = true) : withSamples_(withSamples) {}

  // The clip, or null when the name is neither added nor built in.
  ClipHandle find(std::string_view name);
  // Adds or replaces a clip; voices already playing the old one finish it.
  void add(std::string name, synth::Samples samples);
  bool knows(std::string_view name) const;
  // Every name `find` accepts, sorted, for messages that list the choices.
  std::vector<std::string> names() const;

 private:
  bool withSamples_;
  std::map<std::string, ClipHandle, std::less<>> clips_;
};

}  // namespace busline
