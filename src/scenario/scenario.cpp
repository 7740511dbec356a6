/*
 * Runs a parsed scenario against a live engine: each command acts on the engine or checks it, and
 * the first failure ends the run. runScenario hands the commands to a Runner, which picks a
 * handler by the first word and passes other verbs to the table filled by addScenarioCommand.
 * Handlers find their targets with ScenarioContext::resolve and let time pass with
 * ScenarioContext::frame, which also notices scene changes. The words must already be well formed:
 * handlers index them and dereference parse results without testing.
 */
#include "scenario/scenario.h"

#include <cmath>
#include <map>
#include <set>

#include <spdlog/spdlog.h>

#include "scenario/scenario_words.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline {

namespace {

// The table is made on first use, so a command can be registered from another file's static
// initialiser, whatever order those run in.
std::map<std::string, ScenarioExtension>& extensions() {
  static std::map<std::string, ScenarioExtension> table;
  return table;
}

}  // namespace

// Registering a verb again replaces the earlier extension. Runner::run compares the built-in verbs
// first, so an extension under one of those names is not reached.
void addScenarioCommand(const std::string& verb, ScenarioExtension extension) {
  extensions()[verb] = std::move(extension);
}

const std::map<std::string, ScenarioExtension>& scenarioExtensions() { return extensions(); }

namespace {

// Empty until setStoreDefaults is called; readStore tests for that before calling it.
StoreDefaultLookup& storeDefaults() {
  static StoreDefaultLookup lookup;
  return lookup;
}

}  // namespace

void setStoreDefaults(StoreDefaultLookup lookup) { storeDefaults() = std::move(lookup); }

// The scene present at construction is treated like a newly seen one: sceneStarted() is false for
// it until a frame has run.
ScenarioContext::ScenarioContext(Engine& engine, float frameSeconds)
    : engine_(engine), frameSeconds_(frameSeconds), scene_(&engine.scene()), sceneSeenAt_(engine.frameCount()) {}

// Commands run frames through here rather than on the engine directly, because sceneStarted()
// relies on the scene and frame number noted below.
void ScenarioContext::frame() {
  engine_.runFrame(frameSeconds_);
  // Scenes swap at the end of a frame, so the old and the new one are never
  // at the same address: a new address is a new scene.
  if (&engine_.scene() != scene_) {
    scene_ = &engine_.scene();
    sceneSeenAt_ = engine_.frameCount();
  }
}

// A new scene first seen at frame count 40 counts as started from 41 on. The address test covers a
// scene that was swapped without frame() having noted it yet.
bool ScenarioContext::sceneStarted() const {
  return &engine_.scene() == scene_ && engine_.frameCount() > sceneSeenAt_;
}

bool ScenarioContext::quitRequested() const { return engine_.device().quitRequested(); }

// --- elements ---------------------------------------------------------------------

namespace {

// "field" or "field[3]".
bool splitIndex(const std::string& text, std::string& name, std::optional<size_t>& index) {
  // For "slots[3]" the bracket is at 5 and the text is 8 long, so one character, "3", is taken as
  // the digits. Without a bracket the index is left as the caller passed it, so it must come in
  // empty.
  const size_t open = text.find('[');
  if (open == std::string::npos) {
    name = text;
    return true;
  }
  if (text.back() != ']') return false;
  name = text.substr(0, open);
  const std::string digits = text.substr(open + 1, text.size() - open - 2);
  auto n = parseNumber(digits);
  // Leaves only whole numbers from 0 to 1e9, which convert to size_t exactly. Not-a-number fails
  // too, as it never equals its own floor.
  if (!n || *n < 0 || *n > 1e9 || std::floor(*n) != *n) return false;
  index = static_cast<size_t>(*n);
  return true;
}

}  // namespace

// Looks a path up once and reuses the answer, which pays off when waitUntil asks for the same path
// before every frame. A path that was not found is remembered as well, until the stamp changes.
GameObject* ScenarioContext::findPath(const std::string& path) {
  const Scene& scene = engine_.scene();
  FoundPath& found = foundPaths_[path];
  // The stamp changes with any object created, destroyed, renamed or moved,
  // so an object found under the same stamp is alive and still the answer.
  if (found.stamp != scene.pathsStamp()) found = {scene.pathsStamp(), scene.findPath(path)};
  return found.object;
}

