/*
 * Drops the fraction before dividing by 60, so 59.9 s reads "0 : 59" and not a full minute.
 */
#include "city/level_clock.h"

namespace busline {

std::string ToMinuteSeconds(float seconds) {
  const int whole = static_cast<int>(seconds);  // truncates toward zero
  const int minutes = whole / 60;
  const int rest = whole % 60;
  return std::to_string(minutes) + (rest < 10 ? " : 0" : " : ") + std::to_string(rest);
}

}  // namespace busline
