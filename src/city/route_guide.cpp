/*
 * Finds the next target by scanning the whole target list every frame, and switches guides and
 * stop marks only when that index changes. At the start it records which references were bound, so
 * that a reference found empty later reads as a finished stop and not as one that was never set.
 */
#include "city/route_guide.h"

#include "city/check_point_script.h"
#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/registry.h"

namespace busline {

void RouteGuide::describe(ClassBuilder<RouteGuide>& c) {
  c.field("targets", &RouteGuide::targets)
      .field("guides", &RouteGuide::guides)
      .field("stopMarks", &RouteGuide::stopMarks);
}

void RouteGuide::start() {
  bound_.clear();
  for (const Ref<GameObject>& target : targets) bound_.push_back(static_cast<bool>(target));
  update();
}

// A destroyed target gives false here too, so nextTarget asks reached first.
bool RouteGuide::isStop(std::size_t target) const {
  const GameObject* object = targets[target].get();
  return object && !object->getComponent<CheckPointScript>();
}

// A checkpoint when the bus has crossed it; a stop when it has ended and gone;
// a bay that stays (the hotel's) once its zone is switched off for good.
bool RouteGuide::reached(std::size_t target) const {
  const GameObject* object = targets[target].get();
  if (!object) return target < bound_.size() && bound_[target];
  if (const auto* checkpoint = object->getComponent<CheckPointScript>()) return checkpoint->crossed();
  const auto* zone = object->getComponent<BoxCollider>();
  return zone && !zone->enabled();
}

// An uncrossed checkpoint neither moves the result nor ends the scan. With checkpoint 0 uncrossed,
// checkpoint 1 crossed and stop 2 open, the result is 2.
std::size_t RouteGuide::nextTarget() const {
  std::size_t next = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (reached(i)) {
      next = i + 1;
    } else if (isStop(i)) {
      break;
    }
  }
  return next;
}

void RouteGuide::showOnly(std::size_t target) {
  for (std::size_t i = 0; i < guides.size(); ++i) setShown(guides[i], i == target);
  std::size_t stop = 0;
  for (std::size_t i = 0; i < targets.size() && stop < stopMarks.size(); ++i) {
    // A stop that was bound and is now gone still uses up its mark, which keeps the later marks
    // matched to their stops; a never-bound entry uses none.
    if (!targets[i] && !(i < bound_.size() && bound_[i])) continue;
    const bool checkpoint = targets[i] && targets[i]->getComponent<CheckPointScript>();
    if (checkpoint) continue;
    setShown(stopMarks[stop++], !reached(i));
  }
  shown_ = target;
}

void RouteGuide::update() {
  const std::size_t next = nextTarget();
  // shown_ starts at the largest size_t, which no index reaches, so the first call does the
  // initial display.
  if (next != shown_) showOnly(next);
}

}  // namespace busline
