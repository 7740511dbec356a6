/*
 * Checks how texts are looked up and filled in: fillText replaces named places with values, while
 * a TextTable is parsed from JSON, answers a key with its text or with the key itself, and throws
 * on malformed input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/texts.h"

namespace busline {
namespace {

TEST(Texts, FillsPutValuesInTheirNamedPlacesAndLeaveOtherBraces) {
  struct Case {
    const char* words;
    const char* shown;
  } cases[] = {
      {"Price: {price} coins", "Price: 1500 coins"},
      {"{price}coins", "1500coins"},
      {"{day}. {day}", "3. 3"},
      {"no places", "no places"},
      {"{unknown} and {price}", "{unknown} and 1500"},
      {"open { brace", "open { brace"},
  };
  const TextFill fills[] = {{"price", "1500"}, {"day", "3"}};
  for (const Case& c : cases) EXPECT_EQ(fillText(c.words, fills), c.shown) << c.words;
}

TEST(Texts, AKeyTheTableLacksShowsAsItself) {
  const TextTable table = TextTable::parse(R"({"language": "en", "texts": {"pause.title": "Paused"}})", "t.json");
  EXPECT_EQ(table.language(), "en");
  EXPECT_EQ(table.show("pause.title"), "Paused");
  EXPECT_EQ(table.show("pause.missing"), "pause.missing");
}

TEST(Texts, ATableThatIsNotOneIsRefusedNamingTheFile) {
  // In turn: a root that is no object, texts in a list, a text that is a number, and broken JSON.
  for (const char* json : {"[1, 2]", "{\"texts\": [\"Paused\"]}", "{\"texts\": {\"a.b\": 3}}", "{not json"}) {
    try {
      (void)TextTable::parse(json, "assets/texts.json");
      ADD_FAILURE() << json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("assets/texts.json"), std::string::npos) << e.what();
    }
  }
  // Unlike malformed text, a file that can't be found is no error and gives an empty table.
  EXPECT_TRUE(TextTable::load("/nonexistent/texts.json").entries().empty());
}

}  // namespace
}  // namespace busline
