#pragma once
// How a run wants the engine's modules (physics, rendering, UI, audio,
// animation) and the game's modules set up. The app fills it from the command
// line; each module's install reads it.

namespace busline {

struct ModuleOptions {
  bool headless = true;
  // A headless run that will still render frames (for --screenshot or a
  // scenario's screenshot command): the renderer starts offscreen.
  bool renderOffscreen = false;
  // A headless run that renders no pixels still walks its scene for the
  // renderer's counters (tests read them); the game's own headless runs turn
  // that off, since nobody looks.
  bool countHeadlessFrames = true;
  // The main menu's frame-rate counter is drawn (--show-fps); players see none.
  bool showFrameRate = false;
};

}  // namespace busline
