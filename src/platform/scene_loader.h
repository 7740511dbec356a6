#pragma once
// Scene files and object templates (JSON; the format is in docs/scene-files.md).
//
// A bad file stops the load with one SceneError naming the file, the object
// path and the field, rather than leave a half-built scene.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace busline {

class Engine;
class GameObject;
class Scene;

class SceneError : public std::runtime_error {
 public:
  SceneError(const std::filesystem::path& file, const std::string& objectPath, const std::string& field,
             const std::string& problem);
  const std::string& file() const { return file_; }
  const std::string& objectPath() const { return objectPath_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  std::string objectPath_;
  std::string field_;
};

// Builds a scene from its file a slice at a time, so an asynchronous load can
// spread the work over frames. The scene is not live until the engine swaps it in.
class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::filesystem::path file, std::string sceneName, int buildIndex);
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // Does about `budget` objects' worth of work. Returns progress in 0..1;
  // 1 once the scene is complete. Throws SceneError.
  float step(int budget);
  bool done() const;
  std::unique_ptr<Scene> take();

 private:
  struct State;
  float stepUnchecked(int budget);
  std::unique_ptr<State> state_;
};

// The whole file at once.
std::unique_ptr<Scene> buildScene(Engine& engine, const std::filesystem::path& file, std::string sceneName,
                                  int buildIndex);

// Builds the template `templateName` (assets/prefabs/<templateName>.json)
// into `scene` under `parent` (nullptr: a root). In a live scene the copy is
// created and enabled at once. Throws SceneError.
GameObject* instantiateTemplate(Scene& scene, std::string_view templateName, GameObject* parent = nullptr);

}  // namespace busline
