// Calling bound methods by name: messages, argument kinds, and what a wrong
// call reports.

#include <gtest/gtest.h>

#include "test_scene.h"

namespace busline::test {
namespace {

using Bindings = EngineTest;

TEST_F(Bindings, MessageReachesEveryComponentWithThatMethod) {
  loadSceneText(R"({"objects": [{"name": "Input", "components": [{"type": "Probe"}, {"type": "Probe"}]}]})");
  GameObject* input = engine_->scene().findPath("Input");
  // The result counts the components that took the message, so two Probes on one object give 2.
  EXPECT_EQ(sendMessage(*input, "Scale", Value(0.5f)), 2);
  for (Probe* p : input->getComponents<Probe>()) EXPECT_FLOAT_EQ(p->scale, 0.5f);
  EXPECT_EQ(sendMessage(*input, "NoSuchMethod", Value(1.0f)), 0) << "a message nobody has is not an error";
}

// One call and its expected outcome. problemPart is looked for in the reported problem only when
// ok is false, so passing cases leave it empty.
struct CallCase {
  const char* method;
  Value argument;
  bool ok;
  const char* problemPart;
};

class CallByName : public EngineTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallByName, ConvertsOrRefusesTheArgument) {
  const CallCase c = GetParam();
  loadSceneText(R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})");
  // callMethod reports through its result: an empty string means the call went through, and other
  // text says why it was refused.
  const std::string problem = callMethod(*probe("P"), c.method, c.argument);
  EXPECT_EQ(problem.empty(), c.ok) << problem;
  if (!c.ok) {
    EXPECT_NE(problem.find(c.problemPart), std::string::npos) << problem;
  }
}

// Numbers convert only when nothing is lost: 3.0 passes as the int 3, 2.5 is refused for its
// fraction, and the int 2 is fine for Scale, which takes 0.5 elsewhere. Ping is called with an
// empty Value.
INSTANTIATE_TEST_SUITE_P(Cases, CallByName,
                         ::testing::Values(CallCase{"Add", Value(3), true, ""},
                                           CallCase{"Add", Value(3.0f), true, ""},
                                           CallCase{"Add", Value(2.5f), false, "wants int"},
                                           CallCase{"Scale", Value(2), true, ""},
                                           CallCase{"Add", Value("three"), false, "wants int"},
                                           CallCase{"Ping", Value(), true, ""},
                                           CallCase{"Fly", Value(), false, "no bound method Fly"}));

TEST_F(Bindings, FieldsReadAndWriteThroughTheTable) {
  loadSceneText(R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})");
  Probe* p = probe("P");
  const FieldInfo* speed = p->classInfo()->findField("speed");
  ASSERT_NE(speed, nullptr);
  // An int is accepted for this float field, while the string below makes set return false.
  EXPECT_TRUE(speed->set(*p, Value(3)));
  EXPECT_FLOAT_EQ(p->speed, 3.0f);
  EXPECT_FALSE(speed->set(*p, Value("fast")));
  const FieldInfo* enabled = p->classInfo()->findField("enabled");
  ASSERT_NE(enabled, nullptr) << "every component has enabled";
  // Writing through the table must reach the state that enabled() reports, not a separate copy.
  EXPECT_TRUE(enabled->set(*p, Value(false)));
  EXPECT_FALSE(p->enabled());
}

}  // namespace
}  // namespace busline::test
