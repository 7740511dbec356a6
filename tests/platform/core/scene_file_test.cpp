// Scene files: every kind of field, references by path, templates with
// overrides, and the one clear message a bad file gets.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_loader.h"
#include "test_scene.h"

namespace busline::test {
namespace {

using SceneFile = EngineTest;

// P names Other as partner and event target although Other comes later in the file, so references
// can only be settled once the objects they name exist. A failed lookup would otherwise show here
// as an empty partner.
TEST_F(SceneFile, SetsFieldsOfEveryKind) {
  loadSceneText(R"({"objects": [
    {"name": "Canvas", "children": [{"name": "Pause", "active": false}]},
    {"name": "P", "tag": "Player", "position": [1, 2, 3], "euler": [0, 90, 0], "components": [{"type": "Probe",
      "flag": true, "count": 4, "speed": 2.5, "label": "GO", "offset": [1, 0, -1], "tint": "#ff000080",
      "target": "Canvas/Pause", "partner": "Other", "items": ["Canvas", "Pause", "Other"], "numbers": [3, 1, 2],
      "onPress": [{"target": "Other:Probe", "method": "Add", "arg": 5}, {"target": "Other", "method": "Ping"}]}]},
    {"name": "Other", "components": [{"type": "Probe"}]}
  ]})");
  Probe* p = probe("P");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->count, 4);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "GO");
  EXPECT_EQ(p->offset, Vec3(1, 0, -1));
  // The last two hex digits are alpha: 80 is 128, so 128/255, about 0.502.
  EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6f);
  // Pause is inactive in the file, yet its path must still find it.
  EXPECT_EQ(p->target.get(), engine_->scene().findPath("Canvas/Pause"));
  EXPECT_EQ(p->partner.get(), probe("Other"));
  ASSERT_EQ(p->items.size(), 3u);
  EXPECT_EQ(p->items[1].get(), engine_->scene().findPath("Canvas/Pause")) << "a first segment is found anywhere";
  EXPECT_EQ(p->numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(p->gameObject().tag(), "Player");
  EXPECT_NEAR(p->gameObject().position().y, 2.0f, 1e-6f);
  // A turn of 90 degrees about y swings the forward direction onto +x.
  EXPECT_NEAR(p->gameObject().forward().x, 1.0f, 1e-5f);
  frames(1);
  p->onPress.invoke();
  // The two calls name their target differently, "Other:Probe" with the component and "Other" with
  // the object alone; both must reach the same Probe, Add with its argument 5 and Ping with none.
  EXPECT_EQ(probe("Other")->total, 5);
  EXPECT_EQ(probe("Other")->pings, 1);
}

