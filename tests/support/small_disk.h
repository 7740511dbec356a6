#pragma once
// A small tmpfs mounted over a test's folder, in a mount namespace of the test
// process alone (CTest runs every test in a process of its own), so a test can
// fill the disk or make it read-only under the game. Root can always mount; other
// users need unprivileged user namespaces. Where neither works the test is skipped
// with the reason, since no other way gives a truly full disk.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace busline::test {

class SmallDisk {
 public:
  // Mounts `bytes` of tmpfs at `dir` (created when missing). Empty on success,
  // else why it cannot be done here.
  std::string mount(const std::filesystem::path& dir, size_t bytes) {
    std::filesystem::create_directories(dir);
    if (!enterMountNamespace()) return std::string("no mount namespace: ") + std::strerror(errno);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    dir_ = dir;
    return "";
  }

  ~SmallDisk() { unmount(); }
  void unmount() {
    if (dir_.empty()) return;
    ::umount2(dir_.c_str(), MNT_DETACH);
    dir_.clear();
  }

  // Writes a filler file until the disk has no block left.
  void fill() {
    const int fd = ::open((dir_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    std::vector<char> block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block too.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
  }
  void freeSpace() { std::filesystem::remove(dir_ / "filler"); }

  // Linux refuses while a file on the disk is open for writing.
  bool setReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount(nullptr, dir_.c_str(), nullptr, flags, nullptr) == 0;
  }

 private:
  static bool enterMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
      // Not root: a user namespace of our own may mount.
      const uid_t uid = ::getuid();
      const gid_t gid = ::getgid();
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Nothing mounted here reaches the rest of the machine.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }

  std::filesystem::path dir_;
};

}  // namespace busline::test
