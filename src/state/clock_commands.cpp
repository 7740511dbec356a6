/*
 * Implements the "clock" scenario command as a pair: checkClock judges the words and returns an
 * empty string or the complaint, and runClock carries them out. runClock parses the same words
 * again without testing the result, so it must be given only words that checkClock accepts.
 */
#include "state/clock_commands.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "scenario/scenario.h"

namespace busline {

namespace {

// A step of the clock: a century either way at most, so the ticks never overflow.
constexpr double kMaxClockStepSeconds = 100.0 * 366.0 * 86400.0;

bool parseSeconds(const std::string& word, double& seconds) {
  try {
    size_t used = 0;
    seconds = std::stod(word, &used);
    // stod stops at the first character it cannot use: "12abc" gives used = 2 against a size of 5
    // and is refused. It also accepts "inf" and "nan", hence isfinite.
    return used == word.size() && std::isfinite(seconds) && std::fabs(seconds) <= kMaxClockStepSeconds;
  } catch (...) {
    // stod throws when there is no number or it is out of range.
    return false;
  }
}

std::string checkClock(const std::vector<std::string>& w) {
  double seconds = 0.0;
  if (w.size() == 3 && w[1] == "set" && parseClockTime(w[2])) return "";
  if (w.size() == 3 && w[1] == "advance" && parseSeconds(w[2], seconds)) return "";
  return "expected clock set YYYY-MM-DDTHH:MM[:SS] or clock advance SECONDS (at most a century either way)";
}

CommandOutcome runClock(ScenarioContext& context, const std::vector<std::string>& w) {
  Clock& clock = context.engine().clock();
  if (w[1] == "set") {
    // Dereferenced untested: checkClock has already required a time here.
    clock.set(*parseClockTime(w[2]));
  } else {
    double seconds = 0.0;
    parseSeconds(w[2], seconds);
    clock.advance(seconds);
  }
  return CommandOutcome::pass();
}

}  // namespace

void addClockCommands() { addScenarioCommand("clock", {checkClock, runClock}); }

}  // namespace busline
