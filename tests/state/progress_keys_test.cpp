/*
 * Checks the typed keys under which progress is saved: what they read from an empty store, the
 * names they write to, the names built from a bus number, and who owns which bus. Each test starts
 * from a fresh Store, so a value read without a write is a default. The last test reads the
 * header's source text and looks up the integer and float keys it finds there by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/store.h"
#include "state/progress_keys.h"

namespace busline {
namespace {

// An integer key with the value it should read from a store where nothing was written.
struct KeyDefault {
  IntKey key;
  int expected;
};

TEST(ProgressKeys, EmptyStoreGivesTheFirstRunDefaults) {
  const Store store;
  const KeyDefault cases[] = {
      {keys::totalLevels, 1}, {keys::CurrentLevel, 1}, {keys::SelectedBus, 1},  {keys::UserCash, 0},
      {keys::Controls, 0},    {keys::SelectedMode, 0}, {keys::ShowRateDialog, 1}, {keys::TotalEarnig, 0},
      {keys::GraphicsQuality, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key.read(store), c.expected) << c.key.name;
  EXPECT_EQ(keys::BusSpeed.read(store), 0.0f);
  EXPECT_EQ(keys::MusicVolume.read(store), 1.0f);  // full volume until the player turns it down
  EXPECT_EQ(keys::SoundVolume.read(store), 1.0f);
  EXPECT_EQ(keys::LastRewarded.read(store), "");
}

TEST(ProgressKeys, ReadersWithAnotherDefaultGetTheirOwn) {
  const Store store;
  // The second argument replaces the key's own default for this read alone: CurrentLevel gives 1
  // by itself and 0 here.
  EXPECT_EQ(keys::CurrentLevel.read(store, 0), 0);
  EXPECT_EQ(keys::Controls.read(store, keys::kControlsWhenReshown), 2);
}

TEST(ProgressKeys, WritesAreReadBackUnderTheExactNames) {
  Store store;
  keys::totalLevels.write(store, 31);
  // Kept as text, since eighteen digits do not fit in a 32-bit int.
  keys::LastRewarded.write(store, "638400000000000000");
  keys::BusSpeed.write(store, -3.5f);
  EXPECT_EQ(store.getInt("totalLevels"), 31);
  EXPECT_EQ(store.getString("LastRewarded"), "638400000000000000");
  EXPECT_FLOAT_EQ(store.getFloat("BusSpeed"), -3.5f);
}

TEST(ProgressKeys, BuiltKeysHaveNoLeadingZeros) {
  EXPECT_EQ(busStatusKey(3), "Bus3Status");
  EXPECT_EQ(busStatusKey(10), "Bus10Status");
  EXPECT_EQ(stuntVehicleKey(14), "Bus14");
}

TEST(ProgressKeys, BusOneIsOwnedWhateverItsKeyHolds) {
  Store store;
  // An explicit 0 means not owned for other buses, so this shows that bus 1 does not depend on its
  // key.
  store.setInt(busStatusKey(1), 0);
  EXPECT_TRUE(isCityBusOwned(store, 1));
  EXPECT_FALSE(isCityBusOwned(store, 2));
  store.setInt(busStatusKey(2), 1);
  EXPECT_TRUE(isCityBusOwned(store, 2));
}

TEST(ProgressKeys, StuntVehicleKeysNeverTouchCityBusKeys) {
  Store store;
  // Both kinds of key begin with Bus and differ in the ending: number 2 gives Bus2 here and
  // Bus2Status for the city bus.
  store.setInt(stuntVehicleKey(2), 1);
  EXPECT_FALSE(isCityBusOwned(store, 2));
  store.setInt(busStatusKey(3), 1);
  EXPECT_EQ(store.getInt(stuntVehicleKey(3)), 0);
}

// The table that scenario checks read defaults from names every key the header declares.
TEST(ProgressKeys, TheTableFindsEveryKeyOfTheHeader) {
  std::ifstream in(BUSLINE_SOURCE_DIR "/src/state/progress_keys.h");
  std::stringstream text;
  text << in.rdbuf();
  const std::string header = text.str();
  // Group 1 is the key's type, group 2 its C++ name and group 3 the quoted store name, which is
  // the one looked up. A declaration spaced or ordered differently is not matched.
  const std::regex declaration(R"re(inline constexpr (IntKey|FloatKey) (\w+)\{"(\w+)")re");
  int seen = 0;
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it, ++seen) {
    const std::string name = (*it)[3];
    if ((*it)[1] == "IntKey") {
      EXPECT_NE(findIntKey(name), nullptr) << name;
    } else {
      EXPECT_NE(findFloatKey(name), nullptr) << name;
    }
  }
  // Without this the test would pass with nothing checked if the header could not be opened or the
  // pattern stopped matching.
  EXPECT_GT(seen, 30);
  EXPECT_EQ(findIntKey("NoSuchKey"), nullptr);
}

}  // namespace
}  // namespace busline
