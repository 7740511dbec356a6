#pragma once
// The game-state module: loads the settings file, switches analytics, and
// adds the local advertising service to the engine.

namespace busline {

class Engine;
struct ModuleOptions;

void installState(Engine& engine, const ModuleOptions& options);

}  // namespace busline
