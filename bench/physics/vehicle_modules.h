#pragma once
// The modules a vehicle template needs: physics, and the renderer for its
// looks when the renderer is built (headless: nothing is drawn).

namespace busline {
class Engine;
}

namespace busline::trials {

void installVehicleModules(Engine& engine);

}  // namespace busline::trials