// Accepts "@Class" and "@Class.field[n]", which start from a component in the scene, and "path"
// and "path:Class", which start from an object. The component in the result is null when only an
// object was named. On failure the result is empty and the problem holds the reason for the
// report.
std::optional<ScenarioContext::Element> ScenarioContext::resolve(const std::string& element, std::string& problem) {
  Scene& scene = engine_.scene();
  if (!element.empty() && element[0] == '@') {
    const std::string rest = element.substr(1);
    const size_t dot = rest.find('.');
    // Without a dot, find gives npos and substr takes the whole rest as the class name.
    const std::string className = rest.substr(0, dot);
    const ClassInfo* cls = Registry::instance().find(className);
    if (!cls) {
      problem = "no component class " + className;
      return std::nullopt;
    }
    Component* c = scene.findObjectOfClass(*cls, false);
    if (!c) c = scene.findObjectOfClass(*cls, true);
    if (!c) {
      problem = "no " + className + " in scene " + scene.name();
      return std::nullopt;
    }
    if (dot == std::string::npos) return Element{&c->gameObject(), c};
    std::string fieldName;
    std::optional<size_t> index;
    if (!splitIndex(rest.substr(dot + 1), fieldName, index)) {
      problem = "bad field index in " + element;
      return std::nullopt;
    }
    const FieldInfo* field = cls->findField(fieldName);
    if (!field) {
      problem = className + " has no field " + fieldName;
      return std::nullopt;
    }
    Value held = field->get(*c);
    if (index) {
      auto* list = held.tryAs<Value::List>();
      // An index on a field that is not a list is reported in the same way as one past the end.
      if (!list || *index >= list->size()) {
        problem = className + "." + fieldName + " has no element " + std::to_string(*index);
        return std::nullopt;
      }
      held = (*list)[*index];
    }
    // A reference that is empty falls through to the "holds no object" message instead of giving a
    // null element.
    if (auto* o = held.tryAs<Ref<GameObject>>(); o && o->get()) return Element{o->get(), nullptr};
    if (auto* r = held.tryAs<Ref<Component>>(); r && r->get()) return Element{&(*r)->gameObject(), r->get()};
    problem = element + " holds no object (" + held.describe() + ")";
    return std::nullopt;
  }
  // The last colon splits off the class: "Canvas/Menu:Button" is the object Canvas/Menu and its
  // Button. An object whose own name holds a colon can therefore be named only with a class after
  // it.
  const size_t colon = element.rfind(':');
  const std::string path = colon == std::string::npos ? element : element.substr(0, colon);
  GameObject* object = findPath(path);
  if (!object) {
    problem = "no object at " + path + " in scene " + scene.name();
    return std::nullopt;
  }
  if (colon == std::string::npos) return Element{object, nullptr};
  const std::string className = element.substr(colon + 1);
  const ClassInfo* cls = Registry::instance().find(className);
  if (!cls) {
    problem = "no component class " + className;
    return std::nullopt;
  }
  for (const auto& c : object->components()) {
    // isA lets a base class name find a derived component; the first match in component order
    // wins.
    if (c->classInfo() && c->classInfo()->isA(*cls)) return Element{object, c.get()};
  }
  problem = path + " has no component " + className;
  return std::nullopt;
}

namespace {

// --- the commands -----------------------------------------------------------------------

using Words = std::vector<std::string>;

// Carries out one scenario's commands. It lives for the whole run, because held fingers, echoed
// lines and the context's view of the scene carry over from one command to the next.
class Runner {
 public:
  Runner(Engine& engine, float frameSeconds) : engine_(engine), context_(engine, frameSeconds) {}

  // Logs the command about to run, as the log file's trace of the script.
  void echo(const ScenarioCommand& command) {
    const std::string line = "scenario " + std::to_string(command.line) + ": " + command.text;
    // Kept exactly as logged, because gameLogContains compares whole lines to leave these out.
    echoes_.insert(line);
    spdlog::debug("{}", line);
  }

