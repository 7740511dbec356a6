/*
 * Turns scene and template files in JSON into live object trees. Work goes in two passes: a
 * Builder first creates objects and components from a queue, keeping each field value aside, and
 * converts and sets the values once every object exists, because a path may name an object built
 * later. SceneBuilder spreads this over many steps for a new scene and buildScene runs it in one
 * go, while instantiateTemplate uses the same Builder to add a tree to an existing scene. Parsed
 * trees are shared and never altered, and faults in them are reported as SceneError with file,
 * object and field.
 */
#include "platform/scene_loader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/json_nesting.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/template_merge.h"

namespace busline {

using nlohmann::json;

namespace {

// Leaves out the parts that are empty. With all of them given it reads: level.json: object
// "Canvas/Title": field "Text.size": wants int, not "big".
std::string describeProblem(const std::filesystem::path& file, const std::string& objectPath, const std::string& field,
                            const std::string& problem) {
  std::string text = file.string();
  if (!objectPath.empty()) text += ": object \"" + objectPath + "\"";
  if (!field.empty()) text += ": field \"" + field + "\"";
  return text + ": " + problem;
}

}  // namespace

SceneError::SceneError(const std::filesystem::path& file, const std::string& objectPath, const std::string& field,
                       const std::string& problem)
    : std::runtime_error(describeProblem(file, objectPath, field, problem)),
      file_(file.string()),
      objectPath_(objectPath),
      field_(field) {}

namespace {

// A template instance at depth 16 is refused, which ends templates that contain themselves.
// Children carry their parent's depth on, so a cycle through children is caught as well.
constexpr int kMaxTemplateDepth = 16;


std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file, "", "", "cannot be read (missing or not readable)");
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

json parseJsonText(const std::string& text, const std::filesystem::path& file) {
  // Checked on the text before parsing, so a tree nested beyond the limit is never built, and code
  // that goes through trees recursively has a bounded depth.
  if (const auto line = lineNestedDeeperThan(text)) {
    throw SceneError(file, "", "", "line " + std::to_string(*line) + ": objects and lists nest deeper than " +
                                       std::to_string(kMaxJsonNesting) + " levels");
  }
  try {
    return json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {
    // parse_error, and out_of_range for numbers too large for a double.
    throw SceneError(file, "", "", std::string("is not valid JSON: ") + e.what());
  }
}

json readJsonFile(const std::filesystem::path& file) { return parseJsonText(readText(file), file); }

// The scene files parsed last, kept by their whole text: restarting a level,
// the commonest load, parses nothing, and a file changed in any way is parsed
// again. Few are kept, for a city level's tree takes megabytes.
std::shared_ptr<const json> parsedScene(const std::filesystem::path& file) {
  struct Parsed {
    std::string text;
    std::shared_ptr<const json> doc;
  };
  constexpr std::size_t kKept = 2;
  static std::mutex guard;
  static std::deque<Parsed> recent;  // the latest first
  // The file is read on every call, also when its tree is kept, because the text itself is the
  // key. Two files with the same text share one tree.
  std::string text = readText(file);
  {
    const std::lock_guard lock(guard);
    for (const Parsed& parsed : recent) {
      if (parsed.text == text) return parsed.doc;
    }
  }
  // Parsed outside the lock, so a long parse does not block other callers. Two threads may then
  // parse the same text at once; each gets a valid tree.
  auto doc = std::make_shared<const json>(parseJsonText(text, file));
  const std::lock_guard lock(guard);
  // Order is by time of parsing, and a hit does not move an entry. After parsing A, then B, then
  // finding A again, parsing C drops A and leaves C and B.
  recent.push_front({std::move(text), doc});
  if (recent.size() > kKept) recent.pop_back();
  return doc;
}

// Template files parsed once per process and kept while the file stays the
// same (its size and time of change), so loading a level again, or the next
// one built of the same templates, reads no template twice.
std::shared_ptr<const json> parsedTemplate(const std::filesystem::path& file) {
  struct Parsed {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    std::shared_ptr<const json> doc;
  };
  static std::mutex guard;
  static std::map<std::string, Parsed> cache;
  std::error_code sizeError, timeError;
  // Size and time are taken before the file is read. If it changes in between, the entry carries
  // the older stamp, and the next call sees the difference and parses again.
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  const auto changed = std::filesystem::last_write_time(file, timeError);
  const bool known = !sizeError && !timeError;
  {
    const std::lock_guard lock(guard);
    auto it = cache.find(file.string());
    if (known && it != cache.end() && it->second.size == size && it->second.changed == changed) return it->second.doc;
  }
  auto doc = std::make_shared<const json>(readJsonFile(file));
  // Without a size and time there is nothing to compare later, so the tree is returned but not
  // kept.
  if (known) {
    const std::lock_guard lock(guard);
    cache[file.string()] = Parsed{size, changed, doc};
  }
  return doc;
}

// A JSON number as an int, when it is a whole number an int holds (never wrapped).
std::optional<int> intOf(const json& j) {
  // Unsigned comes first because the JSON library also answers true to is_number_integer for
  // unsigned values, and reading a huge one as int64 could wrap. So 3000000000 gives nothing here,
  // while -5 goes to the next branch.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(INT_MAX) ? std::optional<int>(static_cast<int>(u)) : std::nullopt;
  }
  if (j.is_number_integer()) {
    const auto i = j.get<std::int64_t>();
    return i >= INT_MIN && i <= INT_MAX ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Written as a negated test so that NaN fails it too. A whole number written as a float is
    // accepted: 3.0 gives 3, 2.5 gives nothing. The range is tested before the cast, which is
    // undefined for values an int cannot hold.
    if (!(d >= INT_MIN && d <= INT_MAX) || std::floor(d) != d) return std::nullopt;
    return static_cast<int>(d);
  }
  return std::nullopt;
}

// A JSON number as a float, when it is finite and within a float's range.
std::optional<float> floatOf(const json& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  // Larger doubles must be stopped before the cast: 1e39 is finite as a double but beyond FLT_MAX.
  // Precision may still be lost, as with 0.1.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(d);
}

// One field value waiting for every object of the scene to exist. The value
// and the file stay with the builder, which keeps every tree it reads.
struct PendingField {
  // A Ref, not a pointer, because the component may be gone before its value is set; resolveField
  // then drops the value.
  Ref<Component> component;
  const FieldInfo* field;
  const json* value;
  const std::filesystem::path* file;
};

struct BuildItem {
  // Often points at a node inside a larger tree while sharing ownership of the whole, so the tree
  // lives as long as the item.
  std::shared_ptr<const json> node;
  // A template instance's own properties, read over its template's root
  // (`node`), which is shared and never copied; nullptr for any other object.
  std::shared_ptr<const json> instance;
  // What the instance's "set" gives fields of the template's components.
  std::shared_ptr<const FieldOverrides> overrides;
  GameObject* parent;
  // Points into files_ or templates_ of the Builder, whose elements stay where they are when more
  // are added.
  const std::filesystem::path* file;
  int templateDepth;
};

// An object's properties: the instance's where it has them, else its template's.
struct ObjectNode {
  const json& node;
  const json* instance;

