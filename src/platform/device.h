#pragma once
// The device around the game: quitting, the screen-sleep setting, opening a
// web address, random integers.

#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace busline {

// Whether the opener may be given the address: http, https or mailto (any
// case), nothing but printable characters, at most kMaxAddressLength long.
bool isOpenableAddress(const std::string& url);
inline constexpr size_t kMaxAddressLength = 2048;

class Device {
 public:
  // Asks the game to end after this frame. Safe to call from a signal handler.
  void quit() { quitRequested_.store(true); }
  bool quitRequested() const { return quitRequested_.load(); }

  void setScreenNeverSleeps(bool neverSleeps) { screenNeverSleeps_ = neverSleeps; }
  bool screenNeverSleeps() const { return screenNeverSleeps_; }

  // Hands the address to the desktop's opener (set by the window module);
  // with none set, as in a headless run, the address is only logged. Only
  // http, https and mailto addresses are opened: anything else (a file, a
  // script, a word the opener would take for an option) is refused and logged.
  void openUrl(const std::string& url);
  void setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  // A uniformly random integer in [minInclusive, maxExclusive); minInclusive
  // when the range is empty.
  int randomInt(int minInclusive, int maxExclusive);
  void seedRandom(std::uint32_t seed) { random_.seed(seed); }

 private:
  std::atomic<bool> quitRequested_{false};
  static_assert(std::atomic<bool>::is_always_lock_free, "quit() is called from signal handlers");
  bool screenNeverSleeps_ = false;
  std::function<void(const std::string&)> urlOpener_;
  std::string lastOpenedUrl_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace busline
