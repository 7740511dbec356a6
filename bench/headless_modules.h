#pragma once
// The game's modules for a headless benchmark run: every class registered
// once per process, as the game does, and an engine with every module but
// the renderer (a headless frame draws nothing), or with the renderer's
// headless backend when asked for.

#include "app/modules.h"
#include "city/city_module.h"
#include "platform/anim/anim_module.h"
#include "platform/audio/audio_module.h"
#include "platform/engine.h"
#include "platform/physics/physics_module.h"
#include "platform/ui/ui_module.h"
#include "state/state_module.h"
#include "stunt/stunt_module.h"

namespace busline::bench {

inline void registerEveryClass() {
  static bool done = false;
  if (done) return;
  done = true;
  Engine scratch({BUSLINE_ASSET_DIR, nullptr, true});
  installModules(scratch, {});
}

inline void installForRun(Engine& engine, bool withRender) {
  const ModuleOptions options{true, false};
  if (withRender) {
    installModules(engine, options);
    return;
  }
  installAudio(engine, options);
  installAnim(engine, options);
  installUi(engine, options);
  installPhysics(engine, options);
  installState(engine, options);
  installCity(engine, options);
  installStunt(engine, options);
}

}  // namespace busline::bench