  // A key present in the instance hides the template's value entirely; the two are not mixed.
  // Components and children are therefore not read through here but layer by layer in buildObject.
  const json* find(const char* key) const {
    if (instance) {
      if (auto it = instance->find(key); it != instance->end()) return &*it;
    }
    auto it = node.find(key);
    return it != node.end() ? &*it : nullptr;
  }
  std::string name(const std::string& otherwise) const {
    const json* n = find("name");
    return n && n->is_string() ? n->get<std::string>() : otherwise;
  }
};

// What a field wanted and what the scene gave it, put in words only for an error.
struct Mismatch {
  // Only references, so building one for each converted value costs next to nothing. It must not
  // outlive the type and the JSON it was made from.
  const TypeDesc& type;
  const json& given;
  std::string text() const { return "wants " + type.name + ", not " + given.dump(); }
};

class Builder {
 public:
  Builder(Engine& engine, Scene& scene) : engine_(engine), scene_(scene) {}

  // A tree's top object, from `file`; the builder keeps `doc`, the tree it lies in.
  void enqueueTop(const std::shared_ptr<const json>& doc, const json& node, GameObject* parent,
                  const std::filesystem::path& file) {
    // The top objects of one scene come one after another from the same tree and file, so
    // comparing with the last entry is enough to keep each once.
    if (kept_.empty() || kept_.back() != doc) kept_.push_back(doc);
    if (files_.empty() || files_.back() != file) files_.push_back(file);
    // The aliasing constructor of shared_ptr: the pointer is to the node, the ownership is of the
    // whole document.
    enqueue({std::shared_ptr<const json>(doc, &node), nullptr, nullptr, parent, &files_.back(), 0});
  }
  bool queueEmpty() const { return queue_.empty(); }
  size_t queued() const { return queue_.size(); }
  size_t built() const { return built_; }

