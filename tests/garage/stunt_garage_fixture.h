#pragma once
// The stunt garage scene "LEVEL", loaded fresh for each test, with the paths
// of its controls and a few questions about what it shows.

#include <string>
#include <vector>

#include "garage/my_car_selection.h"
#include "garage/select_level.h"
#include "menu_scene_fixture.h"

namespace busline::test {

class StuntGarage : public MenuSceneTest {
 protected:
  // Loads the garage after the store has been set up.
  void open();
  // From the menu to the carousel.
  void openCarousel();
  // From the menu through an owned car's Play to the weather choice.
  void openWeather();
  // Taps the right arrow until car index `index` (0 to 13) is on show.
  void browseTo(int index);
  // Puts a stand-in for the stunt play scene on the build list, unless it holds the scene.
  void addStuntPlayStandIn();
  // A build without the stunt play scene, for a course that cannot load.
  void removeStuntPlay();

  MyCarSelection& garage() { return only<MyCarSelection>(); }
  Select_level& lists() { return only<Select_level>(); }
  // Car indices whose stats card is shown.
  std::vector<int> cardsShown();
  // The name of the template the display copy on show was made from ("Car03"), empty for none.
  std::string carOnShow();
  bool interactable(const std::string& buttonPath);
  // The course buttons of an environment (0 sunny, 1 rainy, 2 snow).
  std::string course(int environment, int index) const;
  std::string highlight(int environment, int index) const { return course(environment, index) + "/Highlight"; }
  std::string lockOf(int environment, int index) const { return course(environment, index) + "/Lock"; }
  std::string list(int environment) const;
  // The x of an environment's scroll content.
  float scrollX(int environment);

  const std::string menu = "Canvas/Mainpanel/MenuPanel";
  const std::string menuPlay = "Canvas/Mainpanel/MenuPanel/PlayButton";
  const std::string home = "Canvas/Mainpanel/MenuPanel/HomeButton";
  const std::string exitButton = "Canvas/Mainpanel/MenuPanel/ExitButton";
  const std::string exitPanel = "Canvas/Mainpanel/Exitpanel";
  const std::string carousel = "Canvas/playerpanel";
  const std::string left = "Canvas/playerpanel/LeftButton";
  const std::string right = "Canvas/playerpanel/RightButton";
  const std::string carouselBack = "Canvas/playerpanel/BackButton";
  const std::string shop = "Canvas/playerpanel/Shop";
  const std::string buy = "Canvas/playerpanel/Shop/BuyButton";
  const std::string play = "Canvas/playerpanel/Shop/PlayButton";
  const std::string lock = "Canvas/playerpanel/Shop/Lock";
  const std::string price = "Canvas/playerpanel/Shop/Price/Text";
  const std::string noCash = "Canvas/playerpanel/insuficientCash";
  const std::string carList = "Canvas/playerpanel/GunPenal";
  const std::string rankPanel = "Canvas/playerpanel/rankpanel";
  const std::string money = "Canvas/Money/Amount";
  const std::string weather = "Canvas/ModePanel";
  const std::string weatherBack = "Canvas/ModePanel/BackButton";
  const std::string lockNotice = "Canvas/ModePanel/EnvLockNotice";
  const std::string loading = "LoadingCanvas/LoadingPanel";
  const std::string courseNotice = "LevelCanvas/CourseNotice";
  const std::vector<std::string> environments{"Canvas/ModePanel/SunnyButton", "Canvas/ModePanel/RainyButton",
                                              "Canvas/ModePanel/SnowButton"};
  const std::vector<std::string> envLocks{"Canvas/ModePanel/SunnyButton/Envlock0",
                                          "Canvas/ModePanel/RainyButton/Envlock1",
                                          "Canvas/ModePanel/SnowButton/Envlock2"};
  const std::vector<std::string> listPanels{"LevelCanvas/SunnyLevels", "LevelCanvas/RainyLevels",
                                            "LevelCanvas/SnowLevels"};
};

}  // namespace busline::test
