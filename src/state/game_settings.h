#pragma once
// The game's settings file (assets/settings.json): the analytics switch and
// the addresses the menus open.
//
//   {"analytics": true,
//    "storePage": "https://...", "makerPage": "https://...", "privacyPolicy": "https://..."}
//
// Every key is optional; a missing file gives the defaults below. A file that
// is not valid JSON, or a key of the wrong kind, is reported in the log with
// the file's name and the defaults stand for what could not be read.

#include <filesystem>
#include <string>

namespace busline {

struct GameSettings {
  bool analytics = true;
  std::string storePage = "https://busline.example.org/store";
  std::string makerPage = "https://busline.example.org/games";
  std::string privacyPolicy = "https://busline.example.org/privacy";
};

GameSettings loadGameSettings(const std::filesystem::path& file);

// The settings of the running game, as installState loaded them.
const GameSettings& gameSettings();
void setGameSettings(GameSettings settings);

}  // namespace busline