// A scene whose first object has children nested `depth` deep, one a line,
// or whose environment is a list nested that deep.
const char* deeplyNested(const std::string& what, int depth) {
  // BadScene keeps bare char pointers, so the texts must outlive the table of cases: the static
  // vector owns them until the program ends. Each string sits behind its own unique_ptr, so its
  // characters stay in place when the vector grows.
  static std::vector<std::unique_ptr<std::string>> texts;
  auto text = std::make_unique<std::string>("{\"objects\": [{\"name\": \"Top\"");
  if (what == "children") {
    for (int i = 0; i < depth; ++i) *text += ",\n\"children\": [{\"name\": \"C\"";
    for (int i = 0; i < depth; ++i) *text += "}]";
    *text += "}]}";
  } else {
    *text += "}],\n\"environment\": " + std::string(static_cast<size_t>(depth), '[') +
             std::string(static_cast<size_t>(depth), ']') + "}";
  }
  texts.push_back(std::move(text));
  return texts.back()->c_str();
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. Every one of messageParts must occur in the error; their order doesn't matter.
struct BadScene {
  const char* name;
  const char* json;
  std::vector<std::string> messageParts;
};

// EngineTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BadSceneFile : public EngineTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneFile, StopsTheLoadWithOneClearMessage) {
  const BadScene c = GetParam();
  try {
    // The scene is named Broken so that each message can be checked for Broken.json, even when the
    // fault lies in a template, as with nothing.json.
    loadSceneText(c.json, "Broken");
    FAIL() << "loaded a broken scene";
  } catch (const SceneError& e) {
    // Only SceneError is caught: a load that throws another type fails the test.
    const std::string message = e.what();
    EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
    for (const auto& part : c.messageParts) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  EXPECT_NE(engine_->scene().name(), "Broken") << "a broken scene never runs";
}

// Numbers fail at different stages. 1e999 is too big even for a double, so the JSON itself is
// refused, while 1e39 is valid JSON but past a float, so the error names the field or object
// instead. Int fields are checked on both sides of their range, and 1e10 shows that a number
// written in float form gets the same check.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFile,
    ::testing::Values(
        BadScene{"NotJson", "{\"objects\": [", {"not valid JSON"}},
        BadScene{"NoObjects", "{\"things\": []}", {"things"}},
        BadScene{"UnknownClass", R"({"objects": [{"name": "A", "components": [{"type": "Warp"}]}]})",
                 {"\"A\"", "unknown component class Warp"}},
        BadScene{"UnknownField", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [
                 {"type": "Probe", "sped": 1}]}]}]})",
                 {"\"A/B\"", "Probe.sped"}},
        BadScene{"WrongType", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "four"}]}]})",
                 {"\"A\"", "Probe.count", "wants int"}},
        BadScene{"MissingPath", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "Nowhere/X"}]}]})",
                 {"Probe.target", "no object at path \"Nowhere/X\""}},
        BadScene{"WrongComponent", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "partner": "B"}]},
                 {"name": "B"}]})",
                 {"Probe.partner", "has no Probe"}},
        BadScene{"UnknownMethod", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
                 "onPress": [{"target": "A", "method": "Fly"}]}]}]})",
                 {"Probe.onPress", "method Fly"}},
        BadScene{"UnknownProperty", R"({"objects": [{"name": "A", "visible": true}]})", {"visible"}},
        BadScene{"NoName", R"({"objects": [{"components": []}]})", {"needs a name"}},
        BadScene{"NameNotText", R"({"objects": [{"name": 3}]})", {"name", "must be a string"}},
        BadScene{"HugeNumber", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})", {"not valid JSON"}},
        BadScene{"TagNotText", R"({"objects": [{"name": "A", "tag": 5}]})", {"\"A\"", "bad property"}},
        BadScene{"MissingTemplate", R"({"objects": [{"template": "nothing", "name": "T"}]})", {"nothing.json"}},
        BadScene{"IntPastInt", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 4294967297}]}]})",
                 {"Probe.count", "wants int", "from -2147483648 to 2147483647"}},
        BadScene{"IntAsHugeFloat", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e10}]}]})",
                 {"Probe.count", "wants int"}},
        BadScene{"NegativeIntPastInt", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": -2147483649}]}]})",
                 {"Probe.count", "wants int"}},
        BadScene{"FloatPastFloat", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e39}]}]})",
                 {"Probe.speed", "a float can hold"}},
        BadScene{"VectorPastFloat", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": [0, -1e300, 0]}]}]})",
                 {"Probe.offset"}},
        BadScene{"PositionPastFloat", R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})", {"\"A\"", "bad property"}},
        BadScene{"ChildrenNestedTooDeep", deeplyNested("children", 300), {"line 128:", "nest deeper than 256 levels"}},
        BadScene{"EnvironmentNestedTooDeep", deeplyNested("environment", 100000), {"line 2", "nest deeper than 256"}}),
    [](const ::testing::TestParamInfo<BadScene>& param) { return std::string(param.param.name); });

TEST_F(SceneFile, ATreeAsDeepAsTheLimitAllowsLoadsAndNamesItsPaths) {
  // Each level of children takes two levels of nesting: the list and the object.
  std::string text = "{\"objects\": [{\"name\": \"Top\"";
  // By the same count the deepest object lies at 2 * 120 + 3 = 243, and its component list and
  // component reach 245, still within 256.
  constexpr int kDepth = 120;
  for (int i = 0; i < kDepth; ++i) text += ", \"children\": [{\"name\": \"C\"";
  // Added while the innermost object is still open, so only that object gets the Probe and the
  // search by type below can find no other. Its values lie just inside the int and float ranges
  // that the bad scenes overstep.
  text += ", \"components\": [{\"type\": \"Probe\", \"count\": 2147483647, \"speed\": -3.4e38}]";
  for (int i = 0; i < kDepth; ++i) text += "}]";
  // The loop closed the C objects and their lists; this closes Top, the object list and the file.
  text += "}]}";
  loadSceneText(text, "Deep");
  const Probe* deepest = engine_->scene().findObjectOfType<Probe>();
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(deepest->count, 2147483647);
  EXPECT_FLOAT_EQ(deepest->speed, -3.4e38f);
  std::string expected = "Top";
  for (int i = 0; i < kDepth; ++i) expected += "/C";
  EXPECT_EQ(deepest->gameObject().path(), expected);
}

