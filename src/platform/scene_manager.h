#pragma once
// The build list and scene changes.
//
// The build list (assets/scenes/build.json) gives every scene a name, an
// index and a file; only scenes on it load. Loading replaces the running
// scene at the end of the frame. An asynchronous load builds the new scene a
// little every frame while the old one keeps running, reports its progress
// from 0 to 1, and swaps at the end of a frame once it is built and allowed.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace busline {

class Engine;
class Scene;
class SceneBuilder;

struct SceneEntry {
  std::string name;
  std::filesystem::path file;  // resolved against the scenes folder
};

// A running asynchronous load, watched by the scene that started it.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Reads the build list. Throws SceneError naming the file when it is unreadable.
  void loadBuildList(const std::filesystem::path& buildListFile);
  void setBuildList(std::vector<SceneEntry> entries);
  const std::vector<SceneEntry>& buildList() const { return entries_; }
  std::optional<int> indexOf(std::string_view name) const;

  // Requests a load at the end of this frame. False (and a log line) for a
  // name or index not on the build list.
  bool load(std::string_view name);
  bool load(int buildIndex);
  bool reload();
  std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
  std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);

  // Loads a scene now, outside any frame (start-up, tests). Throws SceneError.
  void loadNow(std::string_view name);

  // --- driven by the engine ---------------------------------------------------
  // Builds a slice of a running asynchronous load.
  void advanceAsync();
  // Applies a requested change; true when the scene changed.
  bool applyPendingChange();
  bool hasPendingChange() const;

 private:
  struct PendingAsync;

  std::optional<int> checkedIndex(int buildIndex) const;
  void swapTo(std::unique_ptr<Scene> next);

  Engine& engine_;
  std::filesystem::path scenesDir_;
  std::vector<SceneEntry> entries_;
  std::optional<int> pendingDirect_;
  std::unique_ptr<PendingAsync> async_;
};

}  // namespace busline
