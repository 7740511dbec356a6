// Mode selection: the city career, the free-drive notice and Back, and the
// environment choice's handler.
#include "menu_scene_fixture.h"

#include "menus/environment_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "state/statics.h"

namespace busline::test {
namespace {

// The base SetUp runs first because load needs its engine. Every test therefore starts with the
// scene already open, and store values set in a test arrive after that opening.
class ModeSelection : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    load("ModeSelection");
  }
  const std::string notice = "Canvas/TextEnable";
  const std::string loading = "LoadingCanvas/Loading";
};

// The free drive's SOON ribbon stays on its own card, clear of its neighbours.
TEST_F(ModeSelection, TheSoonRibbonLiesOverItsOwnCardOnly) {
  frame();
  const ui::Quad career = component<RectTransform>("Canvas/CityCareerButton").screenCorners();
  const ui::Quad stunts = component<RectTransform>("Canvas/StuntsButton").screenCorners();
  const ui::Quad soon = component<RectTransform>("Canvas/FreeDriveButton/Badge").screenCorners();
  // Every corner is tested against both neighbours, so the ribbon has to fit between the career
  // card on its left and the stunts card on its right.
  for (const Vec2 corner : soon) {
    EXPECT_LT(corner.x, stunts[0].x) << "SOON reaches over the stunts card";
    EXPECT_GT(corner.x, career[1].x) << "SOON reaches over the career card";
  }
}

TEST_F(ModeSelection, CityCareerStoresModeTwoAndLoadsTheLevelsBehindTheSlider) {
  // A different mode is stored first, so the 2 read below must come from the button.
  store().setInt("SelectedMode", 1);
  const int before = clicks();
  tap("Canvas/CityCareerButton");
  EXPECT_EQ(store().getInt("SelectedMode"), 2);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(shown(loading));
  auto& slider = component<Slider>(loading + "/Slider");
  float last = slider.value();
  bool moved = false;
  // The name is checked again after each frame because the slider belongs to the old scene and
  // must not be read once that scene has gone. The value may stand still between frames but never
  // fall, and it must rise at least once.
  while (sceneName() == "ModeSelection") {
    frame();
    if (sceneName() != "ModeSelection") break;
    EXPECT_GE(slider.value(), last);
    moved = moved || slider.value() > last;
    last = slider.value();
  }
  EXPECT_TRUE(moved) << "the slider should follow the load";
  EXPECT_EQ(sceneName(), "LevelSelection");
}

TEST_F(ModeSelection, FreeDriveShowsTheNoticeForTwoSecondsAndChangesNothing) {
  tap("Canvas/FreeDriveButton");
  EXPECT_TRUE(shown(notice));
  runSeconds(1.9f);
  EXPECT_TRUE(shown(notice));
  runSeconds(0.2f);
  EXPECT_FALSE(shown(notice));
  // Asking for the key itself catches any write at all, even of a 0.
  EXPECT_FALSE(store().hasKey("SelectedMode"));
  EXPECT_EQ(sceneName(), "ModeSelection");
}

TEST_F(ModeSelection, TwoFreeDrivePressesHideTheNoticeTwoSecondsAfterTheFirst) {
  tap("Canvas/FreeDriveButton");
  // The second press comes at about 1 s. The notice is still up at 1.9 s and gone by 2.1 s, so the
  // second press does not extend it to 3 s. The last check, at about 3.1 s, is past the second
  // press's own two seconds.
  runSeconds(1.0f);
  tap("Canvas/FreeDriveButton");
  runSeconds(0.9f);
  EXPECT_TRUE(shown(notice));
  runSeconds(0.2f);
  EXPECT_FALSE(shown(notice));  // the first press's hide
  runSeconds(1.0f);
  EXPECT_FALSE(shown(notice));
  EXPECT_FALSE(store().hasKey("SelectedMode"));
}

TEST_F(ModeSelection, BackAndTheBackKeyOpenTheMainMenu) {
  tap("Canvas/BackButton");
  EXPECT_TRUE(shown(loading));
  EXPECT_TRUE(runUntilScene("MainMenu"));
  load("ModeSelection");
  pressBackKey();
  EXPECT_TRUE(runUntilScene("MainMenu"));
}

class EnvironmentChoice : public MenuSceneTest {};

TEST_F(EnvironmentChoice, StoresTheNumberAndOpensTheGarageOrTheMainMenuAtOnce) {
  load("MainMenu");
  GameObject* holder = engine->scene().createObject("EnvironmentButtons");
  // The handler is placed on an object made by the test and called directly, so no scene button is
  // involved.
  auto* handler = holder->addComponent<EnvironmentHandler>();
  handler->EnvironmentButtonClicked(3);
  EXPECT_EQ(GameConstantsStatics::enviormentNo, 3);
  frame();
  EXPECT_EQ(sceneName(), "BusSelection");
  // The number is static and survives scene changes and tests, so it is set back to 1.
  GameConstantsStatics::enviormentNo = 1;

  // The first holder belonged to the scene just left, so the garage needs one of its own.
  holder = engine->scene().createObject("EnvironmentButtons");
  holder->addComponent<EnvironmentHandler>()->BackButtonClicked();
  frame();
  EXPECT_EQ(sceneName(), "MainMenu");
}

}  // namespace
}  // namespace busline::test
