/*
 * Registers the Animator class once per process, while every engine passed in gets an
 * AnimatorSystem of its own.
 */
#include "platform/anim/anim_module.h"

#include "platform/anim/animator.h"
#include "platform/engine.h"

namespace busline {

void installAnim(Engine& engine, const ModuleOptions& /*options*/) {
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::instance().add<Animator>("Animator");
  }
  engine.addSubsystem(std::make_unique<AnimatorSystem>());
}

}  // namespace busline
