#include "app/modules.h"

#include "platform/engine.h"

// Each module adds its include and its install call here, guarded by the
// HAVE_ flag that src/app/CMakeLists.txt sets when the module's library exists.

namespace busline {

namespace {

void registerClassesOnce() {
  static bool registered = false;
  if (registered) return;
  registered = true;
}

}  // namespace

void installModules(Engine& engine, const ModuleOptions& options) {
  registerClassesOnce();
  (void)engine;
  (void)options;
}

}  // namespace busline
