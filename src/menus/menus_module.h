#pragma once
// Installs the menus: registers the start-up screen, splash, main menu, mode
// and level selection components, the ad and store-link components of their
// panels, the way into the stunt mode and the small scene helpers (once per
// process), and sends a tapped stunt promotion to the stunt garage.

namespace busline {

class Engine;
struct ModuleOptions;

void installMenus(Engine& engine, const ModuleOptions& options);

}  // namespace busline
