/*
 * Keeps the tables through which components' fields and methods are reached by name, and makes
 * calls through them. The Registry constructor sets up the root class; begin() then links each new
 * class to a base that must already be registered, before ClassBuilder adds its fields and
 * methods. Lookups start at a class and climb its base chain. callMethod and sendMessage build on
 * those lookups and check the argument before running anything. Class records and type
 * descriptions stay at fixed addresses, so the rest of the code holds plain pointers to them.
 */
#include "platform/registry.h"

#include <deque>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/object.h"

namespace busline {

namespace {

// TypeDescs live for the whole run; a deque keeps their addresses stable.
std::deque<TypeDesc>& descStore() {
  // Built on first use, so it is ready whichever description is asked for first.
  static std::deque<TypeDesc> store;
  return store;
}

const TypeDesc* makeDesc(TypeDesc::Kind kind, std::string name) {
  TypeDesc d;
  d.kind = kind;
  d.name = std::move(name);
  return &descStore().emplace_back(std::move(d));
}

}  // namespace

// The static pointer makes every call return the same description; the other simple kinds below
// work the same way.
const TypeDesc* typeDescBool() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Bool, "bool");
  return d;
}
const TypeDesc* typeDescInt() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Int, "int");
  return d;
}
const TypeDesc* typeDescFloat() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Float, "float");
  return d;
}
const TypeDesc* typeDescString() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::String, "string");
  return d;
}
const TypeDesc* typeDescVec2() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Vec2, "vector of 2 numbers");
  return d;
}
const TypeDesc* typeDescVec3() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Vec3, "vector of 3 numbers");
  return d;
}
const TypeDesc* typeDescColor() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Color, "colour");
  return d;
}
const TypeDesc* typeDescObjectRef() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::ObjectRef, "object reference");
  return d;
}
const TypeDesc* typeDescEvent() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Event, "event");
  return d;
}
const TypeDesc* typeDescJson() {
  static const TypeDesc* d = makeDesc(TypeDesc::Kind::Json, "JSON data");
  return d;
}

// Adds a new description on each call. ValueTraits for vectors keeps the result in a static, so
// each element type needs only one. The element must not be null, as its name is read here.
const TypeDesc* typeDescList(const TypeDesc* element) {
  TypeDesc d;
  d.kind = TypeDesc::Kind::List;
  d.name = "list of " + element->name;
  d.element = element;
  return &descStore().emplace_back(std::move(d));
}

// The name stays general because the wanted class may not be registered yet when a field refers to
// it; componentRefClassName looks it up later, from componentType.
const TypeDesc* typeDescComponentRef(std::type_index type, std::function<bool(const Component&)> accepts) {
  TypeDesc d;
  d.kind = TypeDesc::Kind::ComponentRef;
  d.name = "component reference";
  d.componentType = type;
  d.accepts = std::move(accepts);
  return &descStore().emplace_back(std::move(d));
}

// Falls back to "Component" while the class is not registered.
std::string componentRefClassName(const TypeDesc& desc) {
  const ClassInfo* cls = Registry::instance().find(desc.componentType);
  return cls ? cls->name : std::string("Component");
}

const TypeDesc* typeDescEnum(std::string name, std::vector<std::pair<std::string, int>> names) {
  TypeDesc d;
  d.kind = TypeDesc::Kind::Enum;
  // "fillMethod: one of Horizontal Vertical Radial", for the scene author.
  d.name = name + ": one of";
  // Reads the names before the next line moves them away.
  for (const auto& [n, v] : names) d.name += " " + n;
  d.enumNames = std::move(names);
  return &descStore().emplace_back(std::move(d));
}

// Each binding becomes a list of three: target, method name, argument. Two bindings give an outer
// list of two such lists.
Value ValueTraits<Event>::to(const Event& e) {
  Value::List list;
  for (const auto& b : e.bindings()) list.push_back(Value(Value::List{Value(b.target), Value(b.method), b.argument}));
  return Value(std::move(list));
}

// Works on a separate result, so one malformed entry returns false and leaves the event as it was.
// Only the shape and kinds are checked here, not whether the target has the method.
bool ValueTraits<Event>::from(const Value& v, Event& out) {
  auto* list = v.tryAs<Value::List>();
  if (!list) return false;
  Event result;
  for (const auto& entry : *list) {
    auto* parts = entry.tryAs<Value::List>();
    if (!parts || parts->size() != 3) return false;
    auto* target = (*parts)[0].tryAs<Ref<Component>>();
    auto* method = (*parts)[1].tryAs<std::string>();
    if (!target || !method) return false;
    result.bind({*target, *method, (*parts)[2]});
  }
  // Listeners added in code stay; only the bound ones are replaced.
  out.bindings() = std::move(result.bindings());
  return true;
}

// --- ClassInfo ----------------------------------------------------------------

const FieldInfo* ClassInfo::findField(std::string_view fieldName) const {
  // Goes from the class itself towards the root, so a field declared again in a derived class
  // hides the base's field of that name.
  for (const ClassInfo* c = this; c; c = c->base) {
    for (const auto& f : c->fields) {
      if (f.name == fieldName) return &f;
    }
  }
  return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view methodName) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    for (const auto& m : c->methods) {
      if (m.name == methodName) return &m;
    }
  }
  return nullptr;
}

