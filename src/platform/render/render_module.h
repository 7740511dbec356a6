#pragma once
// Installs the render module: registers MeshRenderer, Camera, Light,
// ParticleEmitter and LensFlare, opens the window (or the offscreen driver for
// a headless run that renders, see ModuleOptions), adds the render system and
// sets the engine's screenshot hook.

#include "platform/module_options.h"

namespace busline {

class Engine;
class RenderSystem;

void installRender(Engine& engine, const ModuleOptions& options);

// The engine's render system; nullptr when the module is not installed.
RenderSystem* renderSystem(Engine& engine);

}  // namespace busline
