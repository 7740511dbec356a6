// The component lifecycle as the game relies on it: creation and enabling of
// a whole scene before any start, late creation of objects shown later,
// hiding, enabling, and destruction at the end of the frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "test_scene.h"

namespace busline::test {
namespace {

using Lifecycle = EngineTest;

// A missing entry gives log.size(), so comparing with the size tells present from absent. In an
// order check a missing entry counts as later than everything in the log.
size_t indexOf(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

// A, B and B's child C are visible with enabled Probes. Hidden is an inactive object, while Off is
// an active object whose component is disabled; the two wake at different times.
constexpr const char* kThreeObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe"}]},
  {"name": "B", "components": [{"type": "Probe"}], "children": [
    {"name": "C", "components": [{"type": "Probe"}]}]},
  {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]},
  {"name": "Off", "components": [{"type": "Probe", "enabled": false}]}
]})";

TEST_F(Lifecycle, EveryAwakeAndEnableRunsBeforeAnyStart) {
  loadSceneText(kThreeObjects);
  frames(1);
  const auto& log = journal();
  size_t lastCreation = 0;
  // Starts one past the last index, so a log with no start at all is caught by the ASSERT below
  // instead of passing the order check.
  size_t firstStart = log.size();
  for (size_t i = 0; i < log.size(); ++i) {
    // Entries of all objects count here, Off.awake included, so the last creation in the whole
    // scene must come before the first start of any object.
    const bool creation = log[i].ends_with(".awake") || log[i].ends_with(".enable");
    if (creation) lastCreation = i;
    if (log[i].ends_with(".start")) firstStart = std::min(firstStart, i);
  }
  ASSERT_LT(firstStart, log.size()) << "nothing started";
  EXPECT_LT(lastCreation, firstStart);
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_LT(indexOf(log, std::string(name) + ".awake"), indexOf(log, std::string(name) + ".enable"));
    EXPECT_NE(indexOf(log, std::string(name) + ".start"), log.size()) << name;
  }
}

TEST_F(Lifecycle, HiddenObjectIsCreatedWhenFirstShown) {
  loadSceneText(kThreeObjects);
  frames(2);
  EXPECT_EQ(indexOf(journal(), "Hidden.awake"), journal().size());
  journal().clear();
  // findPath() is used because it reaches inactive objects, which find() does not. Awake and
  // enable run inside setActive() itself; start is left to the next frame.
  engine_->scene().findPath("Hidden")->setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"Hidden.awake", "Hidden.enable"}));
  frames(1);
  EXPECT_EQ(journal().back(), "Hidden.start");
  // Start and the first update fall in the same frame.
  EXPECT_EQ(probe("Hidden")->updates, 1);
}

TEST_F(Lifecycle, DisabledComponentWakesButStartsOnlyOnceEnabled) {
  loadSceneText(kThreeObjects);
  frames(3);
  Probe* off = probe("Off");
  // A disabled component on an active object is still awakened with the scene; only its start and
  // updates wait for it to be enabled.
  EXPECT_NE(indexOf(journal(), "Off.awake"), journal().size());
  EXPECT_EQ(indexOf(journal(), "Off.start"), journal().size());
  EXPECT_EQ(off->updates, 0);
  off->setEnabled(true);
  frames(1);
  EXPECT_NE(indexOf(journal(), "Off.start"), journal().size());
  EXPECT_EQ(off->updates, 1);
}

