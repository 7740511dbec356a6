#pragma once
// Opening a web or mail address in the desktop's own program, for the
// windowed game. The address has passed Device's check (http, https or
// mailto), so it never starts with "-"; where an opener takes "--" the
// address still comes after it.

#include <string>
#include <vector>

namespace busline::window {

// The command line that hands the address to one opener: xdg-open takes the
// address alone (it refuses "--"), gio takes it after "--".
std::vector<std::string> openerCommand(const std::string& opener, const std::string& address);

// Starts xdg-open, or gio where there is no xdg-open, with the address and
// does not wait for it. False when no process could be started.
bool openAddress(const std::string& address);

}  // namespace busline::window