TEST_F(SceneFile, TemplatesAreBuiltWithOverrides) {
  // The temporary stream is closed at the end of the statement, so the template is complete on
  // disk before the load reads it.
  std::ofstream(dir_ / "prefabs" / "wheel.json") << R"({"name": "Wheel", "components": [{"type": "Probe", "count": 1}]})";
  // The bus is built from the wheel template twice, so templates nest, and each use gives its copy
  // a name of its own.
  std::ofstream(dir_ / "prefabs" / "bus.json") << R"({"name": "Bus", "components": [{"type": "Probe", "speed": 10,
      "target": "./Front"}], "children": [{"template": "wheel", "name": "Front"}, {"template": "wheel", "name": "Back"}]})";
  // A "set" key is a child path, a colon, then component and field. With nothing before the colon
  // it means the instance itself, so Bus2 changes its own speed but the count of its child Back.
  loadSceneText(R"({"objects": [{"name": "Cars", "children": [
      {"template": "bus", "name": "Bus1", "position": [5, 0, 0]},
      {"template": "bus", "name": "Bus2", "set": {":Probe.speed": 20, "Back:Probe.count": 3},
       "children": [{"name": "Roof"}]}]}]})");
  Probe* bus1 = probe("Cars/Bus1");
  // #1 picks a child by position counted from zero, which here is Bus2.
  Probe* bus2 = probe("Cars/#1");
  ASSERT_NE(bus1, nullptr);
  ASSERT_NE(bus2, nullptr);
  EXPECT_FLOAT_EQ(bus1->speed, 10.0f);
  EXPECT_FLOAT_EQ(bus2->speed, 20.0f);
  // Bus2 sets this same field to 3, so the 1 here shows that its override stayed in its own copy.
  EXPECT_EQ(probe("Cars/Bus1/Back")->count, 1);
  EXPECT_EQ(probe("Cars/Bus2/Back")->count, 3);
  EXPECT_EQ(bus2->target.get(), engine_->scene().findPath("Cars/Bus2/Front")) << "relative refs stay inside each copy";
  EXPECT_NE(engine_->scene().findPath("Cars/Bus2/Roof"), nullptr);
  EXPECT_NEAR(bus1->gameObject().position().x, 5.0f, 1e-6f);
}

