#pragma once
// The engine's modules (physics, rendering, UI, audio, animation) and the
// game's own component classes, installed into an engine by one call.

namespace busline {

class Engine;

struct ModuleOptions {
  bool headless = true;
  // A headless run that will still render frames (for --screenshot or a
  // scenario's screenshot command): the renderer starts offscreen.
  bool renderOffscreen = false;
  // A headless run that renders no pixels still walks its scene for the
  // renderer's counters (tests read them); the game's own headless runs turn
  // that off, since nobody looks.
  bool countHeadlessFrames = true;
};

// Registers every component class once per process, and adds each module's
// subsystem to `engine`.
void installModules(Engine& engine, const ModuleOptions& options);

// Adds the scenario commands that modules bring ("drive", "brake"), so a
// script can be checked before any engine exists.
void registerScenarioCommands();

}  // namespace busline
