/*
 * Prepares an engine for vehicle trials with headless modules; its one function has the signature
 * of the install hook in TrialOptions.
 */
#include "vehicle_modules.h"

#include "app/modules.h"
#include "platform/engine.h"
#include "platform/physics/physics_module.h"
#if HAVE_BUSLINE_RENDER
#include "platform/render/render_module.h"
#endif

namespace busline::trials {

void installVehicleModules(Engine& engine) {
  ModuleOptions options;
  options.headless = true;
  installPhysics(engine, options);
#if HAVE_BUSLINE_RENDER
  installRender(engine, options);
#endif
}

}  // namespace busline::trials
