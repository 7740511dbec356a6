#pragma once
// How another module draws into the 2D layer: a subsystem that also derives
// from OverlayDrawer is found by the render system, which calls drawOverlay
// once a frame after the 3D scene, between the frame's begin and end:
//
//   class UiSystem : public busline::Subsystem, public busline::render::OverlayDrawer {
//     void drawOverlay(busline::render::UiPainter& painter) override { ...canvases... }
//   };
//
// The painter's units and calls are described in platform/render/ui_painter.h.

#include "platform/render/ui_painter.h"

namespace busline::render {

class OverlayDrawer {
 public:
  virtual ~OverlayDrawer() = default;
  virtual void drawOverlay(UiPainter& painter) = 0;
};

}  // namespace busline::render