  // Builds up to `budget` objects; returns the first object built (for templates).
  GameObject* buildSome(int budget) {
    GameObject* first = nullptr;
    // Counts objects, not queue entries at the start: children queued by an object built in this
    // call may be built in it too. Taking from the front and adding at the back gives all objects
    // of one level before the next, with siblings in file order.
    for (int i = 0; i < budget && !queue_.empty(); ++i) {
      BuildItem item = std::move(queue_.front());
      queue_.pop_front();
      GameObject* o = buildObject(item);
      if (!first) first = o;
    }
    return first;
  }

  // Call it only when the queue is empty. Values may refer to objects by path, and one that is
  // still queued would be reported as missing.
  void resolveFields() {
    for (auto& pending : fields_) resolveField(pending);
    fields_.clear();
  }

 private:
  struct Template {
    std::filesystem::path file;
    std::shared_ptr<const json> doc;
  };

  void enqueue(BuildItem item) { queue_.push_back(std::move(item)); }

  // Creates one object with its components and queues its children. A node with a "template" key
  // goes to buildTemplateInstance, which calls back here with the template's root as the node and
  // the instance beside it; the test for a missing instance keeps that second call from turning
  // round again.
  GameObject* buildObject(const BuildItem& item) {
    const json& node = *item.node;
    const std::filesystem::path& file = *item.file;
    // Named only when there is a fault to name: a path per object would make loading quadratic in depth.
    auto where = [&item] { return item.parent ? item.parent->path() + "/?" : std::string("?"); };
    if (!node.is_object()) throw SceneError(file, where(), "", "an object must be a JSON object");
    if (!item.instance && node.contains("template")) return buildTemplateInstance(item);
    const ObjectNode properties{node, item.instance.get()};
    checkPropertyNames(properties, item);
    const json* nameValue = properties.find("name");
    if (nameValue && !nameValue->is_string()) throw SceneError(file, where(), "name", "must be a string");
    const std::string name = nameValue ? nameValue->get<std::string>() : std::string();
    if (name.empty()) throw SceneError(file, where(), "name", "every object needs a name");
    GameObject* object = scene_.createObject(name, item.parent);
    ++built_;
    // Done before the components are added, and while nothing can wake: a scene being loaded is
    // not live yet, and instantiateTemplate holds building open.
    applyObjectProperties(*object, properties, file);
    // The template's components and children first, then the instance's own.
    const std::shared_ptr<const json>* layers[] = {&item.node, &item.instance};
    for (const auto* layer : layers) {
      if (*layer && (*layer)->contains("components")) buildComponents(*object, (**layer)["components"], item);
    }
    for (const auto* layer : layers) {
      if (*layer && (*layer)->contains("children")) enqueueChildren(*object, *layer, item);
    }
    return object;
  }

  // Refuses unknown keys in both layers, so a misspelt "positon" stops the load instead of being
  // ignored. The keys "template" and "set" are allowed in the instance alone.
  static void checkPropertyNames(const ObjectNode& properties, const BuildItem& item) {
    static const char* const kKeys[] = {"name", "tag", "active", "position", "euler", "scale", "components", "children"};
    for (const json* layer : {&properties.node, properties.instance}) {
      if (!layer) continue;
      for (const auto& [key, unused] : layer->items()) {
        if (layer == properties.instance && (key == "template" || key == "set")) continue;
        if (std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys)) continue;
        const std::string name = properties.name("?");
        throw SceneError(*item.file, item.parent ? item.parent->path() + "/" + name : name, key,
                         "is not an object property (name, tag, active, position, euler, scale, components, children)");
      }
    }
  }

  void enqueueChildren(GameObject& object, const std::shared_ptr<const json>& owner, const BuildItem& item) {
    const json& children = (*owner)["children"];
    if (!children.is_array()) throw SceneError(*item.file, object.path(), "children", "must be a list of objects");
    for (const auto& child : children) {
      // The overrides travel with the children because "set" can reach components deeper in the
      // template. They are looked up by the address of a component entry, so they have no effect
      // on nodes they were not made for.
      enqueue({std::shared_ptr<const json>(owner, &child), nullptr, item.overrides, &object, item.file,
               item.templateDepth});
    }
  }

  static std::string objectName(const json& node, GameObject* parent) {
    const std::string name = node.is_object() ? node.value("name", std::string("?")) : "?";
    return parent ? parent->path() + "/" + name : name;
  }

