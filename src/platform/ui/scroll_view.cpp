/*
 * Moves a content object behind a viewport, by drag or by normalized position. Both ways measure
 * the two with place, work out where the content's lower corner should go and leave the clamping
 * and the move to moveContentMinTo. A drag is reckoned from the start values that handleBeginDrag
 * stores, so that call has to come before handleDrag.
 */
#include "platform/ui/scroll_view.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/scroll_math.h"
#include "platform/ui/ui_layout.h"

namespace busline {

void ScrollView::describe(ClassBuilder<ScrollView>& c) {
  c.field("content", &ScrollView::content)
      .field("viewport", &ScrollView::viewport)
      .field("horizontal", &ScrollView::horizontal)
      .field("vertical", &ScrollView::vertical)
      .property<Vec2>("normalizedPosition", &ScrollView::normalizedPosition, &ScrollView::setNormalizedPosition)
      .property<float>("horizontalNormalizedPosition", &ScrollView::horizontalNormalizedPosition,
                       &ScrollView::setHorizontalNormalizedPosition)
      .property<float>("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition,
                       &ScrollView::setVerticalNormalizedPosition);
}

GameObject& ScrollView::viewportObject() const {
  GameObject* v = viewport.get();
  return v ? *v : gameObject();
}

Vec2 ScrollView::normalizedPosition() const {
  Placement p;
  if (!place(p)) return Vec2{0.0f};
  return ui::normalizedScroll(p.viewport.local, p.contentSize, p.contentMin);
}

void ScrollView::setNormalizedPosition(Vec2 position) {
  Placement p;
  if (place(p)) moveContentMinTo(p, ui::contentMinFor(p.viewport.local, p.contentSize, position));
}

void ScrollView::handleBeginDrag(const PointerData& pointer) {
  Placement p;
  if (!place(p)) return;
  dragStartPointer_ = p.viewport.toLocal(pointer.pressPosition);  // the content keeps up with the finger from its first touch
  dragStartContentMin_ = p.contentMin;
}

void ScrollView::handleDrag(const PointerData& pointer) {
  Placement p;
  if (!isActiveAndEnabled() || !place(p)) return;
  // Measured from the start of the drag, not from the last event, so a finger that overshoots the
  // end by 30 has to come back 30 before the content follows.
  Vec2 moved = p.viewport.toLocal(pointer.position) - dragStartPointer_;
  if (!horizontal) moved.x = 0.0f;
  if (!vertical) moved.y = 0.0f;
  moveContentMinTo(p, dragStartContentMin_ + moved);
}

bool ScrollView::place(Placement& out) const {
  GameObject* c = content.get();
  if (!c) return false;
  const ui::UiScreen& screen = ui::currentScreen();
  out.viewport = ui::placeElement(viewportObject(), screen);
  const ui::PlacedRect placedContent = ui::placeElement(*c, screen);
  // The corner goes out to screen points and back into the viewport's space, which makes it
  // comparable with viewport.local.
  out.contentMin = out.viewport.toLocal(placedContent.toScreen.apply(placedContent.local.min));
  out.contentSize = placedContent.local.size();
  return true;
}

// Takes a Placement that place has just filled: content has to be set, and the shift is reckoned
// from p.contentMin.
void ScrollView::moveContentMinTo(const Placement& p, Vec2 wanted) {
  // A viewport 0..100 with content 300 long lets the corner lie from -200 to 0, so a wanted 20 is
  // kept at 0.
  const Vec2 kept = ui::clampContentMin(p.viewport.local, p.contentSize, wanted);
  GameObject& c = *content.get();
  // The content lives in the viewport's space, so its position moves as its corner does.
  c.setLocalPosition(c.localPosition() + Vec3{kept - p.contentMin, 0.0f});
}

}  // namespace busline
