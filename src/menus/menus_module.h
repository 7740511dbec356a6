#pragma once
// Installs the menus: registers the start-up screen, splash, main menu, mode
// and level selection components, the ad and store-link components of their
// panels and the small scene helpers (once per process).

namespace busline {

class Engine;
struct ModuleOptions;

void installMenus(Engine& engine, const ModuleOptions& options);

}  // namespace busline
