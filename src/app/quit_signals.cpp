/*
 * Turns SIGTERM or SIGINT into a quit request on one device while a QuitOnSignals lives. The
 * handler receives nothing but the signal number, so device and signal sit in file-wide state, and
 * two such objects must not overlap.
 */
#include "app/quit_signals.h"

#include <atomic>

#include "platform/device.h"

namespace busline {

namespace {

std::atomic<Device*> quittingDevice{nullptr};
volatile std::sig_atomic_t receivedSignal = 0;

extern "C" void askToQuit(int signal) {
  receivedSignal = signal;
  if (Device* device = quittingDevice.load()) device->quit();
}

void handle(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = askToQuit;
  sigemptyset(&action.sa_mask);
  // The handler is a one-off: the next signal takes its default course.
  action.sa_flags = SA_RESETHAND;
  sigaction(signal, &action, &previous);
}

}  // namespace

QuitOnSignals::QuitOnSignals(Device& device) {
  receivedSignal = 0;
  // Set before the handlers go in, so a signal arriving at once finds its device.
  quittingDevice.store(&device);
  handle(SIGTERM, previousTerm_);
  handle(SIGINT, previousInt_);
}

QuitOnSignals::~QuitOnSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
  quittingDevice.store(nullptr);
}

int QuitOnSignals::received() const { return receivedSignal; }

}  // namespace busline
