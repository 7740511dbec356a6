#pragma once
// Turns the fingers' down, move and up into the UI's pointer events, finger by finger, so the
// steering wheel, a pedal and a button can each be held by their own finger at once. The mouse
// is finger 0.
//
// For each finger:
//   down  the topmost raycast target under it is hit; the nearest of it and its parents that
//         takes presses gets pointerDown, and the nearest that takes drags becomes the finger's
//         drag target.
//   move  the drag target gets beginDrag once, then drag on every move. When the press and
//         drag targets are one element (a slider, the joystick, the steering wheel) dragging
//         starts with the first move; when they differ (a button inside a scroll view) it
//         starts only once the finger has moved the drag threshold, and then the press is
//         cancelled: the button gets pointerUp and will not click.
//   up    the press target gets pointerUp, then click if the finger is released over it
//         (over the element or one of its children); then the drag target gets endDrag.
// An element that can no longer receive events (hidden, disabled, destroyed) is dropped from
// the finger silently.

#include <map>

#include "platform/ui/hit_test.h"

namespace busline::ui {

struct PointerEvent {
  int finger = 0;
  Vec2 position{0.0f};       // screen pixels, origin bottom left, y up
  Vec2 pressPosition{0.0f};  // where this finger went down
  Vec2 delta{0.0f};          // movement since this finger's previous event
};

// What the router needs of the UI under the fingers.
class PointerScene {
 public:
  virtual ~PointerScene() = default;

  [[nodiscard]] virtual ElementId hitAt(Vec2 screenPoint) = 0;
  // The nearest of `hit` and its ancestors that takes presses or drags, or kNoElement.
  [[nodiscard]] virtual ElementId pressTargetFor(ElementId hit) = 0;
  [[nodiscard]] virtual ElementId dragTargetFor(ElementId hit) = 0;
  [[nodiscard]] virtual bool canReceive(ElementId element) const = 0;

  virtual void pointerDown(ElementId element, const PointerEvent& e) = 0;
  virtual void pointerUp(ElementId element, const PointerEvent& e) = 0;
  virtual void click(ElementId element, const PointerEvent& e) = 0;
  virtual void beginDrag(ElementId element, const PointerEvent& e) = 0;
  virtual void drag(ElementId element, const PointerEvent& e) = 0;
  virtual void endDrag(ElementId element, const PointerEvent& e) = 0;
};

class PointerRouter {
 public:
  // Screen pixels a finger must travel before a scroll view takes it from a button.
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  void down(PointerScene& scene, int finger, Vec2 screenPoint);
  void move(PointerScene& scene, int finger, Vec2 screenPoint);
  void up(PointerScene& scene, int finger, Vec2 screenPoint);
  // Lets go of a finger without a click: its press target gets pointerUp, a drag ends.
  void cancel(PointerScene& scene, int finger);
  // Lets go, silently, of elements that were hidden, disabled or destroyed while held, so
  // one shown again later does not take a press it never saw. Run once a frame.
  void dropGoneTargets(const PointerScene& scene);
  // Forgets every finger without sending anything (the scene that held them is gone).
  void forgetAll() { fingers_.clear(); }

  // Held by some finger that is over it: buttons show their pressed look.
  [[nodiscard]] bool isPressed(ElementId element) const;
  [[nodiscard]] bool isFingerDown(int finger) const { return fingers_.contains(finger); }
  [[nodiscard]] int fingersDown() const { return static_cast<int>(fingers_.size()); }

 private:
  struct Finger {
    ElementId pressTarget = kNoElement;
    ElementId dragTarget = kNoElement;
    Vec2 pressPosition{0.0f};
    Vec2 position{0.0f};
    bool dragging = false;
    bool overPressTarget = false;
  };

  void finish(PointerScene& scene, int finger, Vec2 screenPoint, bool mayClick);
  PointerEvent eventFor(int finger, const Finger& f, Vec2 screenPoint) const;
  void dropGone(const PointerScene& scene, Finger& f) const;
  bool shouldStartDrag(const Finger& f, Vec2 screenPoint) const;
  void startDrag(PointerScene& scene, Finger& f, const PointerEvent& e);
  bool releasedOverPressTarget(PointerScene& scene, const Finger& f, Vec2 screenPoint) const;

  std::map<int, Finger> fingers_;
  float dragThreshold_ = 10.0f;
};

}  // namespace busline::ui
