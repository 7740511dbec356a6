// The small scene helpers of the menus: the scene load behind the loading
// slider and the number texts of panels.
#include <algorithm>

#include "menu_scene_fixture.h"

#include "menus/mode_selection_script.h"
#include "menus/scene_loading.h"
#include "menus/store_value_text.h"
#include "platform/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace busline::test {
namespace {

class SceneHelpers : public MenuSceneTest {};

TEST_F(SceneHelpers, TheLoadingSliderFollowsTheLoadUntilTheNextSceneReplacesIt) {
  load("ModeSelection");
  auto& slider = component<Slider>("LoadingCanvas/Loading/Slider");
  // No button is pressed in this test, so the panel holding the slider is shown by hand.
  object("LoadingCanvas/Loading").setActive(true);
  auto* holder = engine->scene().findPath("ModeSelection");
  auto* starter = holder->getComponent<ModeSelectionScript>();
  ASSERT_NE(starter, nullptr);
  // The routine runs on a component of the scene being left, as it does when a menu button starts
  // a load.
  starter->startRoutine(loadSceneWithSlider("BusSelection", &slider));
  std::vector<float> seen;
  while (sceneName() == "ModeSelection") {
    // Sampling before the frame means the slider is read only while its own scene is still
    // running.
    seen.push_back(slider.value());
    frame();
  }
  EXPECT_EQ(sceneName(), "BusSelection");
  // This has to stop the test on failure, because front() and back() below need a vector that is
  // not empty.
  ASSERT_GE(seen.size(), 3u) << "an asynchronous load takes several frames";
  EXPECT_FLOAT_EQ(seen.front(), 0.0f);
  // The slider runs from 0 to 100 rather than 0 to 1, so the last reading before the change must
  // be past the halfway mark.
  EXPECT_GT(seen.back(), 50.0f) << ::testing::PrintToString(seen);
  EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 100.0f);
}

TEST_F(SceneHelpers, ALoadOfASceneOffTheBuildListChangesNothing) {
  load("ModeSelection");
  auto* holder = engine->scene().findPath("ModeSelection")->getComponent<ModeSelectionScript>();
  // The null slider shows that the routine can be started without one, here for a name that is
  // refused.
  holder->startRoutine(loadSceneWithSlider("NoSuchScene", nullptr));
  runSeconds(0.5f);
  EXPECT_EQ(sceneName(), "ModeSelection");
}

TEST_F(SceneHelpers, AStoreValueTextShowsTheNumberEachTimeItsPanelIsShown) {
  load("LevelSelection");
  GameObject* panel = engine->scene().createObject("Panel");
  // Hiding the panel before adding the components lets the fields be filled in before the number
  // is first shown.
  panel->setActive(false);
  auto* label = panel->addComponent<Text>();
  auto* number = panel->addComponent<StoreValueText>();
  number->key = "Score_Coins";
  number->fallback = 40;
  number->prefix = "x";
  number->suffix = " coins";
  number->text = label;
  panel->setActive(true);
  // Nothing is stored under the key yet, so the fallback 40 goes between prefix and suffix.
  EXPECT_EQ(label->text, "x40 coins");
  panel->setActive(false);
  // Stored while the panel is hidden, so the 75 can appear only if the value is read again on
  // showing.
  store().setInt("Score_Coins", 75);
  panel->setActive(true);
  EXPECT_EQ(label->text, "x75 coins");
}

}  // namespace
}  // namespace busline::test
