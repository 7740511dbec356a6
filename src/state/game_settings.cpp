/*
 * Reads the settings file into a GameSettings that starts out with the defaults, and keeps the
 * running game's copy in one static object. Loading does not change that copy; setGameSettings has
 * to be called with the result.
 */
#include "state/game_settings.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace busline {

namespace {

GameSettings& liveSettings() {
  static GameSettings settings;
  return settings;
}

// Overwrites `out` only when the key exists and converts, so the default survives otherwise. With
// {"analytics": "yes"} the conversion throws, a warning is logged and analytics stays true, while
// the other keys are still read.
template <class T>
void readKey(const nlohmann::json& json, const char* key, T& out, const std::filesystem::path& file) {
  auto it = json.find(key);
  if (it == json.end()) return;
  try {
    out = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    spdlog::warn("{}: \"{}\" should be a {}; using the default", file.string(), key,
                 std::is_same_v<T, bool> ? "true or false" : "text");
  }
}

}  // namespace

GameSettings loadGameSettings(const std::filesystem::path& file) {
  GameSettings settings;
  std::ifstream in(file);
  if (!in) {
    spdlog::info("{}: no settings file, using the defaults", file.string());
    return settings;
  }
  // The false turns parse exceptions off; bad text comes back as a discarded value instead.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  // Valid JSON of another shape, such as [1], is refused too.
  if (json.is_discarded() || !json.is_object()) {
    spdlog::warn("{}: not a JSON object of settings; using the defaults", file.string());
    return settings;
  }
  readKey(json, "analytics", settings.analytics, file);
  readKey(json, "storePage", settings.storePage, file);
  readKey(json, "makerPage", settings.makerPage, file);
  readKey(json, "privacyPolicy", settings.privacyPolicy, file);
  return settings;
}

const GameSettings& gameSettings() { return liveSettings(); }

void setGameSettings(GameSettings settings) { liveSettings() = std::move(settings); }

}  // namespace busline
