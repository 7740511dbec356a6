#include "garage_fixture.h"

namespace busline::test {

void Garage::SetUp() { MenuSceneTest::SetUp(); }

void Garage::open() { load("BusSelection"); }

std::vector<int> Garage::busesShown() {
  std::vector<int> out;
  for (int bus = 1; bus <= 10; ++bus) {
    if (shown("Showcase/Bus" + std::to_string(bus + 4))) out.push_back(bus);
  }
  return out;
}

std::vector<int> Garage::cardsShown() {
  std::vector<int> out;
  for (int bus = 1; bus <= 10; ++bus) {
    if (shown("Canvas/busInfo" + std::to_string(bus + 4))) out.push_back(bus);
  }
  return out;
}

void Garage::browseTo(int bus) {
  // Bounded, so an arrow that does nothing fails the test instead of hanging it.
  for (int taps = 0; taps < 10 && garage().currentBus() < bus; ++taps) tap(right);
  ASSERT_EQ(garage().currentBus(), bus) << "the right arrow did not reach bus " << bus;
}

}  // namespace busline::test
