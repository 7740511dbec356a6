#pragma once
// Scenario scripts: text files of commands, one a line ('#' starts a comment),
// that drive the headless game through its real scenes, UI and physics and
// check what is shown and stored. The language is in docs/scenarios.md.

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/value.h"

namespace busline {

class Engine;
class GameObject;
class Component;
class Scene;

struct ScenarioCommand {
  int line = 0;
  std::string text;                 // the line as written, for messages
  std::vector<std::string> words;   // split, quotes removed from quoted words
};

struct Scenario {
  std::filesystem::path file;
  std::vector<ScenarioCommand> commands;
};

struct ScenarioParseError {
  int line = 0;
  std::string message;
};

// Reads and checks a script. Returns the error of the first bad line, if any.
std::optional<ScenarioParseError> parseScenario(const std::string& text, Scenario& out);

// What running a command found: nothing (passed), or why it failed.
struct CommandOutcome {
  bool passed = true;
  std::string message;  // expectation and actual value when it failed
  static CommandOutcome pass() { return {}; }
  static CommandOutcome fail(std::string why) { return {false, std::move(why)}; }
};

// The runner's services for commands, including those modules add.
class ScenarioContext {
 public:
  ScenarioContext(Engine& engine, float frameSeconds);
  Engine& engine() { return engine_; }
  float frameSeconds() const { return frameSeconds_; }
  // Runs one frame of the fixed frame time.
  void frame();
  // True once the running scene's components have started: a frame has run
  // since it was swapped in.
  bool sceneStarted() const;
  // The game was asked to quit (its Quit button, a signal in a headless run):
  // a command that runs frames stops at once and passes, and the script ends.
  bool quitRequested() const;
  // An element of the scene by the language's rules, or why it is not there.
  struct Element {
    GameObject* object = nullptr;
    Component* component = nullptr;  // set for @Class and PATH:Class
  };
  std::optional<Element> resolve(const std::string& element, std::string& problem);

 private:
  // Scene::findPath, kept while the scene's paths stay as they were: a
  // `wait until` asks for the same path every frame.
  GameObject* findPath(const std::string& path);
  struct FoundPath {
    std::uint64_t stamp = 0;  // the scene's paths stamp when it was found
    GameObject* object = nullptr;
  };
  std::unordered_map<std::string, FoundPath> foundPaths_;
  Engine& engine_;
  float frameSeconds_;
  const Scene* scene_ = nullptr;   // the scene seen after the last frame
  std::uint64_t sceneSeenAt_ = 0;  // the frame count when it was first seen
};

// A command added by a module ("drive to EL timeout SECONDS", "brake").
struct ScenarioExtension {
  // Checks the words at parse time; "" when they are well formed.
  std::function<std::string(const std::vector<std::string>& words)> check;
  std::function<CommandOutcome(ScenarioContext& context, const std::vector<std::string>& words)> run;
};
void addScenarioCommand(const std::string& verb, ScenarioExtension extension);
const std::map<std::string, ScenarioExtension>& scenarioExtensions();

// The value a key's readers assume while it is not stored ("totalLevels" reads
// as 1), so that `expect store` compares an unstored key with what the game
// would read. The game's table of progress keys sets it; nullopt: the type's zero.
using StoreDefaultLookup = std::function<std::optional<Value>(const std::string& key, const std::string& type)>;
void setStoreDefaults(StoreDefaultLookup lookup);

struct ScenarioResult {
  int exitCode = 0;      // 0 passed, 1 an expectation failed
  std::string message;   // "file:line: command: what failed"
  // Set when a quit request ended the script: "file:line: command", the
  // command that was running (the rest of the script did not run).
  std::string quitIn;
};

ScenarioResult runScenario(Engine& engine, const Scenario& scenario, float frameSeconds);

// A literal of the language: 3, 2.5, true, "text", [1, 2, 3]; nullopt if malformed
// or nested deeper than kMaxListNesting.
std::optional<Value> parseLiteral(const std::string& word);
inline constexpr int kMaxListNesting = 256;

// The longest wait or timeout a script may ask for: an hour of game time, which
// a headless run plays in well under a minute.
inline constexpr double kMaxScenarioSeconds = 3600.0;
// The SECONDS of a wait or a timeout: a number from 0 to kMaxScenarioSeconds.
std::optional<double> parseScenarioSeconds(const std::string& word);

}  // namespace busline