  // Picks the handler by the first word. A verb that is neither built in nor registered makes at()
  // throw, so verbs have to be checked before the run.
  CommandOutcome run(const Words& w) {
    const std::string& verb = w[0];
    if (verb == "scene") return loadScene(w[1]);
    if (verb == "store") return storeSet(w[2], w[3], w[4]);
    if (verb == "expect") return expect(w);
    if (verb == "wait") return wait(w);
    if (verb == "tap") return pointer(w[1], true, true);
    if (verb == "press") return pointer(w[1], true, false);
    if (verb == "release") return pointer(w[1], false, true);
    if (verb == "touch") return touch(w);
    if (verb == "key") return key(w[1], w[2]);
    if (verb == "call") return call(w);
    if (verb == "set") return set(w[1], w[2]);
    if (verb == "screenshot") return screenshot(w[1]);
    return extensions().at(verb).run(context_, w);
  }

 private:
  CommandOutcome loadScene(const std::string& name) {
    if (!engine_.scenes().load(name)) return CommandOutcome::fail("scene " + name + " is not on the build list");
    context_.frame();  // the change happens at the end of this frame
    // Accepting the load does not prove the change: the scene in place after the frame is what
    // counts.
    if (engine_.scene().name() != name) return CommandOutcome::fail("scene " + name + " did not load");
    context_.frame();  // its components start
    return CommandOutcome::pass();
  }

  // Any type word other than int and float is stored as a string.
  CommandOutcome storeSet(const std::string& key, const std::string& type, const std::string& word) {
    const Value v = *parseTypedValue(type, word);
    Store& store = engine_.store();
    bool ok = false;
    if (type == "int") ok = store.setInt(key, v.as<int>());
    else if (type == "float") ok = store.setFloat(key, v.as<float>());
    else ok = store.setString(key, v.as<std::string>());
    return ok ? CommandOutcome::pass() : CommandOutcome::fail("the store refused the write (the key has another type)");
  }

  // For a key that is not stored, the registered default comes first, if there is one for this key
  // and type; otherwise the store's own getter answers.
  static Value readStore(Store& store, const std::string& key, const std::string& type) {
    if (!store.hasKey(key) && storeDefaults()) {
      if (auto fallback = storeDefaults()(key, type)) return *fallback;
    }
    if (type == "int") return Value(store.getInt(key));
    if (type == "float") return Value(store.getFloat(key));
    return Value(store.getString(key));
  }

  // KEY TYPE [OP] VALUE or KEY absent from words[at..end).
  bool storeCondition(const Words& w, size_t at, size_t end, std::string& actualText, std::string& problem) {
    const std::string& key = w[at];
    const std::string& type = w[at + 1];
    if (type == "absent") {
      const bool stored = engine_.store().hasKey(key);
      actualText = stored ? "stored" : "absent";
      return !stored;
    }
    // Four words mean an operator is given. In "expect store coins int >= 5", at is 2 and end is
    // 6, so the operator is word 4 and the value word 5; without the operator there are three
    // words and the test is equality.
    const CompareOp op = end - at == 4 ? *parseOp(w[at + 2]) : CompareOp::Equal;
    const Value expected = *parseTypedValue(type, w[end - 1]);
    const Value actual = readStore(engine_.store(), key, type);
    // Says when the value did not come from the store, so a failure on a default is not mistaken
    // for one on a saved value.
    actualText = engine_.store().hasKey(key) ? actual.describe() : actual.describe() + " (key not stored)";
    return compareValues(actual, op, expected, problem);
  }

