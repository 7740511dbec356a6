#pragma once
// The UI module for game code: canvases and element rectangles, images and texts, buttons,
// sliders, scroll views, pointer handlers on any element, the on-screen joystick, and the UI
// system (what is under a finger, what is held).
//
// Positions handed to game code are screen points: the 1280x720 reference screen stretched
// evenly to the window, origin at the bottom left, y up (canvas_scaling.h). Size controls for
// thumbs: about 100x100 canvas units or more (1 cm on a 6-inch phone).

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