// Instances read their template's tree in place unless they put children
// before a named one: each gets its own properties, "set" values and
// additions, none leaks into the next instance, and a wrong property of one is
// named.
TEST_F(SceneFile, InstancesOfOneTemplateKeepTheirOwnOverrides) {
  std::ofstream(dir_ / "prefabs" / "lamp.json") << R"({"name": "Lamp", "tag": "Light", "position": [0, 3, 0],
      "components": [{"type": "Probe", "count": 1, "target": "./Bulb"}],
      "children": [{"name": "Bulb", "components": [{"type": "Probe", "label": "warm"}]}]})";
  loadSceneText(R"({"objects": [
      {"template": "lamp", "name": "Plain"},
      {"template": "lamp", "name": "Moved", "position": [7, 0, 0], "tag": "Street", "active": false},
      {"template": "lamp", "name": "Added", "components": [{"type": "Probe", "count": 2, "target": "./Shade"}],
       "children": [{"name": "Shade"}]},
      {"template": "lamp", "name": "Set", "set": {":Probe.count": 5, ":Probe.speed": 2.5, "Bulb:Probe.label": "cold"}},
      {"template": "lamp", "name": "SetAdded", "children": [{"name": "Shade", "components": [{"type": "Probe"}]}],
       "set": {"Shade:Probe.count": 9}},
      {"template": "lamp", "name": "Last"}]})");
  const Scene& scene = engine_->scene();
  const GameObject* plain = scene.findPath("Plain");
  const GameObject* moved = scene.findPath("Moved");
  const GameObject* added = scene.findPath("Added");
  // Must stop the test here, as the pointers are dereferenced from the next line on.
  ASSERT_TRUE(plain && moved && added);
  EXPECT_EQ(plain->tag(), "Light");
  EXPECT_NEAR(plain->position().y, 3.0f, 1e-6f);
  EXPECT_EQ(moved->tag(), "Street");
  EXPECT_FALSE(moved->activeSelf());
  EXPECT_NEAR(moved->position().x, 7.0f, 1e-6f);
  // Y falls from the template's 3 to 0 because the instance gives the whole vector; the two are
  // not merged by axis.
  EXPECT_NEAR(moved->position().y, 0.0f, 1e-6f) << "the instance's position replaces the template's";
  ASSERT_EQ(added->components().size(), 2u);
  EXPECT_EQ(added->child(1)->name(), "Shade") << "the instance's children come after the template's";
  // The second Probe is the instance's own, and its "./Shade" finds the child the instance adds,
  // while the template's Probe keeps pointing at Bulb.
  EXPECT_EQ(dynamic_cast<Probe&>(*added->components()[1]).target.get(), scene.findPath("Added/Shade"));
  EXPECT_EQ(probe("Added")->target.get(), scene.findPath("Added/Bulb"));
  EXPECT_EQ(probe("Set")->count, 5);
  EXPECT_FLOAT_EQ(probe("Set")->speed, 2.5f) << "a field the template leaves out";
  EXPECT_EQ(probe("Set/Bulb")->label, "cold");
  EXPECT_EQ(probe("Set")->target.get(), scene.findPath("Set/Bulb"));
  // The "set" path goes through Shade, so the values must be applied with the instance's own
  // children already in reach.
  EXPECT_EQ(probe("SetAdded/Shade")->count, 9) << "a child the instance adds itself";
  // Plain is listed before the instances that override the template and Last after them, so a
  // value written into the shared tree would show in at least one of them.
  for (const char* path : {"Plain", "Last"}) {
    const GameObject* o = scene.findPath(path);
    EXPECT_EQ(o->components().size(), 1u) << path << " took another instance's component";
    EXPECT_EQ(o->childCount(), 1u) << path << " took another instance's child";
    EXPECT_EQ(probe(path)->count, 1) << path << " took another instance's value";
    EXPECT_FLOAT_EQ(probe(path)->speed, 0.0f) << path;
    EXPECT_EQ(probe(std::string(path) + "/Bulb")->label, "warm") << path;
  }
  struct Case {
    const char* instance;
    std::vector<std::string> messageParts;
  };
  // Each fragment is spliced into an otherwise good instance named Bad. The file to be named
  // differs: a wrong property or value is reported under the template, but a components entry that
  // isn't a list, or a "set" path to no child, under the scene.
  for (const Case& c : std::vector<Case>{
           {R"("glow": true)", {"lamp.json", "\"Bad\"", "glow", "is not an object property"}},
           {R"("components": {"type": "Probe"})", {"Broken.json", "components", "must be a list"}},
           {R"("position": [1, 2])", {"lamp.json", "\"Bad\"", "bad property"}},
           {R"("set": {"Wick:Probe.count": 2})", {"Broken.json", "set.Wick:Probe.count", "the template has no child Wick"}},
           {R"("set": {":Probe.count": "two"})", {"lamp.json", "Probe.count", "wants int"}}}) {
    try {
      loadSceneText(std::string(R"({"objects": [{"template": "lamp", "name": "Bad", )") + c.instance + "}]}",
                    "Broken");
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the test.
      ADD_FAILURE() << "loaded an instance with " << c.instance;
    } catch (const SceneError& e) {
      for (const auto& part : c.messageParts) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
  }
}

