#include "app/modules.h"

#include "platform/engine.h"
#if HAVE_BUSLINE_CITY
#include "city/drive_commands.h"
#include "city/walk_commands.h"
#endif
#if HAVE_BUSLINE_STATE
#include "state/clock_commands.h"
#endif
#if HAVE_BUSLINE_AUDIO
#include "platform/audio/audio_module.h"
#endif
#if HAVE_BUSLINE_ANIM
#include "platform/anim/anim_module.h"
#endif
#if HAVE_BUSLINE_RENDER
#include "platform/render/render_module.h"
#endif
#if HAVE_BUSLINE_UI
#include "platform/ui/ui_module.h"
#endif
#if HAVE_BUSLINE_PHYSICS
#include "platform/physics/physics_module.h"
#endif
#if HAVE_BUSLINE_STATE
#include "state/state_module.h"
#endif
#if HAVE_BUSLINE_MENUS
#include "menus/menus_module.h"
#endif
#if HAVE_BUSLINE_GARAGE
#include "garage/garage_module.h"
#endif
#if HAVE_BUSLINE_CITY
#include "city/city_module.h"
#endif
#if HAVE_BUSLINE_STUNT
#include "stunt/stunt_drive_commands.h"
#include "stunt/stunt_module.h"
#endif

// Each module adds its include and its install call here, guarded by the
// HAVE_ flag that src/app/CMakeLists.txt sets when the module's library exists.

namespace busline {

// Each install registers its module's classes once per process and adds its
// subsystem to this engine.
void installModules(Engine& engine, const ModuleOptions& options) {
#if HAVE_BUSLINE_AUDIO
  installAudio(engine, options);
#endif
#if HAVE_BUSLINE_ANIM
  installAnim(engine, options);
#endif
#if HAVE_BUSLINE_RENDER
  installRender(engine, options);
#endif
#if HAVE_BUSLINE_UI
  installUi(engine, options);
#endif
#if HAVE_BUSLINE_PHYSICS
  installPhysics(engine, options);
#endif
#if HAVE_BUSLINE_STATE
  installState(engine, options);
#endif
#if HAVE_BUSLINE_MENUS
  installMenus(engine, options);
#endif
#if HAVE_BUSLINE_GARAGE
  installGarage(engine, options);
#endif
#if HAVE_BUSLINE_CITY
  installCity(engine, options);
#endif
#if HAVE_BUSLINE_STUNT
  installStunt(engine, options);
#endif
}

void registerScenarioCommands() {
#if HAVE_BUSLINE_CITY
  addDriveCommands();
  addWalkCommands();
#endif
#if HAVE_BUSLINE_STATE
  addClockCommands();
#endif
#if HAVE_BUSLINE_STUNT
  addStuntDriveCommands();  // wraps the city's drive
#endif
}

}  // namespace busline
