/*
 * Keeps the list of loadable scenes and turns load requests into a swap of the running scene. A
 * direct load only records an index, while an asynchronous one holds a builder that advanceAsync
 * steps until the scene is complete. Both wait for applyPendingChange, which serves the direct
 * request first and discards an asynchronous one with it. loadNow skips the waiting and swaps on
 * the spot. Requested indices are checked before they are stored, since the later steps use them
 * unchecked.
 */
#include "platform/scene_manager.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"

namespace busline {

// Objects built per frame by an asynchronous load: small enough that the old
// scene keeps its frame rate, large enough that a level loads in a second.
constexpr int kObjectsPerFrame = 64;

// built stays null until the builder is done, and then marks the load as ready to swap. The handle
// is shared with the caller, so it stays readable after this struct is gone.
struct SceneManager::PendingAsync {
  int index;
  std::shared_ptr<AsyncLoad> handle;
  std::unique_ptr<SceneBuilder> builder;
  std::unique_ptr<Scene> built;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
// Defined here because the header only forward-declares PendingAsync, and unique_ptr needs the
// complete type to destroy it.
SceneManager::~SceneManager() = default;

void SceneManager::loadBuildList(const std::filesystem::path& buildListFile) {
  std::ifstream in(buildListFile);
  if (!in) throw SceneError(buildListFile, "", "", "the build list cannot be read");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in, nullptr, true, true);
  } catch (const nlohmann::json::parse_error& e) {
    throw SceneError(buildListFile, "", "", std::string("is not valid JSON: ") + e.what());
  }
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    throw SceneError(buildListFile, "", "scenes", "the build list needs a list \"scenes\" of {name, file}");
  }
  // Collected apart from entries_, so a bad entry further down throws with the old list still in
  // place.
  std::vector<SceneEntry> entries;
  for (const auto& e : doc["scenes"]) {
    if (!e.is_object() || !e.contains("name") || !e.contains("file") || !e["name"].is_string() ||
        !e["file"].is_string()) {
      throw SceneError(buildListFile, "", "scenes", "every entry needs a \"name\" and a \"file\"");
    }
    entries.push_back({e["name"].get<std::string>(), buildListFile.parent_path() / e["file"].get<std::string>()});
  }
  setBuildList(std::move(entries));
}

void SceneManager::setBuildList(std::vector<SceneEntry> entries) { entries_ = std::move(entries); }

// With duplicate names the first entry wins; a later one can be reached only by index.
std::optional<int> SceneManager::indexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> SceneManager::checkedIndex(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) return std::nullopt;
  return buildIndex;
}

bool SceneManager::load(std::string_view name) {
  auto index = indexOf(name);
  if (!index) {
    spdlog::error("scene \"{}\" is not on the build list and cannot be loaded", std::string(name));
    return false;
  }
  return load(*index);
}

bool SceneManager::load(int buildIndex) {
  if (!checkedIndex(buildIndex)) {
    spdlog::error("scene index {} is not on the build list", buildIndex);
    return false;
  }
  // A second request before the swap overwrites the first.
  pendingDirect_ = buildIndex;
  return true;
}

bool SceneManager::reload() {
  const int index = engine_.scene().buildIndex();
  if (index < 0) {
    spdlog::error("the running scene is not on the build list and cannot be reloaded");
    return false;
  }
  return load(index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
  auto index = indexOf(name);
  if (!index) {
    spdlog::error("scene \"{}\" is not on the build list and cannot be loaded", std::string(name));
    return nullptr;
  }
  return loadAsync(*index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
  if (!checkedIndex(buildIndex)) {
    spdlog::error("scene index {} is not on the build list", buildIndex);
    return nullptr;
  }
  // A newer request replaces one still building.
  auto pending = std::make_unique<PendingAsync>();
  pending->index = buildIndex;
  pending->handle = std::make_shared<AsyncLoad>();
  pending->handle->sceneName_ = entries_[static_cast<size_t>(buildIndex)].name;
  pending->builder = std::make_unique<SceneBuilder>(engine_, entries_[static_cast<size_t>(buildIndex)].file,
                                                    entries_[static_cast<size_t>(buildIndex)].name, buildIndex);
  async_ = std::move(pending);
  return async_->handle;
}

void SceneManager::loadNow(std::string_view name) {
  auto index = indexOf(name);
  if (!index) throw SceneError(std::string(name), "", "", "is not a scene on the build list");
  const SceneEntry& entry = entries_[static_cast<size_t>(*index)];
  // Built before anything is dropped: if this throws, the running scene and the pending requests
  // are untouched.
  auto scene = buildScene(engine_, entry.file, entry.name, *index);
  pendingDirect_.reset();
  async_.reset();
  swapTo(std::move(scene));
}

// A step that returns 0.5 shows as 0.45, and a finished build stays at 0.9 until
// applyPendingChange sets 1. A built scene that may not activate yet waits without further work.
void SceneManager::advanceAsync() {
  if (!async_ || async_->built) return;
  // Errors in a scene file are fatal for the run (the caller exits with status 2).
  const float progress = async_->builder->step(kObjectsPerFrame);
  // The last tenth is the activation, reported once the scene is swapped in.
  // Never backwards: templates found while building add work to the estimate.
  async_->handle->progress_ = std::max(async_->handle->progress_, std::min(progress, 1.0f) * 0.9f);
  if (async_->builder->done()) async_->built = async_->builder->take();
}

bool SceneManager::hasPendingChange() const { return pendingDirect_.has_value() || async_ != nullptr; }

bool SceneManager::applyPendingChange() {
  if (pendingDirect_) {
    const int index = *pendingDirect_;
    // Cleared before the build, so a load that throws is not tried again by the next call.
    pendingDirect_.reset();
    async_.reset();
    const SceneEntry& entry = entries_[static_cast<size_t>(index)];
    swapTo(buildScene(engine_, entry.file, entry.name, index));
    return true;
  }
  if (async_ && async_->built && async_->handle->allowSceneActivation) {
    // Taken out of async_ first, so a loadAsync made during the swap is not overwritten and this
    // handle can still be updated afterwards.
    auto pending = std::move(async_);
    swapTo(std::move(pending->built));
    pending->handle->progress_ = 1.0f;
    pending->handle->done_ = true;
    return true;
  }
  return false;
}

void SceneManager::swapTo(std::unique_ptr<Scene> next) {
  // Logged before the move, which leaves next null.
  spdlog::info("scene {} ({})", next->name(), next->buildIndex());
  engine_.replaceScene(std::move(next));
}

}  // namespace busline
