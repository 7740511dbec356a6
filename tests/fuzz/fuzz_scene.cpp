// Feeds arbitrary bytes to the scene loader as a scene file: it must either
// build the scene or throw a SceneError, never crash.

#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"

namespace {

using namespace busline;

// A component with fields of many kinds (plain values, text, vector, colour, references, a list
// and an event), so that scene text naming this type can reach the loader's reading of each kind.
class Everything : public Component {
 public:
  static void describe(ClassBuilder<Everything>& c) {
    c.field("b", &Everything::b).field("i", &Everything::i).field("f", &Everything::f).field("s", &Everything::s)
        .field("v", &Everything::v).field("c", &Everything::c).field("o", &Everything::o).field("p", &Everything::p)
        .field("l", &Everything::l).field("e", &Everything::e).method("M", &Everything::M)
        .method("N", &Everything::N);
  }
  void M() {}
  void N(int) {}
  bool b = false;
  int i = 0;
  float f = 0.0f;
  std::string s;
  Vec3 v{0.0f};
  Color c{1.0f};
  Ref<GameObject> o;
  Ref<Everything> p;
  std::vector<Ref<GameObject>> l;
  Event e;
};

struct Setup {
  Setup() {
    setupLog({spdlog::level::off, std::nullopt});
    Registry::instance().add<Everything>("Everything");
    // The process id keeps fuzzers running side by side from overwriting each other's scene file.
    dir = std::filesystem::temp_directory_path() / ("busline-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "prefabs");
    std::ofstream(dir / "prefabs" / "t.json") << R"({"name": "T", "components": [{"type": "Everything"}]})";
    // Comes last: the type is registered and the prefab is on disk before the engine is given the
    // directory.
    engine = std::make_unique<Engine>(EngineOptions{dir, nullptr, true});
  }
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // Built on the first input and kept for the later ones, so they all share one engine.
  static Setup setup;
  const auto file = setup.dir / "scene.json";
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // buildScene() opens the file.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    auto scene = buildScene(*setup.engine, file, "Fuzz", 0);
    // Only SceneError counts as a refusal; another exception escapes and ends the run as a crash.
    scene->destroyAllObjects();
  } catch (const SceneError&) {
  }
  return 0;
}
