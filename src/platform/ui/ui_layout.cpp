/*
 * Places elements on demand by climbing to the outermost canvas and laying out each rectangle
 * inside its parent's on the way back down. Nothing is cached, so a result reflects the transforms
 * at the time of the call. The draw list uses the same layout and canvas steps, which keeps both
 * routes in agreement.
 */
#include "platform/ui/ui_layout.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace busline::ui {
namespace {

// The turn about the screen's normal: where the object's own x axis points.
float screenTurnDegrees(const GameObject& object) {
  // Turning the x axis by 90 degrees gives (0, 1), and atan2(1, 0) is 90 again.
  const Vec3 xAxis = object.localRotation() * kRight;
  return glm::degrees(std::atan2(xAxis.y, xAxis.x));
}

}  // namespace

Canvas* canvasOf(const GameObject& object) {
  Canvas* outermost = nullptr;
  // Climbs to the root without stopping at the first canvas, so the last one found wins. Disabled
  // canvases count too.
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (Canvas* c = o->getComponent<Canvas>()) outermost = c;
  }
  return outermost;
}

RectLayout layoutOf(const GameObject& object) {
  RectLayout layout;
  if (const auto* rt = object.getComponent<RectTransform>()) {
    layout.anchorMin = rt->anchorMin;
    layout.anchorMax = rt->anchorMax;
    layout.pivot = rt->pivot;
    layout.sizeDelta = rt->sizeDelta;
  } else {
    // Anchors at 0 and 1 with no extra size span the whole parent.
    layout.anchorMin = Vec2{0.0f};
    layout.anchorMax = Vec2{1.0f};
    layout.sizeDelta = Vec2{0.0f};
  }
  layout.anchoredPosition = Vec2{object.localPosition()};
  layout.rotation = screenTurnDegrees(object);
  layout.scale = Vec2{object.localScale()};
  return layout;
}

PlacedRect placeCanvas(const Canvas& canvas, const UiScreen& screen) {
  const CanvasScaling scaling = canvas.scaling();
  return canvasRect(screen.canvasSize(scaling), screen.pointsPerCanvasUnit(scaling));
}

PlacedRect placeElement(const GameObject& object, const UiScreen& screen) {
  const Canvas* canvas = canvasOf(object);
  if (!canvas) return canvasRect(screen.size());
  // Ends the recursion. Past this line the canvas lies above the object, so parent() cannot be
  // null.
  if (&canvas->gameObject() == &object) return placeCanvas(*canvas, screen);
  return placeRect(layoutOf(object), placeElement(*object.parent(), screen));
}

const UiScreen& currentScreen() {
  // Static, because callers receive a reference that must outlive the call.
  static const UiScreen reference;
  if (!Engine::hasCurrent()) return reference;
  const UiSystem* ui = Engine::current().subsystem<UiSystem>();
  return ui ? ui->screen() : reference;
}

}  // namespace busline::ui