  CommandOutcome expect(const Words& w) {
    const std::string& what = w[1];
    std::string problem;
    if (what == "store") {
      std::string actual;
      if (storeCondition(w, 2, w.size(), actual, problem)) return CommandOutcome::pass();
      // A problem text means the comparison itself could not be made, and it is reported in place
      // of the actual value.
      return CommandOutcome::fail(problem.empty() ? "actual " + actual : problem);
    }
    if (what == "active" || what == "inactive") {
      auto e = context_.resolve(w[2], problem);
      if (!e) return CommandOutcome::fail(problem);
      const bool active = e->object->activeInHierarchy();
      if (active == (what == "active")) return CommandOutcome::pass();
      // The object's own switch is on, so a parent must be what makes it inactive; the message
      // says so to save searching the wrong object.
      const bool hiddenByParent = !active && e->object->activeSelf();
      return CommandOutcome::fail(std::string("actual ") + (active ? "active" : "inactive") +
                                  (hiddenByParent ? " (a parent is hidden)" : ""));
    }
    if (what == "pressed" || what == "unpressed") {
      auto e = context_.resolve(w[2], problem);
      if (!e) return CommandOutcome::fail(problem);
      if (!engine_.hooks().isPressed) return CommandOutcome::fail("no UI module is running");
      const bool pressed = engine_.hooks().isPressed(*e->object);
      if (pressed == (what == "pressed")) return CommandOutcome::pass();
      return CommandOutcome::fail(std::string("actual ") + (pressed ? "pressed" : "unpressed"));
    }
    if (what == "text") return expectText(w[2], unquote(w[3]));
    if (what == "scene") {
      if (engine_.scene().name() == w[2]) return CommandOutcome::pass();
      return CommandOutcome::fail("actual scene " + engine_.scene().name());
    }
    if (what == "timescale") {
      const float actual = engine_.time().timeScale();
      // The small tolerance absorbs float rounding: 0.50005 passes for 0.5, 0.501 does not.
      if (std::abs(actual - static_cast<float>(*parseNumber(w[2]))) <= 1e-4f) return CommandOutcome::pass();
      return CommandOutcome::fail("actual time scale " + Value(actual).describe());
    }
    if (what == "log") {
      if (gameLogContains(unquote(w[2]))) return CommandOutcome::pass();
      return CommandOutcome::fail("no log line contains " + w[2]);
    }
    // Any other word lands here and is treated as a field check.
    return expectField(w);
  }

  // The runner's own lines are left out: each holds the text of its command,
  // so `expect log` would find its own words.
  bool gameLogContains(const std::string& substring) const {
    for (const auto& line : capturedLogLines()) {
      if (!echoes_.contains(line) && line.find(substring) != std::string::npos) return true;
    }
    return false;
  }

  // Uses the named component if it has a "text" field, otherwise the first component on the same
  // object that has one. Naming a button thus also finds a text held by a component beside it.
  CommandOutcome expectText(const std::string& element, const std::string& text) {
    std::string problem;
    auto e = context_.resolve(element, problem);
    if (!e) return CommandOutcome::fail(problem);
    Component* holder = e->component;
    if (!holder || !holder->classInfo()->findField("text")) {
      holder = nullptr;
      for (const auto& c : e->object->components()) {
        if (c->classInfo() && c->classInfo()->findField("text")) {
          holder = c.get();
          break;
        }
      }
    }
    if (!holder) return CommandOutcome::fail(e->object->path() + " has no component with a text");
    const Value actual = holder->classInfo()->findField("text")->get(*holder);
    if (valuesEqual(actual, Value(text))) return CommandOutcome::pass();
    return CommandOutcome::fail("actual text " + actual.describe());
  }

  // The component of an element that has a member of that name.
  Component* memberHolder(const ScenarioContext::Element& e, const std::string& member, bool method) {
    auto has = [&](const Component& c) {
      if (!c.classInfo()) return false;
      return method ? c.classInfo()->findMethod(member) != nullptr : c.classInfo()->findField(member) != nullptr;
    };
    // A component named in the element is the only candidate, with no fallback to its neighbours
    // as in expectText. With only an object named, the first component having the member is used.
    if (e.component) return has(*e.component) ? e.component : nullptr;
    for (const auto& c : e.object->components()) {
      if (has(*c)) return c.get();
    }
    return nullptr;
  }

  CommandOutcome expectField(const Words& w) {
    auto [element, field] = *splitMember(w[2]);
    // Five words include an operator, as in "expect field Player.hp > 3"; four words mean
    // equality.
    const CompareOp op = w.size() == 5 ? *parseOp(w[3]) : CompareOp::Equal;
    const Value expected = *parseLiteral(w.back());
    std::string problem;
    auto e = context_.resolve(element, problem);
    if (!e) return CommandOutcome::fail(problem);
    Component* holder = memberHolder(*e, field, false);
    if (!holder) return CommandOutcome::fail(element + " has no field " + field);
    const Value actual = holder->classInfo()->findField(field)->get(*holder);
    if (compareValues(actual, op, expected, problem)) return CommandOutcome::pass();
    return CommandOutcome::fail(problem.empty() ? "actual " + actual.describe() : problem);
  }

