/*
 * Checks how loadGameSettings turns a JSON file into a GameSettings: values in the file are used,
 * and a missing file, broken text or a value of the wrong kind leaves the defaults, the last two
 * with a message in the log. The fixture's tests work in a temporary directory that TearDown
 * deletes, while the last test reads the settings file in the asset directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "state/game_settings.h"

namespace busline {
namespace {

class GameSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    setupLog({});
    clearLogCapture();
    // The process id keeps test processes that run at the same time out of one another's
    // directory.
    dir_ = std::filesystem::temp_directory_path() / ("busline-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(const std::string& text) {
    auto file = dir_ / "settings.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << text;
    return file;
  }

  std::filesystem::path dir_;
};

TEST_F(GameSettingsFile, MissingFileGivesAnalyticsOn) {
  const GameSettings settings = loadGameSettings(dir_ / "absent.json");
  EXPECT_TRUE(settings.analytics);
  EXPECT_FALSE(settings.storePage.empty());
}

TEST_F(GameSettingsFile, ReadsTheSwitchAndTheAddresses) {
  const GameSettings settings =
      loadGameSettings(write(R"({"analytics": false, "storePage": "https://a", "privacyPolicy": "https://p"})"));
  EXPECT_FALSE(settings.analytics);
  EXPECT_EQ(settings.storePage, "https://a");
  EXPECT_EQ(settings.privacyPolicy, "https://p");
  // A key that the file leaves out keeps the value of a default-constructed GameSettings.
  EXPECT_EQ(settings.makerPage, GameSettings{}.makerPage);
}

TEST_F(GameSettingsFile, BrokenFileIsNamedAndDefaultsStand) {
  // The text stops after the colon, so it cannot be parsed as JSON.
  const auto file = write("{\"analytics\": ");
  EXPECT_TRUE(loadGameSettings(file).analytics);
  EXPECT_TRUE(logContains(file.string()));
}

TEST_F(GameSettingsFile, WrongKindIsNamedWithItsKey) {
  const auto file = write(R"({"analytics": "no"})");
  EXPECT_TRUE(loadGameSettings(file).analytics);
  EXPECT_TRUE(logContains("\"analytics\" should be a true or false"));
}

TEST(GameSettingsShipped, TheGameShipsWithAnalyticsOn) {
  const GameSettings settings = loadGameSettings(std::filesystem::path(BUSLINE_ASSET_DIR) / "settings.json");
  EXPECT_TRUE(settings.analytics);
}

}  // namespace
}  // namespace busline
