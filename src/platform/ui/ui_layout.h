#pragma once
// Where UI elements are on screen, worked out on demand from their canvas, rectangles and
// transforms.

#include "platform/ui/canvas_scaling.h"
#include "platform/ui/rect_layout.h"

namespace busline {

class Canvas;
class GameObject;

namespace ui {

// The canvas `object` is drawn on (the outermost one above it, or its own), or nullptr.
Canvas* canvasOf(const GameObject& object);
// The layout `object` asks for: its RectTransform's anchors, pivot and size with its
// transform's position, turn and scale; a full-parent rectangle when it has no RectTransform.
RectLayout layoutOf(const GameObject& object);
// The whole-screen rectangle of a canvas.
PlacedRect placeCanvas(const Canvas& canvas, const UiScreen& screen);
// An element's rectangle, found through its parents up to its canvas; the screen's rectangle
// for an object on no canvas.
PlacedRect placeElement(const GameObject& object, const UiScreen& screen);
// The UI's current screen: the running UI module's, or the reference screen.
const UiScreen& currentScreen();

}  // namespace ui
}  // namespace busline