TEST_F(Lifecycle, HidingAParentDisablesTheSubtreeAndShowingItEnablesAgain) {
  loadSceneText(kThreeObjects);
  frames(1);
  journal().clear();
  engine_->scene().findPath("B")->setActive(false);
  // The parent is told before its child, both when hiding and when showing.
  EXPECT_EQ(journal(), (std::vector<std::string>{"B.disable", "C.disable"}));
  EXPECT_FALSE(engine_->scene().findPath("B/C")->activeInHierarchy());
  EXPECT_EQ(engine_->scene().find("C"), nullptr) << "finding by name sees active objects only";
  // The count is taken after hiding, so any update in the next two frames would show as a
  // difference.
  const int updatesBefore = probe("B/C")->updates;
  frames(2);
  EXPECT_EQ(probe("B/C")->updates, updatesBefore);
  journal().clear();
  engine_->scene().findPath("B")->setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"B.enable", "C.enable"})) << "no second awake or start";
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndRefsReadAsAbsent) {
  loadSceneText(kThreeObjects);
  frames(1);
  GameObject* b = engine_->scene().findPath("B");
  Ref<GameObject> bRef(b);
  Ref<Probe> cRef(probe("B/C"));
  engine_->destroy(b);
  EXPECT_TRUE(bRef) << "still there until the frame ends";
  // Until the frame ends a destroyed object can still be found by name and its Ref still holds.
  // Afterwards `b` itself must not be used.
  EXPECT_EQ(engine_->scene().find("B"), b);
  journal().clear();
  frames(1);
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(cRef);
  EXPECT_EQ(engine_->scene().findPath("B"), nullptr);
  EXPECT_NE(indexOf(journal(), "B.disable"), journal().size());
  // Only B was passed to destroy(); its child C goes with it.
  EXPECT_NE(indexOf(journal(), "C.destroy"), journal().size());
}

TEST_F(Lifecycle, UpdatesRunOncePerFrameAndFixedUpdatesPerFixedStep) {
  loadSceneText(kThreeObjects);
  // The test frames last 1/60 s, so 60 of them make one second: 60 updates, but 1 / 0.02 = 50
  // fixed steps.
  frames(60);
  Probe* a = probe("A");
  EXPECT_EQ(a->updates, 60);
  EXPECT_EQ(a->lateUpdates, 60);
  EXPECT_EQ(a->fixedUpdates, 50);  // 1 s of 0.02 s steps
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeIsCreatedAtOnce) {
  loadSceneText(kThreeObjects);
  frames(1);
  journal().clear();
  // A now carries two Probes. Both write under the object's name, so the journal was cleared to
  // leave only the entries of the new one.
  engine_->scene().findPath("A")->addComponent<Probe>();
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.awake", "A.enable"}));
}

TEST_F(Lifecycle, SceneLoadDestroysTheOldSceneAndKeepsStaticsAndGlobals) {
  static int counter = 0;  // a static field of a game class outlives a scene load
  counter = 5;
  loadSceneText(kThreeObjects);
  frames(1);
  engine_->time().setTimeScale(0.5f);
  engine_->setVolume(0.25f);
  Ref<Probe> old(probe("A"));
  journal().clear();
  loadSceneText(R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}]})", "Second");
  // No frame has run since the second load: here the old scene is torn down within the load call,
  // and before the new objects awake.
  EXPECT_FALSE(old);
  EXPECT_NE(indexOf(journal(), "A.destroy"), journal().size());
  EXPECT_LT(indexOf(journal(), "A.destroy"), indexOf(journal(), "New.awake"));
  EXPECT_EQ(engine_->time().timeScale(), 0.5f);
  EXPECT_EQ(engine_->volume(), 0.25f);
  EXPECT_EQ(counter, 5);
}

TEST_F(Lifecycle, CopyOfATemplateCarriesComponentsFieldsAndInnerRefs) {
  loadSceneText(R"({"objects": [
    {"name": "Bus", "active": false, "components": [{"type": "Probe", "count": 7, "target": "./Wheel", "label": "x"}],
     "children": [{"name": "Wheel", "components": [{"type": "Probe", "partner": "..:Probe"}]}]}
  ]})");
  GameObject* original = engine_->scene().findPath("Bus");
  // "./Wheel" starts at the object holding the field, and "..:Probe" means the Probe on its
  // parent. In the copy both must lead to the copy's own objects; refs still pointing into the
  // template would pass a null check but fail the comparisons below.
  GameObject* copy = engine_->scene().instantiate(*original);
  copy->setActive(true);
  Probe* p = copy->getComponent<Probe>();
  EXPECT_EQ(p->count, 7);
  EXPECT_EQ(p->label, "x");
  EXPECT_EQ(p->target.get(), copy->child(0)) << "a ref inside the copied tree points at the copy";
  EXPECT_EQ(copy->child(0)->getComponent<Probe>()->partner.get(), p);
  // Showing the copy must leave the template hidden.
  EXPECT_FALSE(original->activeSelf());
}

}  // namespace
}  // namespace busline::test
