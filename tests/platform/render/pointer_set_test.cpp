// The render system's set of objects followed in a frame: what went in is
// found, what did not is not, and a new round starts empty, however large.
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/pointer_set.h"

namespace busline::render {
namespace {

TEST(PointerSet, HoldsWhatWentInUntilTheNextRound) {
  std::vector<int> objects(3000);
  PointerSet set;
  for (std::size_t round : {std::size_t{3}, std::size_t{3000}, std::size_t{10}}) {
    set.beginRound(round);
    for (std::size_t i = 0; i < round; i += 2) set.insert(&objects[i]);
    std::size_t found = 0, wrong = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const bool in = set.contains(&objects[i]);
      if (in) ++found;
      if (in != (i < round && i % 2 == 0)) ++wrong;
    }
    EXPECT_EQ(found, (round + 1) / 2) << round << " a round";
    EXPECT_EQ(wrong, 0u) << round << " a round";
  }
}

}  // namespace
}  // namespace busline::render
