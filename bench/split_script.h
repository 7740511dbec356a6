#pragma once
// A scenario script for a timed benchmark run, in two parts: what loads the
// scene (up to and including its `scene` command), timed apart as the load,
// and what plays it. Commands from the first line holding `stopAt` on are
// left out (the complete dialog's Next and the next scene's load).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "scenario/scenario.h"

namespace busline::bench {

struct SplitScript {
  Scenario load;
  Scenario play;
};

// A script that cannot be parsed ends the benchmark with status 2 and the line.
inline Scenario readScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  Scenario whole;
  whole.file = file;
  if (auto error = parseScenario(text.str(), whole)) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), error->line, error->message.c_str());
    std::exit(2);
  }
  return whole;
}

inline SplitScript readSplitScript(const std::filesystem::path& file, std::string_view stopAt = {}) {
  const Scenario whole = readScript(file);
  SplitScript script;
  script.load.file = script.play.file = file;
  bool loaded = false;
  for (const auto& command : whole.commands) {
    if (!stopAt.empty() && command.text.find(stopAt) != std::string::npos) break;
    (loaded ? script.play : script.load).commands.push_back(command);
    if (command.words[0] == "scene") loaded = true;
  }
  return script;
}

}  // namespace busline::bench
