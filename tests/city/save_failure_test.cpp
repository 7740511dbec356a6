// Level1 played on a save whose disk fills up halfway: the game never stops,
// tells the player, keeps the run's progress in memory and saves it all once
// there is room again.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "app/modules.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/ui/text.h"
#include "scenario/scenario.h"
#include "state/save_notice.h"
#include "support/small_disk.h"

namespace busline::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The first leg of Level1: the objective, the countdown and the first checkpoint.
constexpr const char* kFirstLeg = R"(store set CurrentLevel int 1
scene Level1
tap Canvas/ObjectiveDialog/Panel/OkButton
wait until inactive Canvas/CountText timeout 10
drive to Checkpoint1 timeout 40
)";

// The rest of it: the second checkpoint, the bus stop and the final stop.
constexpr const char* kRestOfTheLevel = R"(drive to Checkpoint2 timeout 60
drive to BusStop1 timeout 60
wait until active Canvas/DoorOpenButton1 timeout 3
tap Canvas/DoorOpenButton1
wait until active FinalStop timeout 10
drive to FinalStop timeout 60
wait until active Canvas/GameCompleteDialog timeout 10
expect store UserCash int 500
expect store totalLevels int 2
)";

class SaveFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    setupLog({spdlog::level::off, std::nullopt});
    clearLogCapture();
    dir_ = std::filesystem::temp_directory_path() / ("busline-full-disk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    if (const std::string why = disk_.mount(dir_, 1024 * 1024); !why.empty()) GTEST_SKIP() << why;
    registerScenarioCommands();
  }
  void TearDown() override {
    disk_.unmount();
    std::filesystem::remove_all(dir_);
  }

  void play(Engine& engine, const char* script, const char* name) {
    Scenario scenario;
    scenario.file = name;
    ASSERT_FALSE(parseScenario(script, scenario));
    const ScenarioResult result = runScenario(engine, scenario, kFrame);
    ASSERT_EQ(result.exitCode, 0) << name << ": " << result.message;
  }

  std::string bannerText(Engine& engine) {
    GameObject* message = engine.scene().findPath(std::string(kSaveNoticeName) + "/Banner/Message");
    if (!message || !message->activeInHierarchy()) return "";
    return message->getComponent<Text>()->text;
  }

  std::filesystem::path dir_;
  SmallDisk disk_;
};

TEST_F(SaveFailure, AFullDiskDuringLevel1IsShownAndTheProgressIsSavedOnceThereIsRoom) {
  // The store's clock follows game time, so the retries come every 5 s of play.
  Engine* running = nullptr;
  const auto start = std::chrono::steady_clock::now();
  auto clock = [&] {
    const double seconds = running ? running->time().unscaledTime() : 0.0;
    return start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  };
  {
    Store store(dir_ / "progress.db", clock);
    Engine engine({BUSLINE_ASSET_DIR, &store, true});
    running = &engine;
    installModules(engine, {});
    engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
    engine.scenes().loadNow("MainMenu");
    engine.runFrame(kFrame);
    play(engine, kFirstLeg, "first leg");
    EXPECT_EQ(store.saveProblem(), Store::SaveProblem::None);
    EXPECT_EQ(bannerText(engine), "");

    // The log emptied into the file (as at a start), so the next commit needs new room.
    ASSERT_EQ(sqlite3_wal_checkpoint_v2(store.database(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
              SQLITE_OK);
    disk_.fill();
    play(engine, kRestOfTheLevel, "rest of the level");
    EXPECT_EQ(store.saveProblem(), Store::SaveProblem::DiskFull);
    EXPECT_EQ(bannerText(engine), "Progress cannot be saved: the disk is full");
    EXPECT_GT(store.unsavedKeys(), 0u);

    disk_.freeSpace();
    for (int frame = 0; frame < 6 * 60; ++frame) engine.runFrame(kFrame);
    EXPECT_EQ(store.saveProblem(), Store::SaveProblem::None) << "saved within a retry";
    EXPECT_EQ(store.unsavedKeys(), 0u);
    EXPECT_EQ(bannerText(engine), "") << "the banner goes once the save gets through";
    running = nullptr;
  }
  Store after(dir_ / "progress.db");
  EXPECT_EQ(after.getInt("UserCash"), 500);
  EXPECT_EQ(after.getInt("totalLevels"), 2);
  EXPECT_TRUE(after.keptAsideFile().empty());
}

}  // namespace
}  // namespace busline::test
