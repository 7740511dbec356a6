#pragma once
// The class registry: every component class registers its name, the fields a
// scene file may set and the methods that events, delayed calls, messages and
// scenario scripts may call, all by name.
//
//   void GameplayScript::describe(ClassBuilder<GameplayScript>& c) {
//     c.field("LevelTime", &GameplayScript::LevelTime)
//      .field("GameButtons", &GameplayScript::GameButtons)   // list of object refs
//      .method("ShowGameComplete", &GameplayScript::ShowGameComplete);
//   }
//   registry.add<GameplayScript>("GameplayScript");   // calls describe
//
// Field kinds: bool, int, float, std::string, enums (enumField), Vec2, Vec3,
// Color, Ref<GameObject>, Ref<AnyComponent>, std::vector of any of those,
// Event and JsonData. Methods take no argument or one of bool, int, float,
// std::string, Ref<GameObject>; a method returning Routine can be started by
// name as a timed routine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/value.h"

namespace busline {

class GameObject;

// A field holding raw JSON text that its component interprets itself (for
// structured data such as animator states).
struct JsonData {
  std::string text;  // a JSON document; empty when unset
};

// What a field or argument holds; drives the scene file's conversion.
struct TypeDesc {
  enum class Kind { Bool, Int, Float, String, Enum, Vec2, Vec3, Color, ObjectRef, ComponentRef, List, Event, Json };
  Kind kind = Kind::Int;
  std::string name;                                    // for messages: "float", "list of Text"
  const TypeDesc* element = nullptr;                   // List: its elements
  std::vector<std::pair<std::string, int>> enumNames;  // Enum: names and values
  std::type_index componentType = typeid(void);       // ComponentRef: class wanted
  std::function<bool(const Component&)> accepts;       // ComponentRef: is it that class?
};

struct FieldInfo {
  std::string name;
  const TypeDesc* type = nullptr;
  std::function<Value(const Component&)> get;
  std::function<bool(Component&, const Value&)> set;  // false when the value has the wrong kind
};

struct MethodInfo {
  std::string name;
  const TypeDesc* argument = nullptr;  // nullptr: no argument
  std::function<void(Component&, const Value&)> call;
  std::function<Routine(Component&)> routine;  // set for methods returning Routine
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  const ClassInfo* base = nullptr;
  int id = 0;                          // dense, from 0: where scenes index it
  HookPasses passes = kEveryHookPass;  // the frame passes it has hooks for
  std::vector<const ClassInfo*> kinds; // itself and every registered class derived from it
  std::function<std::unique_ptr<Component>()> create;
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;     // own fields, declaration order
  std::vector<MethodInfo> methods;   // own methods

