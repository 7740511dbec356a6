#pragma once
// Installs the garage: registers BusSelectionScriptNew and BusRotation (once
// per process) and routes the advertising service's completed rewarded videos
// to the live garage's GiveReward.

namespace busline {

class Engine;
struct ModuleOptions;

void installGarage(Engine& engine, const ModuleOptions& options);

}  // namespace busline
