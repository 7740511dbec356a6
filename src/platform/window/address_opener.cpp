#include "platform/window/address_opener.h"

#include <sys/wait.h>
#include <unistd.h>

namespace busline::window {

std::vector<std::string> openerCommand(const std::string& opener, const std::string& address) {
  if (opener == "gio") return {"gio", "open", "--", address};
  return {opener, address};
}

namespace {

std::vector<char*> argvOf(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

bool openAddress(const std::string& address) {
  // Everything the child needs is made before the fork: after it, only exec.
  std::vector<std::string> xdg = openerCommand("xdg-open", address);
  std::vector<std::string> gio = openerCommand("gio", address);
  std::vector<char*> xdgArgv = argvOf(xdg);
  std::vector<char*> gioArgv = argvOf(gio);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The opener runs in a grandchild, so the game has nothing to reap later.
    if (::fork() == 0) {
      ::execvp(xdgArgv[0], xdgArgv.data());
      ::execvp(gioArgv[0], gioArgv.data());
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return true;
}

}  // namespace busline::window
