#pragma once
// Installs the animation module: registers Animator and adds the animator
// system that advances them each frame.

#include "platform/module_options.h"

namespace busline {

class Engine;

void installAnim(Engine& engine, const ModuleOptions& options);

}  // namespace busline
