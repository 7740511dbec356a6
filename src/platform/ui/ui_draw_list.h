#pragma once
// The UI as it stands this frame: every shown element of every enabled root canvas, in the
// order they are drawn (canvases by sortingOrder, then each canvas's hierarchy depth first),
// with where each lies on screen and the scroll-view clip around it.

#include <optional>
#include <vector>

#include "platform/ui/canvas_scaling.h"
#include "platform/ui/rect_layout.h"

namespace busline {

class GameObject;
class Scene;

namespace ui {

struct DrawnElement {
  GameObject* object = nullptr;
  PlacedRect rect;
  std::optional<Rect> clip;  // screen points
};

std::vector<DrawnElement> buildDrawList(const Scene& scene, const UiScreen& screen);

}  // namespace ui
}  // namespace busline
