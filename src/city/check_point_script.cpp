#include "city/check_point_script.h"

#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/registry.h"

namespace busline {

void CheckPointScript::describe(ClassBuilder<CheckPointScript>& c) {
  c.field("checkpointpath", &CheckPointScript::checkpointpath);
}

void CheckPointScript::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("checkpoint")) return;
  setShown(checkpointpath, false);
}

}  // namespace busline