  const FieldInfo* findField(std::string_view fieldName) const;
  const MethodInfo* findMethod(std::string_view methodName) const;
  bool isA(const ClassInfo& other) const;
  // Own and inherited fields, base class first.
  std::vector<const FieldInfo*> allFields() const;
};

// --- conversions between C++ field types and Values ------------------------------

template <class T, class = void>
struct ValueTraits;  // specialised below for every supported kind

const TypeDesc* typeDescBool();
const TypeDesc* typeDescInt();
const TypeDesc* typeDescFloat();
const TypeDesc* typeDescString();
const TypeDesc* typeDescVec2();
const TypeDesc* typeDescVec3();
const TypeDesc* typeDescColor();
const TypeDesc* typeDescObjectRef();
const TypeDesc* typeDescEvent();
const TypeDesc* typeDescJson();
const TypeDesc* typeDescList(const TypeDesc* element);
const TypeDesc* typeDescComponentRef(std::type_index type, std::function<bool(const Component&)> accepts);
// "Text", "RigidBody": the registered name of a component reference's class.
std::string componentRefClassName(const TypeDesc& desc);
const TypeDesc* typeDescEnum(std::string name, std::vector<std::pair<std::string, int>> names);

template <>
struct ValueTraits<bool> {
  static const TypeDesc* desc() { return typeDescBool(); }
  static Value to(bool v) { return Value(v); }
  static bool from(const Value& v, bool& out) {
    if (auto* b = v.tryAs<bool>()) { out = *b; return true; }
    return false;
  }
};
template <>
struct ValueTraits<int> {
  static const TypeDesc* desc() { return typeDescInt(); }
  static Value to(int v) { return Value(v); }
  static bool from(const Value& v, int& out) { return v.toInt(out); }
};
template <>
struct ValueTraits<float> {
  static const TypeDesc* desc() { return typeDescFloat(); }
  static Value to(float v) { return Value(v); }
  static bool from(const Value& v, float& out) { return v.toFloat(out); }
};
template <>
struct ValueTraits<std::string> {
  static const TypeDesc* desc() { return typeDescString(); }
  static Value to(const std::string& v) { return Value(v); }
  static bool from(const Value& v, std::string& out) {
    if (auto* s = v.tryAs<std::string>()) { out = *s; return true; }
    return false;
  }
};
template <>
struct ValueTraits<Vec2> {
  static const TypeDesc* desc() { return typeDescVec2(); }
  static Value to(Vec2 v) { return Value(v); }
  static bool from(const Value& v, Vec2& out) {
    if (auto* p = v.tryAs<Vec2>()) { out = *p; return true; }
    return false;
  }
};
template <>
struct ValueTraits<Vec3> {
  static const TypeDesc* desc() { return typeDescVec3(); }
  static Value to(Vec3 v) { return Value(v); }
  static bool from(const Value& v, Vec3& out) {
    if (auto* p = v.tryAs<Vec3>()) { out = *p; return true; }
    return false;
  }
};
template <>
struct ValueTraits<Vec4> {
  static const TypeDesc* desc() { return typeDescColor(); }
  static Value to(Vec4 v) { return Value(v); }
  static bool from(const Value& v, Vec4& out) {
    if (auto* p = v.tryAs<Vec4>()) { out = *p; return true; }
    return false;
  }
};
template <>
struct ValueTraits<Ref<GameObject>> {
  static const TypeDesc* desc() { return typeDescObjectRef(); }
  static Value to(const Ref<GameObject>& v) { return Value(v); }
  static bool from(const Value& v, Ref<GameObject>& out) {
    if (v.isNone()) { out = {}; return true; }
    if (auto* p = v.tryAs<Ref<GameObject>>()) { out = *p; return true; }
    return false;
  }
};
template <>
struct ValueTraits<JsonData> {
  static const TypeDesc* desc() { return typeDescJson(); }
  static Value to(const JsonData& v) { return Value(v.text); }
  static bool from(const Value& v, JsonData& out) {
    if (auto* s = v.tryAs<std::string>()) { out.text = *s; return true; }
    return false;
  }
};

template <class C>
struct ValueTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static const TypeDesc* desc() {
    static const TypeDesc* d = typeDescComponentRef(
        typeid(C), [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; });
    return d;
  }
  static Value to(const Ref<C>& v) { return Value(Ref<Component>(v)); }
  static bool from(const Value& v, Ref<C>& out) {
    if (v.isNone()) { out = {}; return true; }
    auto* p = v.tryAs<Ref<Component>>();
    if (!p) return false;
    if (!p->get()) { out = {}; return true; }
    out = refCast<C>(*p);
    return static_cast<bool>(out);
  }
};

template <class E>
struct ValueTraits<std::vector<E>> {
  static const TypeDesc* desc() {
    static const TypeDesc* d = typeDescList(ValueTraits<E>::desc());
    return d;
  }
  static Value to(const std::vector<E>& v) {
    Value::List list;
    list.reserve(v.size());
    for (const auto& e : v) list.push_back(ValueTraits<E>::to(e));
    return Value(std::move(list));
  }
  static bool from(const Value& v, std::vector<E>& out) {
    auto* list = v.tryAs<Value::List>();
    if (!list) return false;
    std::vector<E> result(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      if (!ValueTraits<E>::from((*list)[i], result[i])) return false;
    }
    out = std::move(result);
    return true;
  }
};