// Comparing addresses is enough because each class has a single record. A class counts as being
// itself.
bool ClassInfo::isA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    if (c == &other) return true;
  }
  return false;
}

std::vector<const FieldInfo*> ClassInfo::allFields() const {
  std::vector<const ClassInfo*> chain;
  // Inserting at the front reverses the climb: for C derived from B, the chain ends up as
  // Component, B, C, and "enabled" comes first.
  for (const ClassInfo* c = this; c; c = c->base) chain.insert(chain.begin(), c);
  std::vector<const FieldInfo*> all;
  for (const ClassInfo* c : chain) {
    for (const auto& f : c->fields) all.push_back(&f);
  }
  return all;
}

// --- Registry -------------------------------------------------------------------

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

Registry::Registry() {
  // The root of every class: what all components have.
  auto root = std::make_unique<ClassInfo>();
  root->name = "Component";
  root->type = typeid(Component);
  root->isInstance = [](const Component&) { return true; };
  // begin() lists only the classes it adds, so the root has to list itself.
  root->kinds.push_back(root.get());
  FieldInfo enabled;
  enabled.name = "enabled";
  enabled.type = typeDescBool();
  enabled.get = [](const Component& c) { return Value(c.enabled()); };
  // Goes through setEnabled rather than a member pointer, and refuses anything that is not a bool.
  enabled.set = [](Component& c, const Value& v) {
    auto* b = v.tryAs<bool>();
    if (!b) return false;
    c.setEnabled(*b);
    return true;
  };
  root->fields.push_back(std::move(enabled));
  // byType_ only borrows the record; byName_ takes ownership on the next line, which empties root.
  byType_[root->type] = root.get();
  byName_.emplace(root->name, std::move(root));
}

// Both checks come before any insertion, so a throw leaves the registry unchanged.
ClassInfo& Registry::begin(std::string name, std::type_index type, std::type_index base) {
  if (byName_.count(name)) throw std::logic_error("component class registered twice: " + name);
  const ClassInfo* baseInfo = find(base);
  if (!baseInfo) throw std::logic_error("component class " + name + " names a base class that is not registered");
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  info->type = type;
  info->base = baseInfo;
  // The size is read before inserting: the root holds id 0, so the first class added gets 1 and
  // the next 2.
  info->id = static_cast<int>(byName_.size());
  ClassInfo& ref = *info;
  byType_[type] = info.get();
  byName_.emplace(std::move(name), std::move(info));
  // Adds the class to its own kinds and to those of every ancestor. Base pointers are const, so
  // the writable record is fetched by name.
  for (const ClassInfo* c = &ref; c; c = c->base) byName_.find(c->name)->second->kinds.push_back(&ref);
  return ref;
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Names come out in the map's sorted order, with the root "Component" among them.
std::vector<std::string> Registry::names() const {
  std::vector<std::string> all;
  for (const auto& [name, info] : byName_) all.push_back(name);
  return all;
}

// --- calls -------------------------------------------------------------------------

namespace {

// Converts a call's argument to the kind the method wants; false if it cannot.
bool argumentFits(const TypeDesc& want, const Value& given) {
  // These only receive trial conversions and are then dropped; the bound call converts the value
  // again.
  float f = 0.0f;
  int i = 0;
  switch (want.kind) {
    case TypeDesc::Kind::Bool: return given.is<bool>();
    case TypeDesc::Kind::Int: return given.toInt(i);
    case TypeDesc::Kind::Float: return given.toFloat(f);
    case TypeDesc::Kind::String: return given.is<std::string>();
    // None is accepted as an empty reference, matching what ValueTraits does with it.
    case TypeDesc::Kind::ObjectRef: return given.is<Ref<GameObject>>() || given.isNone();
    default: return false;
  }
}

}  // namespace

std::string callMethod(Component& component, std::string_view method, const Value& argument) {
  const ClassInfo* cls = component.classInfo();
  const MethodInfo* m = cls ? cls->findMethod(method) : nullptr;
  if (!m) return "class " + component.className() + " has no bound method " + std::string(method);
  // A method without an argument skips this check and ignores whatever was passed.
  if (m->argument && !argumentFits(*m->argument, argument)) {
    return "method " + component.className() + "." + std::string(method) + " wants " + m->argument->name +
           ", not " + argument.describe();
  }
  // For a method returning Routine, this starts the routine instead of running it to its end.
  m->call(component, argument);
  return {};
}

int sendMessage(GameObject& object, std::string_view method, const Value& argument) {
  int received = 0;
  // Copies the list: a receiver may add components to the object.
  std::vector<Ref<Component>> receivers;
  // Refs rather than plain pointers, so a component destroyed by an earlier receiver reads as null
  // below.
  for (const auto& c : object.components()) receivers.emplace_back(c.get());
  for (const auto& ref : receivers) {
    Component* c = ref.get();
    // Filtering here keeps components that lack the method from being logged as errors.
    if (!c || !c->classInfo() || !c->classInfo()->findMethod(method)) continue;
    const std::string problem = callMethod(*c, method, argument);
    if (!problem.empty()) {
      spdlog::error("message {} to {}: {}", method, object.path(), problem);
      continue;
    }
    // Reached only after a successful call; a receiver that refused the argument is logged and not
    // counted.
    ++received;
  }
  return received;
}

}  // namespace busline
