// Reading scenario scripts: every command's form, and the line number of the
// first bad one.

#include <gtest/gtest.h>

#include "scenario/scenario.h"

namespace busline {
namespace {

// Feeds script text to parseScenario and single values to parseLiteral, and checks only how they
// are read; no command is run. The two report failure in opposite ways: parseScenario fills a
// Scenario and returns an error when it refuses the script, so an empty result means success,
// while an empty result from parseLiteral means the text was refused. A table of scripts shares
// one test body that checks the line of the error. The tests after it pin the wording of messages,
// the nesting limit and the types a literal can be read as.
struct ScriptCase {
  const char* text;
  int badLine;  // 0: the script is well formed
};

class ScenarioParsing : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScenarioParsing, AcceptsGoodLinesAndNamesTheFirstBadOne) {
  const ScriptCase c = GetParam();
  Scenario s;
  auto error = parseScenario(c.text, s);
  if (c.badLine == 0) {
    // The streamed message is evaluated only when the check fails, and error then holds a value,
    // so an empty error is never dereferenced.
    EXPECT_FALSE(error) << error->message;
  } else {
    // An ASSERT, since the next line reads through error. Lines count from 1: "wait 1\nwait
    // soon\n" must give 2.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.badLine) << error->message;
  }
}

// The numeric cases sit just past a type's range: 2147483648 is one more than the largest 32-bit
// int, 4294967297 would wrap to 1 if cut to 32 bits, and 1e39 is beyond a float's limit of about
// 3.4e38. The suite has no name generator, so GoogleTest names cases by index, and a case put in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioParsing,
    ::testing::Values(
        ScriptCase{"scene Level1\n# comment only\n\nwait 2\nwait real 0.4\n", 0},
        ScriptCase{"store set UserCash int 400\nstore set BusSpeed float -1.5\nstore set LastRewarded string \"0\"\n", 0},
        ScriptCase{"expect store totalLevels int >= 2\nexpect store BusSpeed float < 0\n", 0},
        ScriptCase{"expect store Day absent\nwait until store Day absent timeout 1\n", 0},
        ScriptCase{"wait until active Canvas/GameCompleteDialog timeout 120\nwait until scene MainMenu timeout 5\n"
                   "wait until store BusSpeed float > 5 timeout 20\n", 0},
        ScriptCase{"tap Canvas/PauseDialog/Resume\npress Canvas/Accelerator\nrelease Canvas/Accelerator\n", 0},
        ScriptCase{"touch 1 down 640 360\ntouch 1 move 700 360\ntouch 1 up 700 360\nkey press escape\n", 0},
        ScriptCase{"key down space\nexpect pressed Canvas/NitroButton\nkey up h\nexpect unpressed Canvas/Brake\n", 0},
        ScriptCase{"expect pressed Canvas/Brake now\n", 1},
        ScriptCase{"call @GameplayScript.ShowGameComplete\ncall Cars/#0:VehicleInput.SetRaceInput 1\n", 0},
        ScriptCase{"expect active Cars/#0\nexpect inactive @GameplayScript.GameFailDialog\n"
                   "expect text Canvas/Time \"1 : 05\"\nexpect field @SpeedMeter.finalAngle == -12\n", 0},
        ScriptCase{"set @CountDown.timeLeft 4\nexpect scene Level1\nexpect timescale 0\nexpect log \"Colliding\"\n"
                   "screenshot out/level1.png\n", 0},
        ScriptCase{"wait 1 # trailing comment\nexpect active Cars/#2\n", 0},
        ScriptCase{"wait 1\nwait soon\n", 2},
        ScriptCase{"scene\n", 1},
        ScriptCase{"store set UserCash int lots\n", 1},
        ScriptCase{"store set UserCash number 4\n", 1},
        ScriptCase{"expect store UserCash int ~ 4\n", 1},
        ScriptCase{"expect store UserCash absent now\n", 1},
        ScriptCase{"wait until active X\n", 1},
        ScriptCase{"wait until dark timeout 3\n", 1},
        ScriptCase{"key press spacebar\n", 1},
        ScriptCase{"touch one down 1 2\n", 1},
        ScriptCase{"expect text Canvas/Time \"unclosed\n", 1},
        ScriptCase{"call NoMember\n", 1},
        ScriptCase{"fly away\n", 1},
        // Numbers from outside: NaN, infinities and numbers past their bounds.
        ScriptCase{"wait 3600\nwait real 0\nwait until scene Level1 timeout 3600\n", 0},
        ScriptCase{"wait 1\nwait nan\n", 2},
        ScriptCase{"wait inf\n", 1},
        ScriptCase{"wait 1e9\n", 1},
        ScriptCase{"wait -1\n", 1},
        ScriptCase{"wait real 1e9\n", 1},
        ScriptCase{"wait until scene Level1 timeout 1e300\n", 1},
        ScriptCase{"wait until scene Level1 timeout nan\n", 1},
        ScriptCase{"touch 1e30 down 1 2\n", 1},
        ScriptCase{"touch 1.5 down 1 2\n", 1},
        ScriptCase{"touch 0 down 1e30 2\n", 1},
        ScriptCase{"touch 0 down 1 -inf\n", 1},
        ScriptCase{"expect timescale 1e300\n", 1},
        ScriptCase{"store set UserCash int 4294967297\n", 1},
        ScriptCase{"store set UserCash int 2147483648\n", 1},
        ScriptCase{"store set BusSpeed float 1e39\n", 1},
        ScriptCase{"set @CountDown.timeLeft 1e39\n", 1}));