  void applyObjectProperties(GameObject& object, const ObjectNode& properties, const std::filesystem::path& file) {
    // Catches the JSON library's type errors, such as a number given as tag, and those of vec3,
    // and adds the file and the object's path, which neither of them knows.
    try {
      if (const json* tag = properties.find("tag")) object.setTag(tag->get<std::string>());
      if (const json* active = properties.find("active")) object.setActive(active->get<bool>());
      if (const json* position = properties.find("position")) object.setLocalPosition(vec3(*position));
      if (const json* euler = properties.find("euler")) object.setLocalEulerAngles(vec3(*euler));
      if (const json* scale = properties.find("scale")) object.setLocalScale(vec3(*scale));
    } catch (const std::exception& e) {
      throw SceneError(file, object.path(), "", std::string("bad property: ") + e.what());
    }
  }

  static Vec3 vec3(const json& v) {
    if (!v.is_array() || v.size() != 3) throw std::runtime_error("a vector must be a list of 3 numbers");
    Vec3 out{};
    for (int i = 0; i < 3; ++i) {
      const auto f = floatOf(v[static_cast<size_t>(i)]);
      if (!f) throw std::runtime_error("a vector must be a list of 3 numbers a float can hold, not " + v.dump());
      out[i] = *f;
    }
    return out;
  }

