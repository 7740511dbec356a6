#pragma once
// Analytics: named events ("LevelComplete5"), each appended with its time to
// the save database's event table and to the log, while the switch of the
// game settings ("analytics", on by default) is on.

#include <string>
#include <string_view>

namespace busline {

class Analytics {
 public:
  // Logs `name` as it is.
  static void logEvent(std::string_view name);
  // Logs the word followed directly by the number: ("GameOver", 3) -> "GameOver3".
  static void logEvent(std::string_view word, int number);

  static bool enabled();
  static void setEnabled(bool on);
};

}  // namespace busline
