#pragma once
// Installs the garages: registers BusSelectionScriptNew, BusRotation and the
// stunt garage's MyCarSelection and Select_level (once per process) and routes the advertising service's completed rewarded videos
// to the live garage's GiveReward.

namespace busline {

class Engine;
struct ModuleOptions;

void installGarage(Engine& engine, const ModuleOptions& options);

}  // namespace busline
