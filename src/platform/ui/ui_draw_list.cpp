/*
 * Flattens the scene's canvases into one list ordered back to front, used for painting and for hit
 * testing alike. The root canvases are sorted, then each is walked depth first, and every child is
 * placed inside the rectangle just worked out for its parent. The clip travels down the same
 * recursion and narrows at each scroll-view viewport.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>
#include <unordered_set>

#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_layout.h"

namespace busline::ui {
namespace {

std::vector<Canvas*> rootCanvases(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.findObjectsOfType<Canvas>()) {
    // A canvas nested in another fails this test, because canvasOf gives the outermost one; the
    // walk reaches it as an ordinary element.
    if (c->isActiveAndEnabled() && canvasOf(c->gameObject()) == c) canvases.push_back(c);
  }
  // Stable, so canvases with equal sortingOrder keep the order the scene gave them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::unordered_set<const GameObject*> viewports(const Scene& scene) {
  std::unordered_set<const GameObject*> found;
  scene.forEachEnabled<ScrollView>([&](ScrollView& s) { found.insert(&s.viewportObject()); });
  return found;
}

class Walk {
 public:
  Walk(std::vector<DrawnElement>& out, std::unordered_set<const GameObject*> viewports)
      : out_(out), viewports_(std::move(viewports)) {}

  void visit(GameObject& object, const PlacedRect& rect, const std::optional<Rect>& clip) {
    out_.push_back({&object, rect, clip});
    std::optional<Rect> childClip = clip;
    if (viewports_.contains(&object)) {
      const Rect bounds = rect.screenBounds();
      // Only the children get the narrower clip; the viewport itself keeps the outer one. Nested
      // viewports spanning x 0..100 and 50..200 leave 50..100.
      childClip = clip ? clip->intersection(bounds) : bounds;
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
      GameObject& child = *object.child(i);
      if (child.activeSelf()) visit(child, placeRect(layoutOf(child), rect), childClip);
    }
  }

 private:
  std::vector<DrawnElement>& out_;
  std::unordered_set<const GameObject*> viewports_;
};

}  // namespace

std::vector<DrawnElement> buildDrawList(const Scene& scene, const UiScreen& screen) {
  std::vector<DrawnElement> list;
  Walk walk(list, viewports(scene));
  for (Canvas* canvas : rootCanvases(scene)) {
    walk.visit(canvas->gameObject(), placeCanvas(*canvas, screen), std::nullopt);
  }
  return list;
}

}  // namespace busline::ui