TEST(ScenarioParsing, TheMessageNamesTheRefusedNumberAndItsBounds) {
  // Each script here is one line with no newline at its end, so the last line must be read without
  // one too.
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1e9", "the time must be a number from 0 to 3600, not 1e9"},
      {"wait until scene X timeout inf", "the timeout must be a number from 0 to 3600, not inf"},
      {"touch 0 down nan 3", "X must be a number from"},
      {"touch 99 up 1 3", "the finger must be a whole number from 0 to 9, not 99"},
  };
  for (const auto& [line, message] : cases) {
    Scenario s;
    auto error = parseScenario(line, s);
    ASSERT_TRUE(error) << line;
    // A substring search, so the message may carry more text around the expected part; the X case
    // leaves its bounds unchecked this way.
    EXPECT_NE(error->message.find(message), std::string::npos) << error->message;
  }
}

TEST(ScenarioParsing, ListsNestedPastTheLimitAreRefusedWithTheirLine) {
  // The brackets balance, so depth is the only reason to refuse this list.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  Scenario s;
  auto error = parseScenario("wait 1\nset @Probe.items " + deep + "\n", s);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, 2);
  EXPECT_NE(error->message.find("nest deeper than 256 levels"), std::string::npos) << error->message;
  // Exactly 256 levels must pass, which makes the limit inclusive.
  const std::string limit = std::string(256, '[') + std::string(256, ']');
  Scenario ok;
  EXPECT_FALSE(parseScenario("set @Probe.items " + limit + "\n", ok));
}

TEST(ScenarioLiterals, ReadNumbersTextListsAndVectors) {
  EXPECT_EQ(parseLiteral("3")->as<int>(), 3);
  EXPECT_FLOAT_EQ(parseLiteral("-2.5")->as<float>(), -2.5f);
  EXPECT_TRUE(parseLiteral("true")->as<bool>());
  // With the C++ escapes taken off, the parser sees "a \"b\"" in quotes and must drop the outer
  // quotes and the backslashes.
  EXPECT_EQ(parseLiteral("\"a \\\"b\\\"\"")->as<std::string>(), "a \"b\"");
  EXPECT_EQ(parseLiteral("[1, 2, 3]")->as<Vec3>(), Vec3(1, 2, 3));
  EXPECT_EQ(parseLiteral("[\"a\", \"b\"]")->as<Value::List>().size(), 2u);
  EXPECT_FALSE(parseLiteral("nonsense"));
  EXPECT_FALSE(parseLiteral("[1,,2]"));
  EXPECT_EQ(parseLiteral("[ ]")->as<Value::List>().size(), 0u);
  // The comma inside "a, b" must not split the item, so the second inner list has four items, not
  // five.
  EXPECT_EQ(parseLiteral("[[1, 2], [\"a, b\", 3, 4, 5]]")->as<Value::List>()[1].as<Value::List>().size(), 4u);
  EXPECT_EQ(parseLiteral("[[1, 2], [3, 4]]")->as<Value::List>()[0].as<Vec2>(), Vec2(1, 2));
  // Text after a nested list, or a closing bracket too many as below, refuses the whole literal
  // instead of being dropped.
  EXPECT_FALSE(parseLiteral("[[1, 2] x, 3]"));
  EXPECT_FALSE(parseLiteral("[1, 2]]"));
  // This literal is still accepted, just not as an int, whereas 1e39 below is refused outright.
  EXPECT_FALSE(parseLiteral("4294967297")->is<int>()) << "past an int: never wrapped to 1";
  EXPECT_FALSE(parseLiteral("1e39")) << "past a float";
}

TEST(ScenarioLiterals, DeepOrLongListsAreReadInOnePass) {
  // Wraps 7 in the given number of lists: depth 2 gives [[7]].
  const auto deepest = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + "7" +
                                               std::string(static_cast<size_t>(depth), ']'); };
  auto atLimit = parseLiteral(deepest(kMaxListNesting));
  ASSERT_TRUE(atLimit);
  const Value* v = &*atLimit;
  // Steps one list inward per pass, so after kMaxListNesting passes v stands on the 7 itself.
  for (int i = 0; i < kMaxListNesting; ++i) v = &v->as<Value::List>()[0];
  EXPECT_EQ(v->as<int>(), 7);
  EXPECT_FALSE(parseLiteral(deepest(kMaxListNesting + 1)));
  EXPECT_FALSE(parseLiteral(deepest(100000))) << "refused, not a stack overflow";
  // Two hundred thousand items at depth one: the limit is on nesting, not on length.
  std::string flat = "[0";
  for (int i = 1; i < 200000; ++i) flat += ", " + std::to_string(i);
  flat += "]";
  auto list = parseLiteral(flat);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->as<Value::List>().size(), 200000u);
}

}  // namespace
}  // namespace busline