  void buildComponents(GameObject& object, const json& list, const BuildItem& item) {
    const std::filesystem::path* file = item.file;
    if (!list.is_array()) throw SceneError(*file, object.path(), "components", "must be a list");
    for (const auto& entry : list) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        throw SceneError(*file, object.path(), "components", "each component needs a \"type\" naming its class");
      }
      const std::string& type = entry["type"].get_ref<const std::string&>();
      // The class is looked up by its name in the registry; a class without a create function
      // cannot be built from a file and is treated as unknown.
      const ClassInfo* cls = Registry::instance().find(type);
      if (!cls || !cls->create) throw SceneError(*file, object.path(), type, "unknown component class " + type);
      Component* c = object.adoptComponent(cls->create(), cls);
      forEachField(entry, overridesOf(item, entry), [&](const std::string& key, const json& value) {
        if (key == "type") return;
        const FieldInfo* field = cls->findField(key);
        if (!field) throw SceneError(*file, object.path(), type + "." + key, "class " + type + " has no field " + key);
        // Names no other object, so it needs no second pass and is already right when the scene
        // goes live.
        if (key == "enabled") {
          if (!value.is_boolean()) throw SceneError(*file, object.path(), type + ".enabled", "must be true or false");
          field->set(*c, Value(value.get<bool>()));
          return;
        }
        // Keeps the address of the value inside the tree. That holds because entry.items() yields
        // the elements themselves and the trees stay alive until the Builder goes.
        fields_.push_back({Ref<Component>(c), field, &value, file});
      });
    }
  }

  using Overridden = std::map<std::string, const json*>;

  static const Overridden* overridesOf(const BuildItem& item, const json& entry) {
    if (!item.overrides) return nullptr;
    // Keyed by the entry's address, which works because the shared template tree is never copied
    // on this path. Two instances of one template see the same entry but bring their own
    // overrides.
    auto found = item.overrides->byEntry.find(&entry);
    return found != item.overrides->byEntry.end() ? &found->second : nullptr;
  }

  // The entry's fields in the order of their names, as a merged copy would
  // list them, with the instance's values where it sets them.
  template <class Visit>
  static void forEachField(const json& entry, const Overridden* overridden, Visit&& visit) {
    if (!overridden) {
      for (const auto& [key, value] : entry.items()) visit(key, value);
      return;
    }
    // Merges two lists sorted by name. An entry with color, size and type and overrides for size
    // and text gives color from the entry, size and text from the instance, then type from the
    // entry. Names that sort after the entry's last key are visited by the loop at the end.
    auto next = overridden->begin();
    for (const auto& [key, value] : entry.items()) {
      for (; next != overridden->end() && next->first < key; ++next) visit(next->first, *next->second);
      if (next != overridden->end() && next->first == key) {
        visit(key, *next->second);
        ++next;
        continue;
      }
      visit(key, value);
    }
    for (; next != overridden->end(); ++next) visit(next->first, *next->second);
  }

  // --- templates --------------------------------------------------------------

  GameObject* buildTemplateInstance(const BuildItem& item) {
    const json& node = *item.node;
    const std::string name = node["template"].is_string() ? node["template"].get<std::string>() : "";
    if (name.empty()) throw SceneError(*item.file, objectName(node, item.parent), "template", "must name a template");
    if (item.templateDepth >= kMaxTemplateDepth) {
      throw SceneError(*item.file, objectName(node, item.parent), "template", "templates nest too deep (a cycle?)");
    }
    const Template* found = nullptr;
    try {
      // A fault in the template file is thrown again under the instance's place, with the first
      // message as its text, so the reader sees both files.
      found = &templateNamed(name);
    } catch (const SceneError& e) {
      throw SceneError(*item.file, objectName(node, item.parent), "template", e.what());
    }
    const int depth = item.templateDepth + 1;
    if (!needsMergedCopy(node, *found->doc)) {
      if (auto overrides = overridesInPlace(node, *found->doc)) {
        return buildObject({found->doc, item.node, std::move(overrides), item.parent, &found->file, depth});
      }
    }
    auto merged = std::make_shared<json>(*found->doc);
    mergeInstance(*merged, node, *item.file);
    // Pending fields hold bare pointers into this copy, and no cache knows it, so the Builder must
    // keep it until resolveFields has run.
    kept_.push_back(merged);
    return buildObject({merged, nullptr, nullptr, item.parent, &found->file, depth});
  }

  // By its name: one engine's assets hold one file of each name.
  const Template& templateNamed(const std::string& name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
      std::filesystem::path file = engine_.assetsDir() / "prefabs" / (name + ".json");
      // Held for the Builder's whole life after the first use. A template file that changes during
      // a load thus gives the same tree to every instance in it.
      auto doc = parsedTemplate(file);
      it = templates_.emplace(name, Template{std::move(file), std::move(doc)}).first;
    }
    return it->second;
  }

  void resolveField(PendingField& pending) {
    Component* c = pending.component.get();
    if (!c) return;
    // The label is made only for an error: a scene sets thousands of fields.
    auto fieldLabel = [&] { return c->className() + "." + pending.field->name; };
    std::string problem;
    // Success is judged by problem staying empty, not by the Value, since an empty Value is also
    // what a failed conversion returns.
    Value v = convert(*pending.value, *pending.field->type, c->gameObject(), problem);
    if (!problem.empty()) throw SceneError(*pending.file, c->gameObject().path(), fieldLabel(), problem);
    if (!pending.field->set(*c, v)) {
      throw SceneError(*pending.file, c->gameObject().path(), fieldLabel(),
                       "wants " + pending.field->type->name + ", not " + pending.value->dump());
    }
  }

 public:
  // JSON to a Value of the wanted kind; on failure `problem` says why.
  Value convert(const json& j, const TypeDesc& type, GameObject& from, std::string& problem) {
    auto fail = [&](const std::string& why) {
      problem = why;
      return Value();
    };
    const Mismatch wants{type, j};
    switch (type.kind) {
      case TypeDesc::Kind::Bool:
        return j.is_boolean() ? Value(j.get<bool>()) : fail(wants.text());
      case TypeDesc::Kind::Int: {
        const auto i = intOf(j);
        return i ? Value(*i) : fail(wants.text() + " (a whole number from " + std::to_string(INT_MIN) + " to " +
                                    std::to_string(INT_MAX) + ")");
      }
      case TypeDesc::Kind::Float: {
        const auto f = floatOf(j);
        return f ? Value(*f) : fail(wants.text() + " (a number a float can hold)");
      }
      case TypeDesc::Kind::String:
        return j.is_string() ? Value(j.get<std::string>()) : fail(wants.text());
      case TypeDesc::Kind::Enum: return convertEnum(j, type, wants, problem);
      case TypeDesc::Kind::Vec2: return convertVector<Vec2, 2>(j, wants, problem);
      case TypeDesc::Kind::Vec3: return convertVector<Vec3, 3>(j, wants, problem);
      case TypeDesc::Kind::Color: return convertColor(j, wants, problem);
      case TypeDesc::Kind::ObjectRef: {
        // null is a valid value and means no object; a path that finds nothing is an error
        // instead.
        if (j.is_null()) return Value(Ref<GameObject>());
        if (!j.is_string()) return fail("wants an object path, not " + j.dump());
        GameObject* target = resolvePath(j.get<std::string>(), from);
        if (!target) return fail("no object at path \"" + j.get<std::string>() + "\"");
        return Value(Ref<GameObject>(target));
      }
      case TypeDesc::Kind::ComponentRef: return convertComponentRef(j, type, from, problem);
      case TypeDesc::Kind::List: {
        if (!j.is_array()) return fail(wants.text());
        Value::List list;
        for (size_t i = 0; i < j.size(); ++i) {
          // Stops at the first bad element and puts its index in front, so nested lists read like
          // "element 2: element 0: wants ...". The caller must hand in an empty problem, or a good
          // element would look like a failure.
          list.push_back(convert(j[i], *type.element, from, problem));
          if (!problem.empty()) {
            problem = "element " + std::to_string(i) + ": " + problem;
            return Value();
          }
        }
        return Value(std::move(list));
      }
      case TypeDesc::Kind::Event: return convertEvent(j, from, problem);
      // The value is not interpreted here; it is handed on as JSON text for the component to
      // parse.
      case TypeDesc::Kind::Json: return Value(j.dump());
    }
    return fail("unsupported field kind");
  }

 private:
  static Value convertEnum(const json& j, const TypeDesc& type, const Mismatch& wants, std::string& problem) {
    // A whole number is taken as it stands, without comparing it with the enum's names. Written as
    // 2.0 it is a float to the JSON library and is refused, unlike for an int field.
    if (const auto i = j.is_number_integer() ? intOf(j) : std::nullopt) return Value(*i);
    if (j.is_string()) {
      for (const auto& [n, v] : type.enumNames) {
        if (n == j.get<std::string>()) return Value(v);
      }
    }
    problem = wants.text();
    return Value();
  }

  template <class V, int N>
  static Value convertVector(const json& j, const Mismatch& wants, std::string& problem) {
    if (!j.is_array() || j.size() != N) {
      problem = wants.text();
      return Value();
    }
    V v{};
    for (int i = 0; i < N; ++i) {
      const auto f = floatOf(j[static_cast<size_t>(i)]);
      if (!f) {
        problem = wants.text();
        return Value();
      }
      v[i] = *f;
    }
    return Value(v);
  }

  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static Value convertColor(const json& j, const Mismatch& wants, std::string& problem) {
    if (j.is_string()) {
      const std::string s = j.get<std::string>();
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
        unsigned int bytes = 0;
        try {
          bytes = static_cast<unsigned int>(std::stoul(s.substr(1), nullptr, 16));
        } catch (const std::exception&) {
          problem = wants.text();
          return Value();
        }
        // Six digits have no alpha, so the value moves up one byte and gets 255: "#ff8000" becomes
        // 0xff8000ff, which gives red 1, green 128/255 or about 0.5, blue 0 and alpha 1.
        if (s.size() == 7) bytes = (bytes << 8) | 0xffu;
        return Value(Color((bytes >> 24 & 0xffu) / 255.0f, (bytes >> 16 & 0xffu) / 255.0f,
                           (bytes >> 8 & 0xffu) / 255.0f, (bytes & 0xffu) / 255.0f));
      }
    }
    // Three numbers are an opaque colour, with alpha set to 1. What is neither this nor a hex
    // string goes to the four-number conversion, which also words the error for it.
    if (j.is_array() && j.size() == 3) {
      Value rgb = convertVector<Vec3, 3>(j, wants, problem);
      if (!problem.empty()) return Value();
      return Value(Color(rgb.as<Vec3>(), 1.0f));
    }
    return convertVector<Vec4, 4>(j, wants, problem);
  }

  // Paths starting with a dot are relative to the object that holds the field: "./Title" is a
  // child, "../Door" a sibling. Others go to findPath and cover the whole scene, also from inside
  // a template.
  GameObject* resolvePath(const std::string& path, GameObject& from) {
    if (path == ".") return &from;
    if (path.rfind("./", 0) == 0) return from.findChild(path.substr(2));
    if (path.rfind("../", 0) == 0) {
      GameObject* base = &from;
      std::string rest = path;
      // Each "../" climbs one parent, so "../../Door" looks for Door below the grandparent.
      // Climbing past a root makes base null, ends the loop and gives no object.
      while (rest.rfind("../", 0) == 0 && base) {
        base = base->parent();
        rest = rest.substr(3);
      }
      if (!base) return nullptr;
      return rest.empty() || rest == "." ? base : base->findChild(rest);
    }
    if (path == "..") return from.parent();
    return scene_.findPath(path);
  }

  // "path" (the first component of the wanted class) or "path:Class".
  Value convertComponentRef(const json& j, const TypeDesc& type, GameObject& from, std::string& problem) {
    if (j.is_null()) return Value(Ref<Component>());
    if (!j.is_string()) {
      problem = "wants a component path (\"object/path\" or \"object/path:Class\"), not " + j.dump();
      return Value();
    }
    const std::string text = j.get<std::string>();
    // Split at the last colon: "Canvas/Title:Text" gives the path "Canvas/Title" and the class
    // "Text". An object whose own name has a colon therefore needs a class after it.
    const size_t colon = text.rfind(':');
    const std::string path = colon == std::string::npos ? text : text.substr(0, colon);
    const std::string className = colon == std::string::npos ? "" : text.substr(colon + 1);
    GameObject* target = resolvePath(path, from);
    if (!target) {
      problem = "no object at path \"" + path + "\"";
      return Value();
    }
    for (const auto& c : target->components()) {
      // The field's type must accept the component even when a class is named; the name only
      // narrows the choice. It is compared exactly, so naming a base class does not find a derived
      // one.
      if (!type.accepts(*c)) continue;
      if (!className.empty() && c->className() != className) continue;
      return Value(Ref<Component>(c.get()));
    }
    problem = "object \"" + target->path() + "\" has no " + (className.empty() ? componentRefClassName(type) : className);
    return Value();
  }

  // [{"target": "path[:Class]", "method": "Name", "arg": value}, ...]
  Value convertEvent(const json& j, GameObject& from, std::string& problem) {
    if (!j.is_array()) {
      problem = "wants a list of {\"target\", \"method\", \"arg\"} listeners";
      return Value();
    }
    Value::List list;
    for (size_t i = 0; i < j.size(); ++i) {
      const json& e = j[i];
      const std::string label = "listener " + std::to_string(i) + ": ";
      if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["target"].is_string() ||
          !e["method"].is_string()) {
        problem = label + "needs \"target\" and \"method\" strings";
        return Value();
      }
      const std::string text = e["target"].get<std::string>();
      const std::string method = e["method"].get<std::string>();
      const size_t colon = text.rfind(':');
      const std::string path = colon == std::string::npos ? text : text.substr(0, colon);
      const std::string className = colon == std::string::npos ? "" : text.substr(colon + 1);
      GameObject* target = resolvePath(path, from);
      if (!target) {
        problem = label + "no object at path \"" + path + "\"";
        return Value();
      }
      Component* receiver = nullptr;
      const MethodInfo* info = nullptr;
      for (const auto& c : target->components()) {
        if (!className.empty() && c->className() != className) continue;
        // Without a class name the first component on the object that has the method receives the
        // event, in the order the components were added. Components without a ClassInfo cannot be
        // asked and are passed over.
        if (c->classInfo() && (info = c->classInfo()->findMethod(method))) {
          receiver = c.get();
          break;
        }
      }
      if (!receiver) {
        problem = label + "object \"" + target->path() + "\" has no " +
                  (className.empty() ? std::string("component") : className) + " with a method " + method;
        return Value();
      }
      Value argument;
      // The argument is converted to the type the method declares. A method without one gets an
      // empty Value, and an "arg" given for it is not read.
      if (info->argument) {
        if (!e.contains("arg")) {
          problem = label + "method " + method + " wants an argument (" + info->argument->name + ")";
          return Value();
        }
        argument = convert(e["arg"], *info->argument, from, problem);
        if (!problem.empty()) {
          problem = label + "arg: " + problem;
          return Value();
        }
      }
      list.push_back(Value(Value::List{Value(Ref<Component>(receiver)), Value(method), argument}));
    }
    return Value(std::move(list));
  }

  Engine& engine_;
  Scene& scene_;
  std::deque<BuildItem> queue_;
  std::vector<PendingField> fields_;
  std::map<std::string, Template> templates_;
  std::vector<std::shared_ptr<const json>> kept_;  // the scene's tree and merged template copies
  // A deque, because items and pending fields keep pointers to its elements, and adding at the end
  // of a deque does not move them as a vector might.
  std::deque<std::filesystem::path> files_;
  size_t built_ = 0;
};

}  // namespace

