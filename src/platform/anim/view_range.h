#pragma once
// ViewRange: how near a camera something must be for a frame to show it in
// detail. Each enabled camera sees as far as the nearest of its far clip, the
// render system's draw distance and the pose distance: a person farther than
// that is a few pixels tall, and the swing of a leg is not seen. Animators
// leave their limbs' pose for later out of this range, and pedestrians leave
// their transform (see Animator and PavementWalker).
//
// Things out of view need not look every frame: the range counts a new view
// (generation) each time a camera appears, goes, or strays kDrift metres from
// where it stood at the last count. Something that looked at one view with
// kDrift more reach need not look again until the next.
//
// A scene with no camera has no view to judge by: there everything counts as
// seen, so a test or tool that runs a scene without a camera gets every pose.

#include <cstddef>
#include <vector>

#include "platform/math.h"

namespace busline {

class Engine;

class ViewRange {
 public:
  static constexpr float kPoseDistance = 150.0f;  // metres
  // What an animated figure reaches round the point that stands for it: its
  // limbs, and the camera's move between this look and the frame drawn.
  static constexpr float kFigureExtent = 5.0f;  // metres
  static constexpr float kDrift = 5.0f;          // metres a camera moves within one view

  // Looks at the running scene's enabled cameras now.
  void refresh(Engine& engine);
  // Forgets the cameras (the scene is going): everything is seen until the next look.
  void clear();

  // Whether something within `extent` metres of `point` may be in a frame.
  bool sees(Vec3 point, float extent = kFigureExtent) const;
  std::size_t cameraCount() const { return eyes_.size(); }
  // Counts the views, as above.
  unsigned generation() const { return generation_; }

  // Metres beyond which limbs are not posed; kPoseDistance unless a test or a
  // quality setting says otherwise.
  void setPoseDistance(float metres) { poseDistance_ = metres; }
  float poseDistance() const { return poseDistance_; }

 private:
  struct Eye {
    Vec3 at{0.0f};
    float reach = 0.0f;
  };
  bool strayed() const;

  std::vector<Eye> eyes_;
  std::vector<Eye> anchors_;  // the eyes when the generation last changed
  unsigned generation_ = 0;
  float poseDistance_ = kPoseDistance;
};

}  // namespace busline
