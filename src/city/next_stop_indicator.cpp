/*
 * Each frame the HUD's stop line is rebuilt from the scene: the children of "Objectives" are
 * sorted into a kept list, the first active stop in it is named, and its ground distance to the
 * driven bus is written out. That same distance feeds a small state machine that notices a bus
 * driving on past the stop and starts the hint's countdown. The list, the watched stop and the
 * countdown carry over between frames.
 */
#include "city/next_stop_indicator.h"

#include <cctype>
#include <cmath>

#include "city/driven_bus_input.h"
#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/physics/vehicle_input.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/texts.h"
#include "platform/ui/text.h"

namespace busline {

void NextStopIndicator::describe(ClassBuilder<NextStopIndicator>& c) {
  c.field("stopText", &NextStopIndicator::stopText)
      .field("box", &NextStopIndicator::box)
      .field("missedHint", &NextStopIndicator::missedHint)
      .field("passRadius", &NextStopIndicator::passRadius)
      .field("missedRadius", &NextStopIndicator::missedRadius)
      .field("hintSeconds", &NextStopIndicator::hintSeconds);
}

std::string nextStopLine(const std::string& name, float metres) {
  // Rounds to the nearest ten, halves upward: 134 m gives 130, 135 m gives 140, and under 5 m
  // gives 0.
  const int tens = static_cast<int>(std::lround(std::max(0.0f, metres) / 10.0f)) * 10;
  return gameTexts().show("hud.next_stop_line", {{"stop", name}, {"metres", std::to_string(tens)}});
}

int busStopNumber(const std::string& objectName) {
  size_t digits = objectName.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(objectName[digits - 1]))) --digits;
  const std::string number = objectName.substr(digits);
  // At most four digits are taken, so the conversion below cannot overflow; a longer number counts
  // as none.
  if (number.empty() || number.size() > 4) return 0;
  return std::stoi(number);
}

const std::vector<NextStopIndicator::Objective>& NextStopIndicator::objectives() {
  if (!objectivesRoot_) {
    objectivesRoot_ = scene().findPath("Objectives");
    objectives_.clear();
  }
  const GameObject* root = objectivesRoot_.get();
  if (!root) return objectives_;
  // Children are compared one by one as well as counted, so a swap or reorder that leaves the
  // count unchanged still rebuilds the list.
  bool same = objectives_.size() == root->childCount();
  for (size_t i = 0; same && i < objectives_.size(); ++i) same = objectives_[i].object.get() == root->child(i);
  if (!same) {
    objectives_.clear();
    for (size_t i = 0; i < root->childCount(); ++i) {
      GameObject* child = root->child(i);
      objectives_.push_back({child, componentByClass(*child, "ParkingPositionScript") != nullptr,
                             componentByClass(*child, "FinalPositionScript") != nullptr});
    }
  }
  return objectives_;
}

const GameObject* NextStopIndicator::nextStop(std::string& name) {
  int busStops = 0;
  for (const Objective& objective : objectives()) {
    const GameObject* child = objective.object.get();
    // Counted before the skip below, so inactive bus stops still hold their place in the fallback
    // number.
    if (objective.busStop) ++busStops;
    if (!child || !child->activeInHierarchy() || !(objective.busStop || objective.finalStop)) continue;
    // Served stops are gone from the list: the name keeps the stop's own number.
    const int number = busStopNumber(child->name());
    name = objective.finalStop
               ? gameTexts().show("hud.final_stop")
               : gameTexts().show("hud.bus_stop", {{"number", std::to_string(number > 0 ? number : busStops)}});
    return child;
  }
  return nullptr;
}

void NextStopIndicator::watchForAMiss(const GameObject* stop, float distance) {
  // A new stop starts with a clean slate; an approach to the one before it must not raise a hint
  // here.
  if (stop != watched_) {
    watched_ = stop;
    cameClose_ = false;
  }
  if (distance < passRadius) cameClose_ = true;
  // With the default radii, 15 m arms it, 20 m changes nothing and 29 m starts the hint. Disarming
  // makes it fire once per approach.
  if (cameClose_ && distance > missedRadius) {
    cameClose_ = false;
    hintLeft_ = hintSeconds;
  }
}

void NextStopIndicator::update() {
  std::string name;
  const GameObject* stop = nextStop(name);
  const VehicleInput* input = drivenVehicleInput(scene());
  if (stop && input) {
    const Vec3 gap = stop->position() - input->gameObject().position();
    const float distance = glm::length(Vec2(gap.x, gap.z));
    if (stopText) stopText->showData(nextStopLine(name, distance));
    watchForAMiss(stop, distance);
  } else if (stopText) {
    stopText->showData("");
  }
  // The box depends on the stop alone: with a stop but no driven bus it stays shown with an empty
  // line.
  if (box && box->activeSelf() != (stop != nullptr)) box->setActive(stop != nullptr);
  hintLeft_ = std::max(0.0f, hintLeft_ - time().deltaTime());
  if (missedHint && missedHint->activeSelf() != (hintLeft_ > 0.0f)) missedHint->setActive(hintLeft_ > 0.0f);
}

}  // namespace busline
