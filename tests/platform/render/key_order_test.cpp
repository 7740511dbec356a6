// The renderer's grouping of a frame's meshes by key: the order a stable sort
// by the key gives, for few keys, many keys and keys that collide in its table.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/key_order.h"

namespace busline::render {
namespace {

std::vector<std::size_t> stablySorted(std::vector<std::size_t> indices, const std::vector<std::uint64_t>& keys) {
  std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  return indices;
}

TEST(KeyOrder, GivesTheOrderOfAStableSortByKey) {
  struct Case {
    const char* what;
    std::size_t items;
    std::uint64_t distinctKeys;
    std::uint64_t stride;  // keys far apart land in the same slots of the table
  };
  const Case cases[] = {
      {"one key", 50, 1, 1},        {"a few mesh and texture pairs", 3000, 12, 1ull << 32},
      {"every key its own", 500, 500, 1}, {"keys that share slots", 400, 40, 1ull << 58},
      {"two items", 2, 2, 7},
  };
  KeyOrder order;  // one for every case: its tables are kept from call to call
  std::mt19937 random(7);
  for (const Case& c : cases) {
    std::vector<std::uint64_t> keys(c.items * 2);
    for (std::uint64_t& k : keys) k = (random() % c.distinctKeys) * c.stride;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < keys.size(); i += 2) indices.push_back(i);  // a subset, as a pass picks
    const std::vector<std::size_t> expected = stablySorted(indices, keys);
    order.order(indices, [&](std::size_t i) { return keys[i]; });
    EXPECT_EQ(indices, expected) << c.what;
  }
}

}  // namespace
}  // namespace busline::render
