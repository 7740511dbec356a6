// The game's exit status for each way a run can go: a passing and a failing
// scenario, and every kind of bad input.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/log.h"
#include "test_scene.h"

namespace busline::test {
namespace {

// Gives each test its own small game folder and runs the game in it through the same two steps a
// command line takes, parsing and then runGame. The process id and test name in the path keep
// tests running side by side out of each other's files.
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
    // Listed in build.json like Home, but its component type Nope is not a known one, so the scene
    // can be found and yet not loaded.
    write("assets/scenes/broken.json", R"({"objects": [{"name": "Menu", "components": [{"type": "Nope"}]}]})");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Replaces a file that is already there, and the temporary stream closes at the end of the
  // statement, so the text is on disk before the game reads it. The parent folder must exist, as a
  // stream doesn't create it.
  void write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }

  // Returns the exit status for these arguments, which follow the fixed ones. argv only points
  // into the strings of all, so all must not change or go away until parsing is done.
  int run(std::vector<std::string> args) {
    std::vector<std::string> all{"busline", "--data-dir", (root_ / "data").string(), "--assets",
                                 (root_ / "assets").string(), "--log-level", "off"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const auto& a : all) argv.push_back(a.c_str());
    const ParsedCommandLine parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    // Without options there is nothing to run, and the parser's own exit code is the result.
    if (!parsed.options) return parsed.exitCode;
    return runGame(*parsed.options);
  }

  std::filesystem::path root_;
};

TEST_F(Run, HeadlessRunWithBounds) {
  EXPECT_EQ(run({"--headless", "--frames", "5"}), 0);
  EXPECT_EQ(run({"--headless", "--seconds", "0.5", "--dt", "0.05"}), 0);
  // SetUp creates only the assets, so the data folder and its files come from the runs above.
  EXPECT_TRUE(std::filesystem::exists(root_ / "data" / "progress.db"));
  EXPECT_TRUE(std::filesystem::exists(root_ / "data" / "busline.log"));
}

TEST_F(Run, ScenarioPassesFailsOrCannotBeRead) {
  // No scene is named on the command line, so the run must start in Home. Menu's count of 2 comes
  // from home.json, and Add 3 brings the total to 3.
  write("pass.scn", "# a comment\nexpect scene Home\nstore set UserCash int 400\nexpect store UserCash int >= 400\n"
                    "expect field Menu.count == 2\ncall Menu.Add 3\nexpect field @Probe.total == 3\nwait 0.5\n");
  // The runs share one data folder, but even if the 400 stored by the passing script is kept, it
  // isn't 1000.
  write("fail.scn", "wait 0.1\nexpect store UserCash int 1000\n");
  write("bad.scn", "wait 0.1\ntapp Canvas/Play\n");
  EXPECT_EQ(run({"--headless", "--script", (root_ / "pass.scn").string()}), 0);
  // Status 1 means the scenario ran and an expectation failed; 2 means it could not be read,
  // through an unknown command such as tapp or a missing file.
  EXPECT_EQ(run({"--headless", "--script", (root_ / "fail.scn").string()}), 1);
  EXPECT_EQ(run({"--headless", "--script", (root_ / "bad.scn").string()}), 2);
  EXPECT_EQ(run({"--headless", "--script", (root_ / "missing.scn").string()}), 2);
}

TEST_F(Run, BadInputExitsWithStatusTwo) {
  EXPECT_EQ(run({"--headless", "--bogus"}), 2);
  EXPECT_EQ(run({"--headless", "--log-level", "loud"}), 2);
  EXPECT_EQ(run({"--headless", "--scene", "Nowhere"}), 2);
  EXPECT_EQ(run({"--headless", "--scene", "Broken", "--frames", "1"}), 2);
  // Spoiled only after the other runs, which would otherwise exit with 2 because of this file and
  // not their own bad input.
  write("assets/scenes/build.json", "{not json");
  EXPECT_EQ(run({"--headless", "--frames", "1"}), 2);
}