// Events travel as lists of [component ref, method name, argument].
template <>
struct ValueTraits<Event> {
  static const TypeDesc* desc() { return typeDescEvent(); }
  static Value to(const Event& e);
  static bool from(const Value& v, Event& out);
};

// --- registration ------------------------------------------------------------------

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class F, class C>
  ClassBuilder& field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueTraits<F>::desc();
    f.get = [member](const Component& c) { return ValueTraits<F>::to(static_cast<const T&>(c).*member); };
    f.set = [member](Component& c, const Value& v) { return ValueTraits<F>::from(v, static_cast<T&>(c).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // An enum field given by name in scene files ("Radial") or by number.
  template <class E, class C>
  ClassBuilder& enumField(std::string name, E C::*member, std::vector<std::pair<std::string, int>> names) {
    static_assert(std::is_enum_v<E>);
    FieldInfo f;
    f.type = typeDescEnum(name, std::move(names));
    f.name = std::move(name);
    f.get = [member](const Component& c) { return Value(static_cast<int>(static_cast<const T&>(c).*member)); };
    f.set = [member](Component& c, const Value& v) {
      int i = 0;
      if (!v.toInt(i)) return false;
      static_cast<T&>(c).*member = static_cast<E>(i);
      return true;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field read and written through accessors (for values that clamp or react).
  template <class F, class G, class S>
  ClassBuilder& property(std::string name, G getter, S setter) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueTraits<F>::desc();
    f.get = [getter](const Component& c) { return ValueTraits<F>::to((static_cast<const T&>(c).*getter)()); };
    f.set = [setter](Component& c, const Value& v) {
      F value{};
      if (!ValueTraits<F>::from(v, value)) return false;
      (static_cast<T&>(c).*setter)(value);
      return true;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C>
  ClassBuilder& method(std::string name, void (C::*fn)()) {
    MethodInfo m;
    m.name = std::move(name);
    m.call = [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  template <class C, class A>
  ClassBuilder& method(std::string name, void (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    MethodInfo m;
    m.name = std::move(name);
    m.argument = ValueTraits<Arg>::desc();
    m.call = [fn](Component& c, const Value& v) {
      Arg arg{};
      ValueTraits<Arg>::from(v, arg);  // checked by the caller against `argument`
      (static_cast<T&>(c).*fn)(arg);
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  template <class C>
  ClassBuilder& method(std::string name, Routine (C::*fn)()) {
    MethodInfo m;
    m.name = std::move(name);
    m.routine = [fn](Component& c) { return (static_cast<T&>(c).*fn)(); };
    m.call = [fn](Component& c, const Value&) { c.startRoutine((static_cast<T&>(c).*fn)()); };
    info_.methods.push_back(std::move(m));
    return *this;
  }

 private:
  ClassInfo& info_;
};

class Registry {
 public:
  static Registry& instance();

  // Registers T under `name` with T::describe(ClassBuilder<T>&). The base
  // class is the registered class B given, or Component.
  template <class T, class B = Component>
  const ClassInfo& add(std::string name) {
    ClassInfo& info = begin(std::move(name), typeid(T), typeid(B));
    info.passes = hookPassesOf<T>();
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    ClassBuilder<T> builder(info);
    if constexpr (requires { T::describe(builder); }) T::describe(builder);
    return info;
  }

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  template <class T>
  const ClassInfo* find() const { return find(typeid(T)); }
  std::vector<std::string> names() const;
  // One more than the highest class id.
  int classCount() const { return static_cast<int>(byName_.size()); }

 private:
  Registry();
  ClassInfo& begin(std::string name, std::type_index type, std::type_index base);

  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::map<std::type_index, ClassInfo*> byType_;
};

// Calls a bound method by name with an argument converted to its kind.
// Returns an empty string, or what was wrong ("no method", "wants an int").
std::string callMethod(Component& component, std::string_view method, const Value& argument);

// Sends `method` with `argument` to every component of `object` that has a
// bound method of that name. Returns how many received it.
int sendMessage(GameObject& object, std::string_view method, const Value& argument = {});

}  // namespace busline