  CommandOutcome call(const Words& w) {
    auto [element, method] = *splitMember(w[1]);
    // Without a third word the method gets an empty Value.
    const Value argument = w.size() == 3 ? *parseLiteral(w[2]) : Value();
    std::string problem;
    auto e = context_.resolve(element, problem);
    if (!e) return CommandOutcome::fail(problem);
    Component* holder = memberHolder(*e, method, true);
    if (!holder) return CommandOutcome::fail(element + " has no bound method " + method);
    problem = callMethod(*holder, method, argument);
    if (!problem.empty()) return CommandOutcome::fail(problem);
    // Runs a frame so that the next command sees what the call set off.
    context_.frame();
    return CommandOutcome::pass();
  }

  // Runs no frame, unlike call, so several fields can be set before the game next updates.
  CommandOutcome set(const std::string& target, const std::string& word) {
    auto [element, field] = *splitMember(target);
    std::string problem;
    auto e = context_.resolve(element, problem);
    if (!e) return CommandOutcome::fail(problem);
    Component* holder = memberHolder(*e, field, false);
    if (!holder) return CommandOutcome::fail(element + " has no field " + field);
    const FieldInfo* info = holder->classInfo()->findField(field);
    if (!info->set(*holder, *parseLiteral(word))) {
      return CommandOutcome::fail(field + " wants " + info->type->name + ", not " + word);
    }
    return CommandOutcome::pass();
  }

  // --- time ----------------------------------------------------------------------------

  CommandOutcome wait(const Words& w) {
    // Two words are a number of game seconds; longer forms are told apart by their second word.
    if (w.size() == 2) return waitGame(static_cast<float>(*parseNumber(w[1])));
    if (w[1] == "real") return waitReal(static_cast<float>(*parseNumber(w[2])));
    return waitUntil(w);
  }

  CommandOutcome waitGame(float seconds) {
    const double start = engine_.time().time();
    const double realStart = engine_.time().unscaledTime();
    // Game time stands still at time scale 0: give up after a long real wait.
    const double realLimit = std::max(60.0, 20.0 * seconds);
    // The margin keeps rounding from costing an extra frame: sixty steps of 1/60 may add up to
    // slightly less than 1.
    while (engine_.time().time() - start + 1e-6 < seconds) {
      if (engine_.time().unscaledTime() - realStart > realLimit) {
        return CommandOutcome::fail("game time is not advancing (time scale " +
                                    Value(engine_.time().timeScale()).describe() + ")");
      }
      context_.frame();
      // Quitting ends the wait as a pass; runScenario then sees the quit and ends the run.
      if (engine_.device().quitRequested()) break;
    }
    return CommandOutcome::pass();
  }

  // Counts unscaled time, so it goes on while the time scale is 0 and needs no limit like
  // waitGame's.
  CommandOutcome waitReal(float seconds) {
    const double start = engine_.time().unscaledTime();
    while (engine_.time().unscaledTime() - start + 1e-6 < seconds && !engine_.device().quitRequested()) {
      context_.frame();
    }
    return CommandOutcome::pass();
  }

  // Tests the condition once and refreshes the actual text, so a timeout reports the latest state.
  bool conditionHolds(const Words& w, std::string& actual, std::string& problem) {
    const std::string& kind = w[2];
    if (kind == "scene") {
      // Like the scene command: true once the new scene's components have started.
      const bool named = engine_.scene().name() == w[3];
      actual = "scene " + engine_.scene().name() + (named ? " (its components have not started yet)" : "");
      return named && context_.sceneStarted();
    }
    // The last two words belong to the time limit and are kept out of the condition.
    if (kind == "store") return storeCondition(w, 3, w.size() - 2, actual, problem);
    std::string missing;
    auto e = context_.resolve(w[3], missing);
    const bool active = e && e->object->activeInHierarchy();
    actual = e ? (active ? "active" : "inactive") : missing;
    // An object that cannot be found is neither active nor inactive. It is not reported as a
    // problem, so the wait goes on and the object may still be created.
    return kind == "active" ? active : (e && !active);
  }

  CommandOutcome waitUntil(const Words& w) {
    const double timeout = *parseNumber(w.back());
    const double start = engine_.time().unscaledTime();
    std::string actual;
    std::string problem;
    // Tested before the first frame and before the time limit: a condition that already holds
    // costs no frame, and one met by the last frame still passes.
    while (!conditionHolds(w, actual, problem)) {
      if (!problem.empty()) return CommandOutcome::fail(problem);
      if (context_.quitRequested()) return CommandOutcome::pass();
      if (engine_.time().unscaledTime() - start >= timeout) {
        return CommandOutcome::fail("timed out after " + Value(static_cast<float>(timeout)).describe() +
                                    " s; actual " + actual);
      }
      context_.frame();
    }
    return CommandOutcome::pass();
  }

