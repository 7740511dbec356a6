#pragma once
// Installs the UI module: registers Canvas, RectTransform, Graphic, Image, Text, Selectable,
// Button, Slider, ScrollView, PointerEvents and Joystick (once per process), adds the UI
// system and gives scenario scripts the centre of an element to tap.

#include "platform/module_options.h"

namespace busline {

class Engine;
class UiSystem;

void installUi(Engine& engine, const ModuleOptions& options);

// The engine's UI system; nullptr when the module is not installed.
UiSystem* uiSystem(Engine& engine);

}  // namespace busline
