#pragma once
// The game-state module: loads the settings file, switches analytics, adds
// the local advertising and achievements services to the engine, and adds the
// scenario command that moves the clock.

namespace busline {

class Engine;
struct ModuleOptions;

void installState(Engine& engine, const ModuleOptions& options);

}  // namespace busline
