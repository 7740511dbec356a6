#pragma once
// The UI module's per-frame work:
//   before update  this frame's finger events (the window's and the scenario script's) become
//                  pointer events on the elements under the fingers, finger by finger, so
//                  button handlers run before the components' update; then the keys press
//                  the controls they are bound to (key_press.h), and the back key goes to
//                  what is on top (back_action.h);
//   2D layer       every canvas is drawn, with each control in its current look.
// Positions handed to game code are screen points from the bottom left (canvas_scaling.h).

#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/render/overlay_drawer.h"
#include "platform/subsystem.h"
#include "platform/ui/canvas_scaling.h"
#include "platform/ui/key_fingers.h"
#include "platform/ui/pointer_router.h"

namespace busline {

class GameObject;

class UiSystem final : public Subsystem, public render::OverlayDrawer {
 public:
  UiSystem();
  ~UiSystem() override;

  const char* name() const override { return "ui"; }
  void beforeUpdate(Engine& engine) override;
  void sceneUnloading(Engine& engine, Scene& scene) override;
  void drawOverlay(render::UiPainter& painter) override;

  // The screen of the last frame drawn (the reference screen before any).
  const ui::UiScreen& screen() const { return screen_; }

  // Held by a finger that is over it now.
  bool isPressed(const GameObject& element) const;
  // A finger at the element's centre would touch it: it is shown and nothing covers it there
  // (a dialog's backdrop covers the driving controls).
  bool touchable(GameObject& element);
  // The element a finger at `screenPoint` would touch: the topmost raycast target; nullptr
  // when there is none.
  GameObject* elementAt(Vec2 screenPoint);
  // The centre of an element's rectangle in screen points from the top left, as scenario
  // scripts and the input's fingers count them; nullopt for an object on no canvas.
  std::optional<Vec2> topLeftCentreOf(const GameObject& element) const;

 private:
  class Elements;

  void routeFingers(Engine& engine);
  // Keys press their controls as fingers (key_fingers.h).
  void routeKeys(Engine& engine);
  void noteWhetherKeysPressControls(Engine& engine);
  // The back key acts on the top-most element with a BackAction, if any.
  void routeBackKey(Engine& engine);

  std::unique_ptr<Elements> elements_;
  ui::PointerRouter router_;
  ui::KeyFingers keyFingers_;
  const Scene* keysLookedAt_ = nullptr;  // the scene whose KeyPress controls were looked for
  ui::UiScreen screen_;
};

}  // namespace busline
