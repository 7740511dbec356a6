#pragma once
// Value: one field value or method argument as the bindings see it. Scene
// files, scenario scripts, messages and object copies all pass values of this
// type through a class's binding table.

#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace busline {

class GameObject;
class Component;

class Value {
 public:
  using List = std::vector<Value>;
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4,
                               Ref<GameObject>, Ref<Component>, List>;

  Value() = default;
  Value(bool v) : v_(v) {}                 // NOLINT: values convert freely from their kinds.
  Value(int v) : v_(v) {}                  // NOLINT
  Value(float v) : v_(v) {}                // NOLINT
  Value(double v) : v_(static_cast<float>(v)) {}  // NOLINT
  Value(const char* v) : v_(std::string(v)) {}    // NOLINT
  Value(std::string v) : v_(std::move(v)) {}       // NOLINT
  Value(Vec2 v) : v_(v) {}                 // NOLINT
  Value(Vec3 v) : v_(v) {}                 // NOLINT
  Value(Vec4 v) : v_(v) {}                 // NOLINT
  Value(Ref<GameObject> v) : v_(std::move(v)) {}   // NOLINT
  Value(Ref<Component> v) : v_(std::move(v)) {}    // NOLINT
  Value(List v) : v_(std::move(v)) {}      // NOLINT

  bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
  template <class T>
  bool is() const { return std::holds_alternative<T>(v_); }
  template <class T>
  const T& as() const { return std::get<T>(v_); }
  template <class T>
  const T* tryAs() const { return std::get_if<T>(&v_); }

  // Numbers convert between int and float; everything else must match.
  bool toFloat(float& out) const;
  bool toInt(int& out) const;

  const Storage& storage() const { return v_; }

  // A short human-readable form for messages: 3, 2.5, "text", [1, 2, 3], Canvas/Pause.
  std::string describe() const;
  // The kind's name for messages: "int", "float", "object reference", ...
  std::string kindName() const;

 private:
  Storage v_;
};

// Equality as scenario expectations see it: numbers by value (floats within
// `tolerance`), strings exactly, references by identity, lists element-wise.
bool valuesEqual(const Value& a, const Value& b, float tolerance = 1e-4f);

}  // namespace busline