  // --- input -------------------------------------------------------------------------------

  CommandOutcome pointer(const std::string& element, bool down, bool up) {
    std::string problem;
    auto e = context_.resolve(element, problem);
    if (!e) return CommandOutcome::fail(problem);
    if (!engine_.hooks().screenCentreOf) return CommandOutcome::fail("no UI module is running");
    // Asked for again with each command, so a release lands where the element is now, even if it
    // has moved since the press.
    auto centre = engine_.hooks().screenCentreOf(*e->object);
    if (!centre) return CommandOutcome::fail(element + " is not a UI element on a canvas");
    // Each pressed element keeps its own finger, so several can be held at once.
    auto [it, added] = fingers_.emplace(element, nextFinger_);
    // Numbers are not reused: pressing A and B gives 10 and 11, and pressing A again after its
    // release gives 12. The element's text is the key, so a release must spell it as the press did
    // to lift the same finger.
    if (added) ++nextFinger_;
    const int finger = it->second;
    if (down) {
      engine_.input().addFingerEvent({finger, FingerPhase::Down, *centre});
      // Down and Up each get a frame of their own, so a tap is not pressed and lifted within one
      // update.
      context_.frame();
    }
    if (up) {
      engine_.input().addFingerEvent({finger, FingerPhase::Up, *centre});
      context_.frame();
      fingers_.erase(element);
    }
    return CommandOutcome::pass();
  }

  // Works on a raw point and a finger number from the script, without looking for an element. Any
  // phase word other than down and move counts as up.
  CommandOutcome touch(const Words& w) {
    const int finger = static_cast<int>(*parseNumber(w[1]));
    const FingerPhase phase = w[2] == "down" ? FingerPhase::Down : w[2] == "move" ? FingerPhase::Move : FingerPhase::Up;
    const Vec2 point(static_cast<float>(*parseNumber(w[3])), static_cast<float>(*parseNumber(w[4])));
    engine_.input().addFingerEvent({finger, phase, point});
    context_.frame();
    return CommandOutcome::pass();
  }

  // "press" passes both tests below: down, a frame, up, another frame.
  CommandOutcome key(const std::string& action, const std::string& name) {
    const Key k = *keyFromName(name);
    if (action == "down" || action == "press") {
      engine_.input().pressKey(k);
      context_.frame();
    }
    if (action == "up" || action == "press") {
      engine_.input().releaseKey(k);
      context_.frame();
    }
    return CommandOutcome::pass();
  }

  CommandOutcome screenshot(const std::string& file) {
    if (!engine_.hooks().screenshot) return CommandOutcome::fail("no renderer is running (screenshots need one)");
    // The hook answers with an empty text on success. No frame is run here, so the game does not
    // advance.
    const std::string problem = engine_.hooks().screenshot(unquote(file));
    return problem.empty() ? CommandOutcome::pass() : CommandOutcome::fail(problem);
  }

  Engine& engine_;
  ScenarioContext context_;
  std::map<std::string, int> fingers_;
  // Starts at 10, clear of the mouse's 0 and the first nine touches that InputFeed numbers.
  int nextFinger_ = 10;
  std::set<std::string> echoes_;
};

}  // namespace

ScenarioResult runScenario(Engine& engine, const Scenario& scenario, float frameSeconds) {
  Runner runner(engine, frameSeconds);
  for (const auto& command : scenario.commands) {
    runner.echo(command);
    const CommandOutcome outcome = runner.run(command.words);
    // Checked before the quit below, so a command that fails while the game is quitting still
    // fails the run.
    if (!outcome.passed) {
      return {1, scenario.file.string() + ":" + std::to_string(command.line) + ": " + command.text + ": " +
                     outcome.message, ""};
    }
    if (engine.device().quitRequested()) {
      // A quit asked for by the game is a success; the last field names the command after which
      // the rest was left out.
      return {0, "", scenario.file.string() + ":" + std::to_string(command.line) + ": " + command.text};
    }
  }
  return {0, "", ""};
}

}  // namespace busline
