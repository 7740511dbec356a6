/*
 * The helpers carry a test through the stunt garage the way a player goes, each building on the
 * one before: load the scene, open the carousel, press Play for the weather choice. Others change
 * the build list or turn environment and course numbers into object paths. The store and the build
 * list must be prepared before the step that reads them.
 */
#include "stunt_garage_fixture.h"

#include <cstdio>
#include <filesystem>

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace busline::test {

void StuntGarage::open() { load("LEVEL"); }

void StuntGarage::openCarousel() {
  open();
  tap(menuPlay);
}

// Works because car 1 is owned from the first opening. A failed assertion ends only this helper,
// so the calling test runs on with the failure recorded.
void StuntGarage::openWeather() {
  openCarousel();
  tap(play);
  ASSERT_TRUE(shown(weather)) << "Play on car 1 did not open the weather choice";
}

// Goes only to the right: an index below the car on show gets no taps and fails the check. From
// car index 0, the last one needs 13 taps, so the limit of 14 is enough.
void StuntGarage::browseTo(int index) {
  // Bounded, so an arrow that does nothing fails the test instead of hanging it.
  for (int taps = 0; taps < 14 && MyCarSelection::activeObjectIdx < index; ++taps) tap(right);
  ASSERT_EQ(MyCarSelection::activeObjectIdx, index) << "the right arrow did not reach car index " << index;
}

void StuntGarage::addStuntPlayStandIn() {
  if (engine->scenes().indexOf("GamePlay")) return;  // the real one, once it is on the build list
  auto entries = engine->scenes().buildList();
  entries.push_back({"GamePlay", std::filesystem::path(GARAGE_TEST_DATA) / "level_stand_in.json"});
  engine->scenes().setBuildList(entries);
}

// Without such an entry the list stays as it is, so the call is harmless in either case.
void StuntGarage::removeStuntPlay() {
  auto entries = engine->scenes().buildList();
  std::erase_if(entries, [](const SceneEntry& entry) { return entry.name == "GamePlay"; });
  engine->scenes().setBuildList(entries);
}

std::vector<int> StuntGarage::cardsShown() {
  std::vector<int> out;
  for (int i = 0; i < MyCarSelection::kVehicleCount; ++i) {
    char name[64];
    // Names count from 1: index 0 is Spec01.
    std::snprintf(name, sizeof name, "Canvas/playerpanel/Spec%02d", i + 1);
    if (shown(name)) out.push_back(i);
  }
  return out;
}

std::string StuntGarage::carOnShow() {
  const GameObject* copy = garage().ActiveCar.get();
  // Before a display copy exists the answer is an empty name, not a crash.
  return copy ? copy->name() : "";
}

bool StuntGarage::interactable(const std::string& buttonPath) { return component<Button>(buttonPath).interactable; }

std::string StuntGarage::list(int environment) const { return listPanels.at(static_cast<size_t>(environment)) + "/List"; }

std::string StuntGarage::course(int environment, int index) const {
  char slot[64];
  // The number appears twice in the path: index 0 gives /Content/Slot01/Level01 below the list.
  std::snprintf(slot, sizeof slot, "/Content/Slot%02d/Level%02d", index + 1, index + 1);
  return list(environment) + slot;
}

// Reads the content's position within its parent; it becomes negative as the list moves on to
// later pages.
float StuntGarage::scrollX(int environment) {
  return component<ScrollView>(list(environment)).content->localPosition().x;
}

}  // namespace busline::test
