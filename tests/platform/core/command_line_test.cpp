// The game's exit status for each way a run can go: a passing and a failing
// scenario, and every kind of bad input.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/log.h"
#include "test_scene.h"

namespace busline::test {
namespace {

class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTestClasses();
    root_ = std::filesystem::temp_directory_path() /
            ("busline-run-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "assets" / "scenes");
    write("assets/scenes/build.json",
          R"({"scenes": [{"name": "Home", "file": "home.json"}, {"name": "Broken", "file": "broken.json"}]})");
    write("assets/scenes/home.json",
          R"({"objects": [{"name": "Menu", "components": [{"type": "Probe", "count": 2}]}]})");
    write("assets/scenes/broken.json", R"({"objects": [{"name": "Menu", "components": [{"type": "Nope"}]}]})");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }

  int run(std::vector<std::string> args) {
    std::vector<std::string> all{"busline", "--data-dir", (root_ / "data").string(), "--assets",
                                 (root_ / "assets").string(), "--log-level", "off"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const auto& a : all) argv.push_back(a.c_str());
    const ParsedCommandLine parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (!parsed.options) return parsed.exitCode;
    return runGame(*parsed.options);
  }

  std::filesystem::path root_;
};

TEST_F(Run, HeadlessRunWithBounds) {
  EXPECT_EQ(run({"--headless", "--frames", "5"}), 0);
  EXPECT_EQ(run({"--headless", "--seconds", "0.5", "--dt", "0.05"}), 0);
  EXPECT_TRUE(std::filesystem::exists(root_ / "data" / "progress.db"));
  EXPECT_TRUE(std::filesystem::exists(root_ / "data" / "busline.log"));
}

TEST_F(Run, ScenarioPassesFailsOrCannotBeRead) {
  write("pass.scn", "# a comment\nexpect scene Home\nstore set UserCash int 400\nexpect store UserCash int >= 400\n"
                    "expect field Menu.count == 2\ncall Menu.Add 3\nexpect field @Probe.total == 3\nwait 0.5\n");
  write("fail.scn", "wait 0.1\nexpect store UserCash int 1000\n");
  write("bad.scn", "wait 0.1\ntapp Canvas/Play\n");
  EXPECT_EQ(run({"--headless", "--script", (root_ / "pass.scn").string()}), 0);
  EXPECT_EQ(run({"--headless", "--script", (root_ / "fail.scn").string()}), 1);
  EXPECT_EQ(run({"--headless", "--script", (root_ / "bad.scn").string()}), 2);
  EXPECT_EQ(run({"--headless", "--script", (root_ / "missing.scn").string()}), 2);
}

TEST_F(Run, BadInputExitsWithStatusTwo) {
  EXPECT_EQ(run({"--headless", "--bogus"}), 2);
  EXPECT_EQ(run({"--headless", "--log-level", "loud"}), 2);
  EXPECT_EQ(run({"--headless", "--scene", "Nowhere"}), 2);
  EXPECT_EQ(run({"--headless", "--scene", "Broken", "--frames", "1"}), 2);
  write("assets/scenes/build.json", "{not json");
  EXPECT_EQ(run({"--headless", "--frames", "1"}), 2);
}

TEST_F(Run, PlayWithoutADisplaySaysSoAndFails) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({}), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no display"), std::string::npos);
  EXPECT_NE(err.find("--headless"), std::string::npos);
  if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace busline::test
