/*
 * Carries the view number between the store and the FollowCamera beside it: start and update read
 * the store, NextView writes it, and apply sets the camera and notes in shown_ the view it took.
 */
#include "city/camera_view_switch.h"

#include "platform/object.h"
#include "platform/physics/follow_camera.h"
#include "platform/registry.h"
#include "state/progress_keys.h"

namespace busline {

void CameraViewSwitch::describe(ClassBuilder<CameraViewSwitch>& c) { c.method("NextView", &CameraViewSwitch::NextView); }

void CameraViewSwitch::start() { apply(keys::CameraView.read(store())); }

void CameraViewSwitch::update() {
  const int stored = keys::CameraView.read(store());
  if (stored != shown_) apply(stored);
}

void CameraViewSwitch::NextView() {
  const int next = (shown_ + 1) % FollowCamera::kViewCount;
  // Stored as well as applied, else the next update would read the old number and switch back.
  keys::CameraView.write(store(), next);
  apply(next);
}

void CameraViewSwitch::apply(int view) {
  FollowCamera* camera = gameObject().getComponent<FollowCamera>();
  if (!camera) return;
  camera->setView(view);
  shown_ = camera->view;  // out of range: the follow view
}

}  // namespace busline
