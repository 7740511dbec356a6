#pragma once
// SIGTERM and SIGINT in a headless run: a quit request, as the game's own Quit
// button makes, so a run stopped by its caller (a test runner's timeout, Ctrl-C)
// ends after its frame with the save closed and the script's end picture
// written. A second signal ends the process at once.

#include <csignal>

namespace busline {

class Device;

class QuitOnSignals {
 public:
  explicit QuitOnSignals(Device& device);
  ~QuitOnSignals();
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;

  // The signal that asked to quit, or 0.
  int received() const;

 private:
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
};

}  // namespace busline
