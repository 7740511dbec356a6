#include "city/level_summary.h"

#include "city/gameplay_script.h"
#include "city/level_clock.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/ui/text.h"

namespace busline {

void LevelSummary::describe(ClassBuilder<LevelSummary>& c) {
  c.field("timeLeftText", &LevelSummary::timeLeftText).field("passengersText", &LevelSummary::passengersText);
}

int passengersOfTheLevel(const Scene& scene) {
  // Every stop of a level, the final one too, has its bay under "BusBays"
  // (the stops themselves are gone once served).
  const GameObject* bays = scene.findPath("BusBays");
  return bays ? static_cast<int>(bays->childCount()) : 0;
}

void LevelSummary::onEnable() {
  const GameplayScript* level = GameplayScript::instance.get();
  if (timeLeftText && level) timeLeftText->text = ToMinuteSeconds(level->currentTime());
  if (passengersText) passengersText->text = std::to_string(passengersOfTheLevel(scene()));
}

}  // namespace busline
