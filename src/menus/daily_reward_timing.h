#pragma once
// The arithmetic of the daily rewards, kept apart from the panels so each
// rule can be checked on its own: how long is left before the next claim, the
// countdown texts, what a day pays, and reading a saved claim time.

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace busline::daily {

struct Wait {
  bool open = false;         // a claim is possible now
  double secondsLeft = 0.0;  // until it opens; negative once it is open
};

// The wait after a claim at `lastClaim`. The wait must be strictly over: at
// exactly `waitSeconds` the claim is not yet open. A clock behind the last
// claim (set back by the player) opens nothing and shows the full wait.
Wait waitSince(ClockTicks lastClaim, ClockTicks now, long long waitSeconds);

// "05h 07m 09s": whole hours, minutes and seconds left, seconds 00 to 59.
std::string panelCountdown(double secondsLeft);
// "05:07:09", the calendar's countdown; hours may exceed 99.
std::string calendarCountdown(double secondsLeft);

// The coins a claim pays by the number of rewards claimed before it: 500 on
// the first, 1000 on the third, 12000 on the fifth, nothing on the others.
int coinsForClaim(int claimedBefore);

// A saved claim time: the decimal text of a tick count. nullopt for anything
// else (a damaged save).
std::optional<ClockTicks> parseTicks(std::string_view text);

}  // namespace busline::daily
