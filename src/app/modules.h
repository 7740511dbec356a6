#pragma once
// The engine's modules (physics, rendering, UI, audio, animation) and the
// game's own component classes, installed into an engine by one call.

#include "platform/module_options.h"

namespace busline {

class Engine;

// Registers every component class once per process, and adds each module's
// subsystem to `engine`.
void installModules(Engine& engine, const ModuleOptions& options);

// Adds the scenario commands that modules bring ("drive", "brake"), so a
// script can be checked before any engine exists.
void registerScenarioCommands();

}  // namespace busline
