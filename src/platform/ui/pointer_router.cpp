/*
 * Keeps one record per finger, from down until up or cancel, and turns its motion into calls on
 * the scene. The press and drag targets are chosen once, at down; later steps only drop them, so a
 * finger sliding onto another element does not hand it the press. Both up and cancel end in finish
 * and differ in whether a click may follow. Before move or finish sends anything, targets that the
 * scene says can no longer receive events are cleared.
 */
#include "platform/ui/pointer_router.h"

#include <glm/geometric.hpp>

namespace busline::ui {

void PointerRouter::down(PointerScene& scene, int finger, Vec2 screenPoint) {
  // A down for a finger already down means its up was lost: end that press without a click.
  if (auto old = fingers_.find(finger); old != fingers_.end()) {
    finish(scene, finger, old->second.position, false);
  }
  const ElementId hit = scene.hitAt(screenPoint);
  Finger f;
  f.pressTarget = hit == kNoElement ? kNoElement : scene.pressTargetFor(hit);
  f.dragTarget = hit == kNoElement ? kNoElement : scene.dragTargetFor(hit);
  f.pressPosition = screenPoint;
  f.position = screenPoint;
  f.overPressTarget = f.pressTarget != kNoElement;
  // Stored before pointerDown is sent, so a handler that asks isPressed or isFingerDown already
  // sees this finger.
  fingers_[finger] = f;
  if (f.pressTarget != kNoElement) scene.pointerDown(f.pressTarget, eventFor(finger, f, screenPoint));
}

void PointerRouter::move(PointerScene& scene, int finger, Vec2 screenPoint) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;  // a mouse moving with no button held: nothing to do
  Finger& f = it->second;
  dropGone(scene, f);
  // Built before position is overwritten, since delta is measured from it: a finger last at (10,
  // 10) and now at (13, 14) gives (3, 4).
  const PointerEvent e = eventFor(finger, f, screenPoint);
  f.position = screenPoint;
  f.overPressTarget = releasedOverPressTarget(scene, f, screenPoint);
  if (!f.dragging && shouldStartDrag(f, screenPoint)) startDrag(scene, f, e);
  if (f.dragging) scene.drag(f.dragTarget, e);
}

void PointerRouter::up(PointerScene& scene, int finger, Vec2 screenPoint) {
  finish(scene, finger, screenPoint, true);
}

void PointerRouter::cancel(PointerScene& scene, int finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) finish(scene, finger, it->second.position, false);
}

void PointerRouter::finish(PointerScene& scene, int finger, Vec2 screenPoint, bool mayClick) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  Finger f = it->second;
  fingers_.erase(it);  // first, so that handlers see the finger as lifted
  dropGone(scene, f);
  const PointerEvent e = eventFor(finger, f, screenPoint);
  if (f.pressTarget != kNoElement) {
    // Decided before pointerUp, whose handler may hide or move the element; canReceive is asked
    // again afterwards so the click does not reach an element which that handler disabled.
    const bool clicked = mayClick && releasedOverPressTarget(scene, f, screenPoint);
    scene.pointerUp(f.pressTarget, e);
    if (clicked && scene.canReceive(f.pressTarget)) scene.click(f.pressTarget, e);
  }
  if (f.dragging && scene.canReceive(f.dragTarget)) scene.endDrag(f.dragTarget, e);
}

void PointerRouter::dropGoneTargets(const PointerScene& scene) {
  for (auto& [finger, f] : fingers_) dropGone(scene, f);
}

bool PointerRouter::isPressed(ElementId element) const {
  for (const auto& [finger, f] : fingers_) {
    if (f.pressTarget == element && f.overPressTarget) return true;
  }
  return false;
}

PointerEvent PointerRouter::eventFor(int finger, const Finger& f, Vec2 screenPoint) const {
  return PointerEvent{finger, screenPoint, f.pressPosition, screenPoint - f.position};
}

void PointerRouter::dropGone(const PointerScene& scene, Finger& f) const {
  if (f.pressTarget != kNoElement && !scene.canReceive(f.pressTarget)) f.pressTarget = kNoElement;
  if (f.dragTarget != kNoElement && !scene.canReceive(f.dragTarget)) {
    f.dragTarget = kNoElement;
    f.dragging = false;
  }
}

bool PointerRouter::shouldStartDrag(const Finger& f, Vec2 screenPoint) const {
  if (f.dragTarget == kNoElement) return false;
  if (f.dragTarget == f.pressTarget) return true;
  // Measured from the press point, not the last move, so slow travel adds up: at the default
  // threshold of 10, a press at (0, 0) moved to (6, 8) starts the drag.
  return glm::distance(screenPoint, f.pressPosition) >= dragThreshold_;
}

void PointerRouter::startDrag(PointerScene& scene, Finger& f, const PointerEvent& e) {
  f.dragging = true;
  if (f.pressTarget != kNoElement && f.pressTarget != f.dragTarget) {
    scene.pointerUp(f.pressTarget, e);  // the scroll view took the finger: no click
    // Cleared so that finish sends neither a second pointerUp nor a click for this press.
    f.pressTarget = kNoElement;
    f.overPressTarget = false;
  }
  scene.beginDrag(f.dragTarget, e);
}

bool PointerRouter::releasedOverPressTarget(PointerScene& scene, const Finger& f,
                                            Vec2 screenPoint) const {
  if (f.pressTarget == kNoElement) return false;
  const ElementId hit = scene.hitAt(screenPoint);
  return hit != kNoElement && scene.pressTargetFor(hit) == f.pressTarget;
}

}  // namespace busline::ui