// --- SceneBuilder ----------------------------------------------------------------

struct SceneBuilder::State {
  Engine& engine;
  std::filesystem::path file;
  std::unique_ptr<Scene> scene;
  // Declared after the scene it refers to, so it is destroyed first.
  std::unique_ptr<Builder> builder;
  bool started = false;
  bool finished = false;
  std::string sceneName;
  int buildIndex;
};

// The braces fill State by position, so their order must follow the order of its fields.
SceneBuilder::SceneBuilder(Engine& engine, std::filesystem::path file, std::string sceneName, int buildIndex)
    : state_(new State{engine, std::move(file), nullptr, nullptr, false, false, std::move(sceneName), buildIndex}) {}

SceneBuilder::~SceneBuilder() = default;

namespace {

// The "comment" key is accepted and not read any further; other unknown keys are errors, as they
// are for objects.
void checkTopLevel(const json& doc, const std::filesystem::path& file) {
  if (!doc.is_object()) throw SceneError(file, "", "", "a scene file must be a JSON object");
  for (const auto& [key, unused] : doc.items()) {
    if (key != "objects" && key != "environment" && key != "comment") {
      throw SceneError(file, "", key, "is not a scene property (objects, environment, comment)");
    }
  }
  if (!doc.contains("objects") || !doc["objects"].is_array()) {
    throw SceneError(file, "", "objects", "a scene file needs a list of objects");
  }
}

}  // namespace

