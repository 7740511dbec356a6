// The step-to-step diff that turns touching pairs into reports.

#include "platform/physics/contact_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace busline::physics {
namespace {

// Makes a touching pair from two small numbers, each used for both the serial and the collider id,
// so that a test can name a collider by its number. A negative distance is an overlap, and the
// lower it is the deeper the overlap.
PairContact pair(std::uint32_t a, std::uint32_t b, bool trigger, float distance = -0.01f) {
  PairContact c;
  c.serialA = a;
  c.serialB = b;
  c.a = ColliderId{a, 1};
  c.b = ColliderId{b, 1};
  c.trigger = trigger;
  c.distance = distance;
  return c;
}

// Writes one letter per event in the order given, so a single comparison checks the kinds, their
// number and their order. A step without events gives an empty string.
std::string kinds(const std::vector<ContactEvent>& events) {
  std::string out;
  for (const ContactEvent& e : events) {
    switch (e.kind) {
      case ContactKind::TriggerEnter: out += "E"; break;
      case ContactKind::TriggerStay: out += "S"; break;
      case ContactKind::TriggerExit: out += "X"; break;
      case ContactKind::CollisionEnter: out += "C"; break;
    }
  }
  return out;
}

// The two lists run side by side: reports needs an entry for each step, an empty string where
// nothing is expected.
struct DiffCase {
  const char* name;
  std::vector<std::vector<PairContact>> steps;  // the pairs touching at each step
  std::vector<std::string> reports;             // the reports of each step
};

class ContactDiff : public ::testing::TestWithParam<DiffCase> {};

// One tracker serves all steps of a case, because each step is judged against the one before.
// finishStep is called even when no pair was added; that is how an ended contact is noticed.
TEST_P(ContactDiff, ReportsEachStepAgainstTheLast) {
  ContactTracker tracker;
  const DiffCase& c = GetParam();
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    for (const PairContact& p : c.steps[i]) tracker.add(p);
    std::vector<ContactEvent> events;
    tracker.finishStep(events);
    EXPECT_EQ(kinds(events), c.reports[i]) << "step " << i;
  }
}

// In the last case, step two has pair 1-2 staying and 1-3 new, "SE". In step three 1-2 is gone and
// 1-3 stays, "XS": the ended pair keeps its place ahead of the later one. A collision reports
// neither stays nor its end, but a gap makes it enter again.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactDiff,
    ::testing::Values(
        DiffCase{"TriggerEnterStayExit", {{pair(1, 2, true)}, {pair(1, 2, true)}, {pair(1, 2, true)}, {}},
                 {"E", "S", "S", "X"}},
        DiffCase{"CollisionEnterOnlyOnce", {{pair(1, 2, false)}, {pair(1, 2, false)}, {}, {pair(1, 2, false)}},
                 {"C", "", "", "C"}},
        DiffCase{"SamePairEitherWayRoundIsOne", {{pair(1, 2, true), pair(2, 1, true)}, {pair(2, 1, true)}},
                 {"E", "S"}},
        DiffCase{"ManyPointsOnePair", {{pair(3, 4, true, -0.1f), pair(3, 4, true, -0.2f), pair(4, 3, true)}},
                 {"E"}},
        DiffCase{"TwoPairsIndependent",
                 {{pair(1, 2, true)}, {pair(1, 2, true), pair(1, 3, true)}, {pair(1, 3, true)}},
                 {"E", "SE", "XS"}}),
    [](const ::testing::TestParamInfo<DiffCase>& p) { return std::string(p.param.name); });

// Two points of one pair give one event, and the overlap of 0.3 replaces the earlier one of 0.01,
// so the event carries the deeper point.
TEST(ContactTracker, KeepsTheDeepestPointOfAPair) {
  ContactTracker tracker;
  PairContact shallow = pair(1, 2, true, -0.01f);
  shallow.point = glm::vec3(1.0f);
  PairContact deep = pair(1, 2, true, -0.3f);
  deep.point = glm::vec3(2.0f);
  tracker.add(shallow);
  tracker.add(deep);
  std::vector<ContactEvent> events;
  tracker.finishStep(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].point, glm::vec3(2.0f));
}

TEST(ContactTracker, ForgottenPairEndsSilentlyAndComesBackAsEnter) {
  ContactTracker tracker;
  std::vector<ContactEvent> events;
  tracker.add(pair(1, 2, true));
  tracker.add(pair(1, 3, true));
  tracker.finishStep(events);
  // Forgetting 2 drops the pair 1-2 along with its history. The pair 1-3 does not involve it and
  // carries on as a stay.
  tracker.forget(2);
  events.clear();
  tracker.add(pair(1, 3, true));
  tracker.finishStep(events);
  EXPECT_EQ(kinds(events), "S") << "no exit for the forgotten pair";
  // The list is reused between steps, so it is emptied to keep the letters of one step apart from
  // those of the next.
  events.clear();
  tracker.add(pair(1, 2, true));
  tracker.add(pair(1, 3, true));
  tracker.finishStep(events);
  // The forgotten pair is new again and enters, while 1-3 has been touching throughout.
  EXPECT_EQ(kinds(events), "ES");
}

}  // namespace
}  // namespace busline::physics
