#include "menus/mode_selection_script.h"

#include "menus/button_click.h"
#include "menus/scene_loading.h"
#include "menus/shown.h"
#include "platform/registry.h"
#include "platform/ui/slider.h"
#include "state/progress_keys.h"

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
  menus::playButtonClick(scene());
  keys::SelectedMode.write(store(), kCityCareerMode);
  menus::setShown(loading, true);
  startRoutine(loadSceneWithSlider("LevelSelection", slider));
}

void ModeSelectionScript::cityStuntMode() {
  menus::playButtonClick(scene());
  menus::setShown(TextEnable, true);
  invoke("WaitForTextFalse", kNoticeSeconds);
}

void ModeSelectionScript::backbuttonclicked() {
  menus::playButtonClick(scene());
  menus::setShown(loading, true);
  startRoutine(loadSceneWithSlider("MainMenu", slider));
}

void ModeSelectionScript::WaitForTextFalse() { menus::setShown(TextEnable, false); }

}  // namespace busline
