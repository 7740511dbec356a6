/*
 * Loads a lane network once, then finds its signal heads in the scene and switches their lamps as
 * game time runs. start() turns head paths into heads_, and update() advances seconds_ before
 * showHeads() looks up each head's aspect. A failed load leaves the default-constructed network in
 * lanes_, so the pointer stays usable in later steps.
 */
#include "city/traffic_lanes.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "city/shared_lane_network.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace busline {

namespace {

// Indexed by the aspect cast to int, so the order must match SignalAspect's values.
constexpr const char* kLightNames[] = {"Green", "Amber", "Red"};

}  // namespace

void TrafficLanes::describe(ClassBuilder<TrafficLanes>& c) {
  c.field("network", &TrafficLanes::network).field("density", &TrafficLanes::density);
}

void TrafficLanes::load() {
  if (loaded_) return;
  // Set before the attempt, so a failed network is logged once and not tried again.
  loaded_ = true;
  try {
    lanes_ = sharedLaneNetwork(network.text);
    valid_ = true;
  } catch (const LaneNetworkError& error) {
    problem_ = error.what();
    spdlog::error("city: scene \"{}\", object {}: TrafficLanes.network {}; no traffic drives", gameObject().scene().name(),
                  gameObject().path(), problem_);
  }
}

void TrafficLanes::awake() { load(); }

void TrafficLanes::start() {
  for (const Signal& signal : lanes_->signals()) {
    for (const SignalHead& head : signal.heads) {
      GameObject* object = gameObject().scene().findPath(head.path);
      if (!object) {
        spdlog::warn("city: scene \"{}\": signal \"{}\" has no head object \"{}\"", gameObject().scene().name(),
                     signal.id, head.path);
        continue;
      }
      // Keeps a pointer into lanes_, which must therefore not be replaced afterwards.
      heads_.push_back({Ref<GameObject>(object), head.group, &signal, signal.greenPhases(head.group), -1});
    }
  }
  showHeads();
}

void TrafficLanes::update() {
  seconds_ += time().deltaTime();
  showHeads();
}

void TrafficLanes::showHeads() {
  for (Head& head : heads_) {
    if (!head.object) continue;
    const int aspect = static_cast<int>(head.signal->aspectOf(head.greenPhases, seconds_));
    if (aspect == head.shown) continue;
    head.shown = aspect;
    for (int light = 0; light < 3; ++light) {
      if (GameObject* lamp = head.object->findChild(kLightNames[light])) lamp->setActive(light == aspect);
    }
  }
}

int TrafficLanes::carCount() const {
  if (!valid_ || density <= 0.0f) return 0;
  // 400 m at density 0.6 gives 2.4, which rounds to 2 cars.
  return static_cast<int>(std::lround(lanes_->totalLength() / 100.0f * density));
}

}  // namespace busline
