// Finding components by class reads the scene's index of each class: the same
// answers, in hierarchy order, as walking the objects, kept up to date as
// objects are shown, hidden, copied and destroyed.

#include <gtest/gtest.h>

#include "test_scene.h"

namespace busline::test {
namespace {

class Marker : public Component {};
class SpecialMarker : public Marker {};
class Unlisted : public Component {};  // never registered

// SetUp runs before every test, but the registry is one instance shared by the whole process, so
// the static flag lets the classes be added only once.
void registerIndexClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry::instance().add<Marker>("Marker");
  // The second type names the base class, so that a search for Marker can also turn up a
  // SpecialMarker.
  Registry::instance().add<SpecialMarker, Marker>("SpecialMarker");
}

class ClassIndex : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerIndexClasses();
  }
  // Gives one path per component, not per object, so an object with two Markers is listed twice.
  // The order is left as the scene returned it, because that order is what the tests check.
  std::vector<std::string> markerNames(bool includeInactive = false) {
    std::vector<std::string> names;
    for (Marker* m : engine_->scene().findObjectsOfType<Marker>(includeInactive)) names.push_back(m->gameObject().path());
    return names;
  }
  // Sorted by path, so these checks cover which markers are enabled and not the order in which
  // they are visited.
  std::vector<std::string> enabledMarkerNames() {
    std::vector<std::string> names;
    engine_->scene().forEachEnabled<Marker>([&](Marker& m) { names.push_back(m.gameObject().path()); });
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Added in an order unlike the hierarchy's, so the index must order them.
constexpr const char* kMarkers = R"({"objects": [
  {"name": "First", "children": [
    {"name": "Inner", "components": [{"type": "SpecialMarker"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Marker"}]}]},
  {"name": "Second", "components": [{"type": "Marker"}, {"type": "Marker", "enabled": false}]},
  {"name": "Off", "components": [{"type": "Marker", "enabled": false}]}
]})";

TEST_F(ClassIndex, FindsInHierarchyOrderWithDerivedClassesAndHiddenOnlyWhenAsked) {
  loadSceneText(kMarkers);
  GameObject* late = engine_->scene().findPath("First")->child(0);
  engine_->scene().createObject("Third")->addComponent<Marker>();
  late->addComponent<Marker>();  // on Inner, after its SpecialMarker
  // Being disabled doesn't keep a component out: Second counts twice and Off once. Only Hidden is
  // missing, because its object is inactive. Inner's late Marker still comes before Second,
  // although it was added after Third's.
  EXPECT_EQ(markerNames(), (std::vector<std::string>{"First/Inner", "First/Inner", "Second", "Second", "Off", "Third"}));
  EXPECT_EQ(markerNames(true),
            (std::vector<std::string>{"First/Inner", "First/Inner", "First/Hidden", "Second", "Second", "Off", "Third"}));
  EXPECT_NE(dynamic_cast<SpecialMarker*>(engine_->scene().findObjectOfType<Marker>()), nullptr)
      << "the first in hierarchy order is Inner's own SpecialMarker";
  EXPECT_EQ(engine_->scene().findObjectOfType<SpecialMarker>()->gameObject().name(), "Inner");
  const ClassInfo* special = Registry::instance().find("SpecialMarker");
  EXPECT_EQ(engine_->scene().findObjectOfClass(*special)->gameObject().name(), "Inner");
}

TEST_F(ClassIndex, EnabledIndexFollowsShowingHidingEnablingAndDestroying) {
  loadSceneText(kMarkers);
  // This index needs both an active object and an enabled component, so Second appears once for
  // its two Markers and Off not at all.
  EXPECT_EQ(enabledMarkerNames(), (std::vector<std::string>{"First/Inner", "Second"}));
  engine_->scene().findPath("First/Hidden")->setActive(true);
  engine_->scene().findPath("Off")->getComponent<Marker>()->setEnabled(true);
  engine_->scene().findPath("First")->child(0)->setActive(false);
  // Hidden and Off have come in, and Inner has dropped out because its object was hidden, though
  // its component is still enabled.
  EXPECT_EQ(enabledMarkerNames(), (std::vector<std::string>{"First/Hidden", "Off", "Second"}));
  // The copy takes over both Markers, one of them still disabled. It therefore adds one name to
  // the enabled list here but two to the full list at the end.
  GameObject* copy = engine_->scene().instantiate(*engine_->scene().findPath("Second"));
  copy->setName("Copy");
  EXPECT_EQ(enabledMarkerNames(), (std::vector<std::string>{"Copy", "First/Hidden", "Off", "Second"}));
  engine_->destroy(engine_->scene().findPath("Second"));
  engine_->destroy(engine_->scene().findPath("Off")->getComponent<Marker>());
  // The results are read after a frame has run, so the test asks nothing about the moment right
  // after destroy.
  frames(1);
  EXPECT_EQ(enabledMarkerNames(), (std::vector<std::string>{"Copy", "First/Hidden"}));
  // Off is gone from the list because its Marker was destroyed, though the object itself was not.
  // Inner is hidden but is listed, as inactive objects are asked for.
  EXPECT_EQ(markerNames(true), (std::vector<std::string>{"First/Inner", "First/Hidden", "Copy", "Copy"}));
}

TEST_F(ClassIndex, ManyFoundAndUnregisteredClassesKeepHierarchyOrder) {
  for (int i = 0; i < 60; ++i) {
    GameObject* o = engine_->scene().createObject("M" + std::to_string(i));
    // This makes creation order differ from hierarchy order: M2 is made after M1 but, as a child
    // of M0, comes before it.
    if (i % 2 == 0) o->setParent(engine_->scene().root(0));  // under M0, after every root made so far
    o->addComponent<Marker>();
  }
  // The plain walk is the yardstick for the index. It records a path once per object, which
  // matches markerNames only because each object here has a single Marker.
  std::vector<std::string> walked;
  engine_->scene().forEachObject([&](GameObject& o) {
    if (o.getComponent<Marker>()) walked.push_back(o.path());
    return true;
  });
  EXPECT_EQ(markerNames(), walked);
  engine_->scene().createObject("Loose")->addComponent<Unlisted>();
  EXPECT_EQ(engine_->scene().findObjectOfType<Unlisted>()->gameObject().name(), "Loose");
  EXPECT_EQ(markerNames(), walked) << "with an unregistered component in the scene, finding walks the objects";
}

TEST_F(ClassIndex, FindingByTagFollowsRetaggingHidingAndDestroying) {
  loadSceneText(R"({"objects": [
    {"name": "Late", "tag": "Player"},
    {"name": "Group", "children": [{"name": "Early", "tag": "Player"}, {"name": "Plain"}]},
    {"name": "Hidden", "tag": "Player", "active": false}
  ]})");
  Scene& scene = engine_->scene();
  auto names = [&](std::string_view tag) {
    std::vector<std::string> found;
    for (GameObject* o : scene.findAllWithTag(tag)) found.push_back(o->name());
    return found;
  };
  // Hidden carries the tag but is inactive, so it is left out.
  EXPECT_EQ(names("Player"), (std::vector<std::string>{"Late", "Early"}));
  scene.findPath("Late")->setTag("checkpoint");
  scene.findPath("Group/Plain")->setTag("Player");
  EXPECT_EQ(names("Player"), (std::vector<std::string>{"Early", "Plain"}));
  EXPECT_EQ(scene.findWithTag("checkpoint")->name(), "Late");
  // Group was given no tag and so counts as Untagged. Plain had none either, but has just become a
  // Player.
  EXPECT_EQ(names("Untagged"), (std::vector<std::string>{"Group"}));
  scene.findPath("Hidden")->setActive(true);
  engine_->destroy(scene.findPath("Group/Early"));
  frames(1);
  // Early was destroyed, and Hidden joins the list now that it is active, in its place after
  // Group's children.
  EXPECT_EQ(names("Player"), (std::vector<std::string>{"Plain", "Hidden"}));
  EXPECT_EQ(scene.findWithTag("nobody"), nullptr);
}

}  // namespace
}  // namespace busline::test
