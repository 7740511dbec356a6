#pragma once
// The city level module: registers the level's component classes (level
// controller, countdown, dialogs, stops, HUD, driving input) and the
// scenario commands that drive a bus along a level's route.

namespace busline {

class Engine;
struct ModuleOptions;

void installCity(Engine& engine, const ModuleOptions& options);

}  // namespace busline