// Adds the file to errors thrown by the JSON library. SceneErrors already name their place and
// pass through as they are.
float SceneBuilder::step(int budget) {
  try {
    return stepUnchecked(budget);
  } catch (const json::exception& e) {
    // A value of an unexpected JSON kind somewhere the loader did not check by hand.
    throw SceneError(state_->file, "", "", std::string("bad value: ") + e.what());
  }
}

// Each call does one stage: the first parses and queues the top objects, later ones build up to
// budget objects, and the last one sets all fields. The budget must be at least 1, or the queue
// never empties. An empty list of objects goes from the first stage to the last.
float SceneBuilder::stepUnchecked(int budget) {
  State& s = *state_;
  if (s.finished) return 1.0f;
  if (!s.started) {
    const std::shared_ptr<const json> doc = parsedScene(s.file);
    checkTopLevel(*doc, s.file);
    s.scene = std::make_unique<Scene>(s.engine, s.sceneName, s.buildIndex);
    if (doc->contains("environment")) s.scene->setEnvironmentJson((*doc)["environment"].dump());
    s.builder = std::make_unique<Builder>(s.engine, *s.scene);
    for (const auto& node : (*doc)["objects"]) s.builder->enqueueTop(doc, node, nullptr, s.file);
    s.started = true;
    return 0.1f;
  }
  if (!s.builder->queueEmpty()) {
    s.builder->buildSome(budget);
    // The total counts only what is known so far: 50 built and 150 queued give 0.1 + 0.8 * 0.25 =
    // 0.3. Children join the queue as their parents are built, so the figure can also fall between
    // steps.
    const float total = static_cast<float>(s.builder->built() + s.builder->queued());
    return 0.1f + 0.8f * static_cast<float>(s.builder->built()) / std::max(total, 1.0f);
  }
  s.builder->resolveFields();
  s.finished = true;
  return 1.0f;
}

