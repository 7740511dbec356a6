/*
 * Converts, prints and compares the variant that carries field values and arguments. Numbers are
 * the one kind with leeway: int and float convert into each other and compare across kinds.
 * References are read through to their current target, so one whose target has been destroyed
 * behaves as absent in comparisons, yet is still told apart from a never-set one when printed.
 */
#include "platform/value.h"

#include <cmath>
#include <sstream>

#include "platform/component.h"
#include "platform/object.h"

namespace busline {

// On failure out keeps its old value. A bool is not taken as a number.
bool Value::toFloat(float& out) const {
  if (auto* f = tryAs<float>()) { out = *f; return true; }
  if (auto* i = tryAs<int>()) { out = static_cast<float>(*i); return true; }
  return false;
}

bool Value::toInt(int& out) const {
  if (auto* i = tryAs<int>()) { out = *i; return true; }
  if (auto* f = tryAs<float>()) {
    // NaN is rejected here too, being unequal to itself; infinity passes and fails the range
    // check.
    if (std::floor(*f) != *f) return false;  // 2.5 is not an int
    // Nor is 1e30: out of range, the cast would be undefined.
    if (!(*f >= -2147483648.0f && *f < 2147483648.0f)) return false;
    out = static_cast<int>(*f);
    return true;
  }
  return false;
}

namespace {

// Default stream formatting keeps six significant digits: 2.0 prints as 2, and 1234567 as
// 1.23457e+06.
std::string formatFloat(float f) {
  std::ostringstream out;
  out << f;
  return out.str();
}

template <class V>
std::string describeVector(const V& v, int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) {
    if (i) s += ", ";
    s += formatFloat(v[i]);
  }
  return s + "]";
}

}  // namespace

std::string Value::describe() const {
  struct Describe {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return formatFloat(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(Vec2 v) const { return describeVector(v, 2); }
    std::string operator()(Vec3 v) const { return describeVector(v, 3); }
    std::string operator()(Vec4 v) const { return describeVector(v, 4); }
    std::string operator()(const Ref<GameObject>& r) const {
      if (!r.wasSet()) return "none";
      return r ? r->path() : "(destroyed object)";
    }
    std::string operator()(const Ref<Component>& r) const {
      if (!r.wasSet()) return "none";
      return r ? r->gameObject().path() + ":" + r->className() : "(destroyed component)";
    }
    std::string operator()(const List& list) const {
      std::string s = "[";
      for (size_t i = 0; i < list.size(); ++i) {
        if (i) s += ", ";
        s += list[i].describe();
      }
      return s + "]";
    }
  };
  // The visitor must accept every alternative in Storage, so a new kind needs its own overload
  // above.
  return std::visit(Describe{}, v_);
}

std::string Value::kindName() const {
  // Indexed by the variant's position, so the names must follow the order of Storage: Vec4 is
  // alternative 7 and reads "colour".
  static const char* const kNames[] = {"none",   "bool",    "int",     "float",          "string", "vector2",
                                       "vector3", "colour", "object reference", "component reference", "list"};
  return kNames[v_.index()];
}

bool valuesEqual(const Value& a, const Value& b, float tolerance) {
  float fa = 0.0f;
  float fb = 0.0f;
  if ((a.is<int>() || a.is<float>()) && (b.is<int>() || b.is<float>())) {
    // Two ints are compared exactly, because as floats 16777216 and 16777217 would be the same.
    if (a.is<int>() && b.is<int>()) return a.as<int>() == b.as<int>();
    a.toFloat(fa);
    b.toFloat(fb);
    return std::abs(fa - fb) <= tolerance;
  }
  // Different kinds are equal only when both count as absent. Past this block the kinds match, so
  // the as<> calls below cannot throw.
  if (a.storage().index() != b.storage().index()) {
    // An empty or destroyed reference equals none.
    auto absent = [](const Value& v) {
      if (v.isNone()) return true;
      if (auto* r = v.tryAs<Ref<GameObject>>()) return !r->get();
      if (auto* r = v.tryAs<Ref<Component>>()) return !r->get();
      return false;
    };
    return absent(a) && absent(b);
  }
  if (auto* la = a.tryAs<Value::List>()) {
    const auto& lb = b.as<Value::List>();
    if (la->size() != lb.size()) return false;
    for (size_t i = 0; i < la->size(); ++i) {
      // The tolerance applies to each element in turn, at any depth of nesting.
      if (!valuesEqual((*la)[i], lb[i], tolerance)) return false;
    }
    return true;
  }
  // Each component is compared by itself, not the distance: with a tolerance of 0.1, (0, 0) equals
  // (0.08, 0.08), although they lie about 0.113 apart.
  if (auto* va = a.tryAs<Vec2>()) return glm::all(glm::lessThanEqual(glm::abs(*va - b.as<Vec2>()), Vec2(tolerance)));
  if (auto* va = a.tryAs<Vec3>()) return glm::all(glm::lessThanEqual(glm::abs(*va - b.as<Vec3>()), Vec3(tolerance)));
  if (auto* va = a.tryAs<Vec4>()) return glm::all(glm::lessThanEqual(glm::abs(*va - b.as<Vec4>()), Vec4(tolerance)));
  // Compares the current targets, so two references to different destroyed objects are both null
  // and equal.
  if (auto* ra = a.tryAs<Ref<GameObject>>()) return ra->get() == b.as<Ref<GameObject>>().get();
  if (auto* ra = a.tryAs<Ref<Component>>()) return ra->get() == b.as<Ref<Component>>().get();
  if (auto* ba = a.tryAs<bool>()) return *ba == b.as<bool>();
  if (auto* sa = a.tryAs<std::string>()) return *sa == b.as<std::string>();
  return a.isNone() && b.isNone();
}

}  // namespace busline
