/*
 * Resolves clip names to shared, unchanging clips. A library looks among its own added clips first
 * and then in a process-wide cache of built-in ones, filled as names are asked for. Depending on
 * the library, a built-in clip comes with samples or only with a length that is measured on
 * demand.
 */
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <mutex>

#include "platform/audio/sounds/sound_catalog.h"

namespace busline {

namespace {

// The built-in clips never change: made once per process, shared by every
// library (each engine has one, and tests make many engines).
ClipHandle builtInClip(std::string_view name, bool withSamples) {
  static std::mutex guard;
  static std::map<std::string, ClipHandle, std::less<>> rendered;
  static std::map<std::string, ClipHandle, std::less<>> timed;
  const std::lock_guard lock(guard);
  // Kept apart so that a clip cached without samples is never returned to a library that needs
  // them.
  auto& cache = withSamples ? rendered : timed;
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  std::shared_ptr<const AudioClip> clip;
  if (withSamples) {
    std::optional<synth::Samples> samples = sounds::renderBuiltInClip(name);
    // A failed lookup is not cached, so an unknown name is tried again on each call.
    if (!samples) return nullptr;
    clip = std::make_shared<const AudioClip>(makeClip(std::string(name), std::move(*samples)));
  } else {
    const auto& builtIn = sounds::builtInClipNames();
    if (std::find(builtIn.begin(), builtIn.end(), name) == builtIn.end()) return nullptr;
    auto length = std::make_shared<LazyLength>();
    // The lambda keeps its own copy of the name, because the view may no longer be valid when the
    // length is first asked for.
    length->measure = [key = std::string(name)] { return sounds::builtInClipSeconds(key).value_or(0.0); };
    clip = std::make_shared<const AudioClip>(AudioClip{std::string(name), {}, 0.0, std::move(length)});
  }
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace

ClipHandle ClipLibrary::find(std::string_view name) {
  // Added clips win, so adding one under a built-in name hides the built-in for this library only.
  if (auto found = clips_.find(name); found != clips_.end()) return found->second;
  return builtInClip(name, withSamples_);
}

void ClipLibrary::add(std::string name, synth::Samples samples) {
  auto clip = std::make_shared<const AudioClip>(makeClip(name, std::move(samples)));
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

bool ClipLibrary::knows(std::string_view name) const {
  if (clips_.find(name) != clips_.end()) return true;
  const auto& builtIn = sounds::builtInClipNames();
  return std::find(builtIn.begin(), builtIn.end(), name) != builtIn.end();
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> all = sounds::builtInClipNames();
  for (const auto& [name, clip] : clips_) {
    // An added clip may share a built-in name, which is listed once.
    if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
  }
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace busline