bool SceneBuilder::done() const { return state_->finished; }

// Call it once, after done is true. Before that the scene would lack objects or field values, and
// a second call gives nullptr.
std::unique_ptr<Scene> SceneBuilder::take() { return std::move(state_->scene); }

std::unique_ptr<Scene> buildScene(Engine& engine, const std::filesystem::path& file, std::string sceneName,
                                  int buildIndex) {
  SceneBuilder builder(engine, file, std::move(sceneName), buildIndex);
  while (!builder.done()) builder.step(1 << 20);
  return builder.take();
}

GameObject* instantiateTemplate(Scene& scene, std::string_view templateName, GameObject* parent) {
  Builder builder(scene.engine(), scene);
  // A made-up instance with nothing but the template's name, so the root goes the same way as a
  // template instance in a scene file.
  auto node = std::make_shared<json>(json{{"template", std::string(templateName)}});
  scene.beginBuilding();
  GameObject* root = nullptr;
  try {
    try {
      builder.enqueueTop(node, *node, parent, "(instantiate)");
      // The first object is built by itself because it is the root to return; the loop below then
      // builds everything queued under it, and only after that are the fields set.
      root = builder.buildSome(1);
      while (!builder.queueEmpty()) builder.buildSome(1 << 20);
      builder.resolveFields();
    } catch (const json::exception& e) {
      throw SceneError(std::string(templateName), "", "", std::string("bad value: ") + e.what());
    }
  } catch (...) {
    // The count has to come down on this path too, or createComponent would go on refusing to wake
    // components in this scene.
    scene.endBuilding();
    if (root) scene.destroyNow(*root);
    throw;
  }
  scene.endBuilding();
  // Components were held back until now and wake with all fields set. In a scene that is not live
  // they wait for goLive, and under a hidden parent until it is shown.
  if (scene.isLive() && root->activeInHierarchy()) scene.activateTree(*root);
  return root;
}

}  // namespace busline
