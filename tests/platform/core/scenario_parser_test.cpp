// Reading scenario scripts: every command's form, and the line number of the
// first bad one.

#include <gtest/gtest.h>

#include "scenario/scenario.h"

namespace busline {
namespace {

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
    EXPECT_FALSE(error) << error->message;
  } else {
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.badLine) << error->message;
  }
}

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
        ScriptCase{"key press space\n", 1},
        ScriptCase{"touch one down 1 2\n", 1},
        ScriptCase{"expect text Canvas/Time \"unclosed\n", 1},
        ScriptCase{"call NoMember\n", 1},
        ScriptCase{"fly away\n", 1}));

TEST(ScenarioLiterals, ReadNumbersTextListsAndVectors) {
  EXPECT_EQ(parseLiteral("3")->as<int>(), 3);
  EXPECT_FLOAT_EQ(parseLiteral("-2.5")->as<float>(), -2.5f);
  EXPECT_TRUE(parseLiteral("true")->as<bool>());
  EXPECT_EQ(parseLiteral("\"a \\\"b\\\"\"")->as<std::string>(), "a \"b\"");
  EXPECT_EQ(parseLiteral("[1, 2, 3]")->as<Vec3>(), Vec3(1, 2, 3));
  EXPECT_EQ(parseLiteral("[\"a\", \"b\"]")->as<Value::List>().size(), 2u);
  EXPECT_FALSE(parseLiteral("nonsense"));
  EXPECT_FALSE(parseLiteral("[1,,2]"));
}

}  // namespace
}  // namespace busline