TEST_F(Run, PlayWithoutADisplaySaysSoAndFails) {
  const char* display = std::getenv("DISPLAY");
  // Copied before the unsetenv calls, since they may invalidate the pointer getenv returned. An
  // unset variable becomes an empty string, and is then not put back at the end.
  const std::string saved = display ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  testing::internal::CaptureStderr();
  // Without --headless the game wants a window. The arguments themselves are valid, so the status
  // is 1 and not the 2 of bad input.
  EXPECT_EQ(run({}), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no display"), std::string::npos);
  EXPECT_NE(err.find("--headless"), std::string::npos);
  if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
}

TEST(CommandLine, EveryOutsideNumberIsCheckedAndNamedWhenRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  // Covers values that are not finite, too large for their type (1e400 as a double, the 22-digit
  // frame count as a 64-bit integer), followed by stray text, or merely out of range, such as a dt
  // of 0.5.
  const Case cases[] = {
      {{"--dt", "nan"}, "--dt"},         {{"--dt", "inf"}, "--dt"},        {{"--dt", "1e400"}, "--dt"},
      {{"--dt", "0"}, "--dt"},           {{"--dt", "0.5"}, "--dt"},        {{"--dt", "0.01x"}, "--dt"},
      {{"--seconds", "nan"}, "--seconds"}, {{"--seconds", "-inf"}, "--seconds"},
      {{"--seconds", "-1"}, "--seconds"},  {{"--seconds", "1e9"}, "--seconds"},
      {{"--frames", "0"}, "--frames"},     {{"--frames", "4294967297000000000000"}, "--frames"},
      {{"--frames", "1e30"}, "--frames"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"busline", "--headless"};
    for (const auto& a : c.args) argv.push_back(a.c_str());
    const ParsedCommandLine parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_FALSE(parsed.options) << c.args[1];
    EXPECT_EQ(parsed.exitCode, 2) << c.args[1];
    EXPECT_NE(parsed.message.find(c.named), std::string::npos) << parsed.message;
  }
  // Large values that must still pass, so that the limits can't be tightened below a day of
  // seconds or a hundred million frames.
  const char* good[] = {"busline", "--headless", "--dt", "0.05", "--seconds", "86400", "--frames", "100000000"};
  const ParsedCommandLine parsed = parseCommandLine(8, good);
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_FLOAT_EQ(parsed.options->frameSeconds, 0.05f);
  EXPECT_EQ(parsed.options->seconds, 86400.0);
  EXPECT_EQ(parsed.options->frames, 100000000L);
}

TEST_F(Run, AScriptThatIsAFolderOrADeviceIsRefused) {
  std::filesystem::create_directories(root_ / "scripts.scn");
  EXPECT_EQ(run({"--headless", "--script", (root_ / "scripts.scn").string()}), 2);
  // /dev/zero opens and reads without error but has no end, so a loader that read it whole would
  // never finish.
  EXPECT_EQ(run({"--headless", "--script", "/dev/zero"}), 2);
}

// --- the log file ---------------------------------------------------------------------

std::string readText(const std::filesystem::path& file) {
  // A file that can't be opened reads as an empty string, so a missing log shows up as a failed
  // search.
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search resumes one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(Run, TheLogIsAppendedAcrossRunsAndReadableByItsOwnerOnly) {
  write("pass.scn", "wait 0.1\n");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(run({"--headless", "--script", (root_ / "pass.scn").string()}), 0);
  spdlog::default_logger()->flush();
  const auto log = root_ / "data" / "busline.log";
  // The line reaches the file although run() passes --log-level off.
  EXPECT_EQ(count(readText(log), "scenario passed"), 2u) << "the first run's lines are still there";
  struct stat info {};
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  // The mask drops the file type bits of st_mode and keeps the permissions: read and write for the
  // owner, nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(Run, ALongLogBecomesTheOneOldFileAndANewOneStarts) {
  std::filesystem::create_directories(root_ / "data");
  const auto log = root_ / "data" / "busline.log";
  const auto old = root_ / "data" / "busline.1.log";
  std::ofstream(old) << "the run before last\n";
  // With its first line and line ends, this log is 14 bytes over kLogFileBytes, so the next run
  // has to set it aside.
  std::ofstream(log) << "the last run\n" << std::string(kLogFileBytes, 'x') << "\n";
  write("pass.scn", "wait 0.1\n");
  EXPECT_EQ(run({"--headless", "--script", (root_ / "pass.scn").string()}), 0);
  spdlog::default_logger()->flush();
  EXPECT_LT(std::filesystem::file_size(log), kLogFileBytes / 2);
  EXPECT_NE(readText(log).find("scenario passed"), std::string::npos);
  // rfind from position 0 can match only at the very start, so the old file must begin with the
  // last run's text.
  EXPECT_EQ(readText(old).rfind("the last run", 0), 0u) << "one old file: the run before last is gone";
  EXPECT_FALSE(std::filesystem::exists(root_ / "data" / "busline.2.log"));
  struct stat info {};
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(Run, ALogThatCannotBeOpenedGoesToTheTerminalAndTheGamePlays) {
  write("pass.scn", "store set UserCash int 5\nexpect store UserCash int 5\n");
  // A data folder that cannot exist, and a log name taken by a folder.
  std::filesystem::create_directories(root_ / "taken" / "busline.log");
  // /dev/null is not a folder, so nothing can be created below it. In the second case the data
  // folder is fine, but a folder already sits where the log file should go.
  const std::string folders[] = {"/dev/null/busline", (root_ / "taken").string()};
  for (const std::string& folder : folders) {
    testing::internal::CaptureStderr();
    // Built by hand because run() has its own --data-dir.
    std::vector<std::string> all{"busline", "--data-dir", folder, "--assets", (root_ / "assets").string(),
                                 "--log-level", "off", "--headless", "--script", (root_ / "pass.scn").string()};
    std::vector<const char*> argv;
    for (const auto& a : all) argv.push_back(a.c_str());
    const ParsedCommandLine parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(parsed.options);
    // The script also stores and reads back a value, so the store must work within the run even
    // when its folder can't exist.
    EXPECT_EQ(runGame(*parsed.options), 0) << folder;
    const std::string err = testing::internal::GetCapturedStderr();
    // The failure is reported exactly once per run, and on stderr even with the log level off.
    EXPECT_EQ(count(err, "cannot be opened"), 1u) << err;
    EXPECT_NE(err.find("the log goes to the terminal only"), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace busline::test
