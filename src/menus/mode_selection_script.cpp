/*
 * Handles the mode buttons: two of them show the loading overlay and hand the scene change to a
 * slider routine, the third shows a notice that a delayed call hides again.
 */
#include "menus/mode_selection_script.h"

#include "menus/scene_loading.h"
#include "platform/registry.h"
#include "platform/ui/slider.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

void ModeSelectionScript::describe(ClassBuilder<ModeSelectionScript>& c) {
  c.field("loading", &ModeSelectionScript::loading)
      .field("TextEnable", &ModeSelectionScript::TextEnable)
      .field("slider", &ModeSelectionScript::slider)
      .method("StuntMode", &ModeSelectionScript::StuntMode)
      .method("cityStuntMode", &ModeSelectionScript::cityStuntMode)
      .method("backbuttonclicked", &ModeSelectionScript::backbuttonclicked)
      .method("WaitForTextFalse", &ModeSelectionScript::WaitForTextFalse);
}

void ModeSelectionScript::StuntMode() {
  playButtonClick(scene());
  // Stored before the load is started, so the next scene finds the chosen mode however quickly it
  // opens.
  keys::SelectedMode.write(store(), kCityCareerMode);
  // The slider sits inside the overlay, so the overlay has to be shown before the routine moves
  // the slider.
  setShown(loading, true);
  startRoutine(loadSceneWithSlider("LevelSelection", slider));
}

void ModeSelectionScript::cityStuntMode() {
  playButtonClick(scene());
  setShown(TextEnable, true);
  // The method is named by string; it has to match the name listed in describe().
  invoke("WaitForTextFalse", kNoticeSeconds);
}

void ModeSelectionScript::backbuttonclicked() {
  playButtonClick(scene());
  setShown(loading, true);
  startRoutine(loadSceneWithSlider("MainMenu", slider));
}

void ModeSelectionScript::WaitForTextFalse() { setShown(TextEnable, false); }

}  // namespace busline