// An instance's own children go after the template's, or before the child
// "childrenBefore" names (a canvas draws them under it); a name the template
// lacks stops the load.
TEST_F(SceneFile, AnInstancesChildrenGoBeforeTheNamedChild) {
  std::ofstream(dir_ / "prefabs" / "screen.json") << R"({"name": "Screen", "children": [
      {"name": "Gauge"}, {"name": "Dialog"}]})";
  loadSceneText(R"({"objects": [
      {"template": "screen", "name": "After", "children": [{"name": "Doors"}]},
      {"template": "screen", "name": "Before", "children": [{"name": "Doors"}, {"name": "Horn"}],
       "childrenBefore": "Dialog"}]})");
  // A path that finds nothing gives an empty list, so the comparison fails instead of a null
  // pointer being read.
  auto names = [&](const char* path) {
    std::vector<std::string> out;
    const GameObject* o = engine_->scene().findPath(path);
    for (size_t i = 0; o && i < o->childCount(); ++i) out.push_back(o->child(i)->name());
    return out;
  };
  EXPECT_EQ(names("After"), (std::vector<std::string>{"Gauge", "Dialog", "Doors"}));
  // Both added children go in front of Dialog and keep their own order; Horn must not end up
  // before Doors.
  EXPECT_EQ(names("Before"), (std::vector<std::string>{"Gauge", "Doors", "Horn", "Dialog"}));
  try {
    loadSceneText(R"({"objects": [{"template": "screen", "name": "S", "children": [{"name": "X"}],
        "childrenBefore": "Menu"}]})",
                  "Broken");
    FAIL() << "loaded a scene whose childrenBefore names no child";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("the template has no child Menu"), std::string::npos) << e.what();
  }
}

TEST_F(SceneFile, ATemplateChangedOnDiskIsReadAgainAtTheNextLoad) {
  const auto file = dir_ / "prefabs" / "sign.json";
  const char* level = R"({"objects": [{"template": "sign", "name": "Sign"}]})";
  std::ofstream(file) << R"({"name": "Sign", "components": [{"type": "Probe", "count": 1}]})";
  loadSceneText(level);
  EXPECT_EQ(probe("Sign")->count, 1);
  // Another scene name but the same template file.
  loadSceneText(level, "Again");
  EXPECT_EQ(probe("Sign")->count, 1) << "the same file, kept from the first load";
  std::ofstream(file) << R"({"name": "Sign", "components": [{"type": "Probe", "count": 22}]})";
  // Two quick writes can get the same timestamp on a coarse file system, so the time is moved on
  // by a second. The count also gains a digit, which changes the size.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
  loadSceneText(level);
  EXPECT_EQ(probe("Sign")->count, 22);
}

// A broken template is reported by the load, naming the file, and is not kept:
// mended with the same size and time of change, it loads at the next try.
TEST_F(SceneFile, ABrokenTemplateIsReportedAndReadAgainOnceMended) {
  const auto file = dir_ / "prefabs" / "lamp.json";
  const char* level = R"({"objects": [{"template": "lamp", "name": "Lamp"}, {"template": "lamp", "name": "Lamp2"}]})";
  // The second closing bracket makes this invalid JSON. The mended text has a space in its place,
  // so both have the same length.
  std::ofstream(file) << R"({"name": "Lamp", "components": [{"type": "Probe", "count": 5}]]})";
  const auto changed = std::filesystem::last_write_time(file);
  try {
    loadSceneText(level);
    FAIL() << "loaded a scene whose template is not JSON";
  } catch (const SceneError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("lamp.json"), std::string::npos) << message;
    EXPECT_NE(message.find("is not valid JSON"), std::string::npos) << message;
  }
  std::ofstream(file) << R"({"name": "Lamp", "components": [{"type": "Probe", "count": 5}] })";
  // Puts back the time of the broken version. With size and time both equal, a failure remembered
  // under them would be reported again here.
  std::filesystem::last_write_time(file, changed);
  loadSceneText(level, "Again");
  // Checks the second instance, so the mended template must serve both uses in the scene.
  ASSERT_NE(probe("Lamp2"), nullptr);
  EXPECT_EQ(probe("Lamp2")->count, 5);
}

// Scene files are kept parsed by their whole text: a file rewritten with the
// same length and the same time of change still loads what it now says, and
// a file put back loads as it did.
TEST_F(SceneFile, ASceneFileIsKeptByWhatItSays) {
  const auto file = dir_ / "scenes" / "Kept.json";
  // Writes and loads the scene with the given count and returns the count its Probe ended up with,
  // or -1, which no check expects, when there is no Probe. The counts used have one digit each, so
  // all versions of the text are equally long.
  auto loadWithCount = [&](int count) {
    const auto changed = std::filesystem::exists(file) ? std::filesystem::last_write_time(file)
                                                       : std::filesystem::file_time_type::clock::now();
    loadSceneText(R"({"objects": [{"name": "Sign", "components": [{"type": "Probe", "count": )" +
                      std::to_string(count) + "}]}]}",
                  "Kept");
    std::filesystem::last_write_time(file, changed);
    const Probe* sign = probe("Sign");
    return sign ? sign->count : -1;
  };
  EXPECT_EQ(loadWithCount(1), 1);
  EXPECT_EQ(loadWithCount(1), 1) << "the same text again";
  EXPECT_EQ(loadWithCount(7), 7) << "one digit changed, the size and the time of change the same";
  // By now the last text loaded was the one with 7, so this fails if the latest result is handed
  // out without comparing the text.
  EXPECT_EQ(loadWithCount(1), 1) << "the first text back";
  EXPECT_EQ(loadWithCount(3), 3);
}

