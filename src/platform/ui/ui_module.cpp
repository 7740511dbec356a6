/*
 * Connects the UI to an engine: its component classes go into the shared registry, a UiSystem
 * joins the engine's subsystems, and two engine hooks answer where an element's centre is and
 * whether it is pressed. The registry part happens once per process, the rest for each engine
 * installed.
 */
#include "platform/ui/ui_module.h"

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/back_action.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/key_press.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace busline {
namespace {

// The static local runs its initialiser on the first call alone, so installing the UI in a second
// engine doesn't add the classes again.
void registerClassesOnce() {
  static const bool registered = [] {
    Registry& r = Registry::instance();
    r.add<Canvas>("Canvas");
    r.add<RectTransform>("RectTransform");
    r.add<Graphic>("Graphic");
    r.add<Image, Graphic>("Image");
    r.add<Text, Graphic>("Text");
    r.add<Selectable>("Selectable");
    r.add<Button, Selectable>("Button");
    r.add<Slider, Selectable>("Slider");
    r.add<ScrollView>("ScrollView");
    r.add<PointerEvents>("PointerEvents");
    r.add<BackAction>("BackAction");
    r.add<Joystick>("Joystick");
    r.add<KeyPress>("KeyPress");
    return true;
  }();
  (void)registered;
}

}  // namespace

void installUi(Engine& engine, const ModuleOptions& /*options*/) {
  registerClassesOnce();
  engine.addSubsystem(std::make_unique<UiSystem>());
  // Both hooks look the UI system up at each call instead of keeping a pointer; with none present
  // they answer nullopt and false. They hold the engine by reference, so they must not outlive it.
  engine.hooks().screenCentreOf = [&engine](GameObject& element) -> std::optional<Vec2> {
    UiSystem* ui = uiSystem(engine);
    return ui ? ui->topLeftCentreOf(element) : std::nullopt;
  };
  engine.hooks().isPressed = [&engine](const GameObject& element) {
    UiSystem* ui = uiSystem(engine);
    return ui && ui->isPressed(element);
  };
}

UiSystem* uiSystem(Engine& engine) { return engine.subsystem<UiSystem>(); }

}  // namespace busline
