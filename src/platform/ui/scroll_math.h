#pragma once
// How far a scroll view's content may move. Content larger than its viewport may move until
// one of its edges meets the viewport's edge; content smaller than the viewport stays inside
// it. All lengths in the viewport's own space (canvas units).
//
// The normalized position runs from 0, content's lower (left, bottom) edge at the viewport's
// lower edge, to 1, its upper (right, top) edge at the viewport's upper edge; so a vertical
// list at 1 shows its top.

#include "platform/ui/ui_geometry.h"

namespace busline::ui {

// The nearest allowed position of the content's lower corner.
Vec2 clampContentMin(const Rect& viewport, Vec2 contentSize, Vec2 contentMin);
Vec2 normalizedScroll(const Rect& viewport, Vec2 contentSize, Vec2 contentMin);
Vec2 contentMinFor(const Rect& viewport, Vec2 contentSize, Vec2 normalized);

}  // namespace busline::ui
