#pragma once
// The bus garage scene, loaded fresh for each test, with the paths of its
// controls and a few questions about what it shows.

#include <string>
#include <vector>

#include "garage/bus_selection_script_new.h"
#include "menu_scene_fixture.h"

namespace busline::test {

class Garage : public MenuSceneTest {
 protected:
  void SetUp() override;
  // Loads the garage after the store has been set up.
  void open();

  BusSelectionScriptNew& garage() { return only<BusSelectionScriptNew>(); }
  // The buses (1 to 10) whose model is shown, and those whose info card is.
  std::vector<int> busesShown();
  std::vector<int> cardsShown();
  std::string cashText() { return textOf("Canvas/Cash/Amount"); }
  std::string priceText() { return textOf("Canvas/BuyButton/Price"); }
  // Taps the right arrow until bus `bus` is on show.
  void browseTo(int bus);

  const std::string left = "Canvas/LeftButton";
  const std::string right = "Canvas/RightButton";
  const std::string buy = "Canvas/BuyButton";
  const std::string select = "Canvas/SelectButton";
  const std::string lock = "Canvas/Locked";
  const std::string buyDialog = "Canvas/BuyDialog";
  const std::string noCashDialog = "Canvas/NotEnoughCashDialog";
  const std::string readyPanel = "Canvas/ReadyPanel";
  const std::string videoOffer = "Canvas/WatchVideo";
  const std::string loading = "LoadingCanvas/Loading";
};

}  // namespace busline::test
