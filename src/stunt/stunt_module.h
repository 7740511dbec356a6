#pragma once
// The stunt play module: course zones, finish and failure, nitro, grip, the
// stunt zone show, music and ambient behaviours, the course builder and the
// dialogs of the stunt play scene "GamePlay".

namespace busline {

class Engine;
struct ModuleOptions;

void installStunt(Engine& engine, const ModuleOptions& options);

}  // namespace busline
