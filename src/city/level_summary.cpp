#include "city/level_summary.h"

#include "city/final_position_script.h"
#include "city/gameplay_script.h"
#include "city/level_clock.h"
#include "city/parking_position_script.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/ui/text.h"

namespace busline {

void LevelSummary::describe(ClassBuilder<LevelSummary>& c) {
  c.field("timeLeftText", &LevelSummary::timeLeftText).field("passengersText", &LevelSummary::passengersText);
}

int passengersOfTheLevel(const Scene& scene) {
  // The stops themselves, not their bays: a city's bays serve every level, and
  // the final stop waits inactive until the last stop is served.
  return static_cast<int>(scene.findObjectsOfType<ParkingPositionScript>(true).size() +
                          scene.findObjectsOfType<FinalPositionScript>(true).size());
}

void LevelSummary::onEnable() {
  const GameplayScript* level = GameplayScript::instance.get();
  if (!level) return;
  if (timeLeftText) timeLeftText->text = ToMinuteSeconds(level->currentTime());
  if (passengersText) passengersText->text = std::to_string(level->passengersOfTheRun());
}

}  // namespace busline