TEST_F(SceneFile, TemplateInstantiatedInARunningSceneStartsLikeAnyObject) {
  std::ofstream(dir_ / "prefabs" / "coin.json") << R"({"name": "Coin", "components": [{"type": "Probe"}]})";
  loadSceneText(R"({"objects": []})");
  frames(1);
  GameObject* coin = instantiateTemplate(engine_->scene(), "coin");
  // Awake and enable run inside the call itself, before any further frame; the first update waits
  // for the next one.
  EXPECT_EQ(journal(), (std::vector<std::string>{"Coin.awake", "Coin.enable"}));
  frames(1);
  EXPECT_EQ(coin->getComponent<Probe>()->updates, 1);
}

TEST_F(SceneFile, AsyncLoadReportsProgressOverFramesWhileTheOldSceneRuns) {
  // With 300 objects the load has to spread over frames: if it were finished within the first, the
  // first and last progress would be equal and the check below would fail.
  std::string many = R"({"objects": [)";
  for (int i = 0; i < 300; ++i) many += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + "\"}";
  many += "]}";
  // Written by hand, since loadSceneText would also make it the running scene. It must then be put
  // in the build list before loadAsync can find it by name.
  std::ofstream(dir_ / "scenes" / "Big.json") << many;
  loadSceneText(R"({"objects": [{"name": "Old", "components": [{"type": "Probe"}]}]})", "Small");
  auto list = engine_->scenes().buildList();
  list.push_back({"Big", dir_ / "scenes" / "Big.json"});
  engine_->scenes().setBuildList(list);
  frames(1);

  auto load = engine_->scenes().loadAsync("Big");
  ASSERT_NE(load, nullptr);
  // Set before any frame runs, or the load could finish and switch scenes by itself.
  load->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    progress.push_back(load->progress());
  }
  EXPECT_EQ(engine_->scene().name(), "Small") << "held back by the activation switch";
  // Old has lived through 21 frames, one before the load and 20 during it; asking for more than 15
  // leaves some slack.
  EXPECT_GT(probe("Old")->updates, 15) << "the old scene keeps running";
  EXPECT_LT(progress.front(), progress.back());
  // Equal neighbours count as sorted, so progress may rest at 0.9, where it waits while activation
  // is held back. Only the switch takes it to 1.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  load->allowSceneActivation = true;
  frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine_->scene().name(), "Big");
  EXPECT_EQ(engine_->scene().rootCount(), 300u);
}

TEST_F(SceneFile, LoadsHappenAtTheEndOfTheFrameAndOnlyFromTheBuildList) {
  // Each call adds its scene to the build list, so First has index 0 and Second index 1.
  loadSceneText(R"({"objects": [{"name": "A"}]})", "First");
  loadSceneText(R"({"objects": [{"name": "B"}]})", "Second");
  // A name missing from the list is refused by the return value alone, with no exception, and so
  // is index 7 at the end.
  EXPECT_FALSE(engine_->scenes().load("Elsewhere"));
  EXPECT_TRUE(engine_->scenes().load(0));
  // A true result only means the load was accepted: the switch comes when the frame ends, so the
  // rest of the frame still sees the old scene.
  EXPECT_EQ(engine_->scene().name(), "Second") << "not before the frame ends";
  frames(1);
  EXPECT_EQ(engine_->scene().name(), "First");
  EXPECT_TRUE(engine_->scenes().reload());
  frames(1);
  EXPECT_EQ(engine_->scene().name(), "First");
  EXPECT_EQ(engine_->scene().buildIndex(), 0);
  EXPECT_FALSE(engine_->scenes().load(7));
}

}  // namespace
}  // namespace busline::test
