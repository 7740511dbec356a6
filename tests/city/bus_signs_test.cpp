// Every bus's destination sign shows the level's route: its number and where
// it ends; in the career's city and in the small city's episode levels.
#include "city/scene_helpers.h"
#include "city_fixture.h"

namespace busline::test {
namespace {

class BusSigns : public CityFixture {};

TEST_F(BusSigns, EveryBusShowsTheLevelsNumberAndDestination) {
  struct Case {
    const char* level;
    const char* sign;
  } cases[] = {{"Level1", "sign:1 "}, {"Level20", "sign:20 "}, {"Level4", "sign:4 Grand Hotel"}};
  for (const Case& c : cases) {
    load(c.level);
    std::string first;
    for (int bus = 0; bus < 10; ++bus) {
      const std::string path = "Cars/#" + std::to_string(bus) + "/DestinationSign";
      const Value field = readField(*componentByClass(at(path), "MeshRenderer"), "texture");
      const std::string texture = field.is<std::string>() ? field.as<std::string>() : "";
      EXPECT_TRUE(texture.starts_with(c.sign)) << c.level << " " << path << ": " << texture;
      EXPECT_GT(texture.size(), 10u) << "a destination after the number: " << texture;
      if (bus == 0) first = texture;
      EXPECT_EQ(texture, first) << "whichever bus drives it";
    }
  }
}

}  // namespace
}  // namespace busline::test
