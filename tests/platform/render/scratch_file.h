#pragma once
// Pictures the tests write go to the temporary folder under a name with the
// process id, so parallel test runs (two build folders, ctest -j) never share
// a file. The path is printed so a person can open the picture.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace busline::render::testing {

inline std::string scratchFile(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / ("busline-" + std::to_string(getpid()) + "-" + name)).string();
}

}  // namespace busline::render::testing
