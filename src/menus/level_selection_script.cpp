/*
 * Sets up the level screen from the save and carries a chosen level to the bus garage.
 * LevelButtonClicked() stores the level and opens the ready panel, then ReadyPanelFalse() shows
 * the loading screen and schedules LoadBusSelection(), which starts the scene load. The level
 * travels through the store, not through arguments.
 */
#include "menus/level_selection_script.h"

#include <algorithm>

#include "menus/scene_loading.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/slider.h"
#include "state/analytics.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

void LevelSelectionScript::describe(ClassBuilder<LevelSelectionScript>& c) {
  c.field("loading", &LevelSelectionScript::loading)
      .field("ReadyPanel", &LevelSelectionScript::ReadyPanel)
      .field("slider", &LevelSelectionScript::slider)
      .method("LevelButtonClicked", &LevelSelectionScript::LevelButtonClicked)
      .method("ReadyPanelFalse", &LevelSelectionScript::ReadyPanelFalse)
      .method("LoadBusSelection", &LevelSelectionScript::LoadBusSelection)
      .method("SelectButtonClicked", &LevelSelectionScript::SelectButtonClicked)
      .method("BackButtonClicked", &LevelSelectionScript::BackButtonClicked);
}

void LevelSelectionScript::start() {
  time().setTimeScale(1.0f);
  const int unlocked = keys::totalLevels.read(store());
  // The highest unlocked level is the current one until a level button is pressed.
  keys::CurrentLevel.write(store(), unlocked);
  // Must come before showLocksAbove(), which works on the list filled here.
  findLocks();
  showLocksAbove(unlocked);
}

void LevelSelectionScript::findLocks() {
  locks_.clear();
  GameObject* group = scene().find("Locks");
  if (!group) {
    spdlog::warn("level selection: the scene has no object \"Locks\" holding the level locks");
    return;
  }
  // Children past kLevelCount are ignored. A smaller group gives a shorter list, which
  // showLocksAbove() allows for by capping its count at the list's size.
  const size_t count = std::min<size_t>(group->childCount(), kLevelCount);
  for (size_t i = 0; i < count; ++i) locks_.emplace_back(group->child(i));
}

void LevelSelectionScript::showLocksAbove(int unlockedLevels) {
  // Locks go on first and the open ones come off below, so the result does not depend on how the
  // scene had them.
  for (const auto& lock : locks_) setShown(lock, true);
  // Level 1 is always open, whatever the save says.
  const size_t open = std::min(static_cast<size_t>(std::max(unlockedLevels, 1)), locks_.size());
  // With 3 unlocked levels this hides locks_[0] to locks_[2]. A saved 0 or negative count was
  // raised to 1 before the cast to size_t, where a negative would have become huge.
  for (size_t i = 0; i < open; ++i) setShown(locks_[i], false);
}

void LevelSelectionScript::LevelButtonClicked(int level) {
  playButtonClick(scene());
  // The button's number counts from 0 and the stored level from 1, so button 4 stores level 5.
  keys::CurrentLevel.write(store(), level + 1);
  setShown(ReadyPanel, true);
  if (Analytics::enabled()) {
    // Names the highest open level once "totalLevels" is stored, the pressed one before.
    Analytics::logEvent("LevelButtonClicked", keys::totalLevels.read(store(), level + 1));
  }
}

void LevelSelectionScript::ReadyPanelFalse() {
  // A second press while the garage is on its way would load it twice.
  if (leaving_) return;
  leaving_ = true;
  setShown(loading, true);
  // The method is named by a string, which the compiler cannot check: renaming LoadBusSelection()
  // means changing it here too.
  invoke("LoadBusSelection", kGarageDelaySeconds);
  gameLog("Currentr Level is {}", keys::CurrentLevel.read(store()));
}

void LevelSelectionScript::LoadBusSelection() { startRoutine(loadSceneWithSlider("BusSelection", slider)); }

void LevelSelectionScript::SelectButtonClicked() { playButtonClick(scene()); }

void LevelSelectionScript::BackButtonClicked() {
  playButtonClick(scene());
  setShown(loading, true);
  startRoutine(loadSceneWithSlider("ModeSelection", slider));
}

}  // namespace busline
