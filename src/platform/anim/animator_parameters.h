#pragma once
// An animator's parameters by name: bools, triggers (set until a transition
// uses them) and floats. Setting an undeclared name, or one of another type,
// is refused (the caller logs it) so a misspelt parameter is noticed.
// Each parameter also has a slot, its index in declaration order, so the
// per-frame work (conditions, a walker's pace) reads and writes it without
// looking its name up.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace busline {

enum class ParameterType { Bool, Trigger, Float };

const char* parameterTypeName(ParameterType type);

struct ParameterDecl {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0.0f;  // bools: non-zero = true
};

class AnimatorParameters {
 public:
  // Declaring again with the same type keeps the first default.
  void declare(const ParameterDecl& decl);
  bool has(std::string_view name) const;
  const ParameterDecl* find(std::string_view name) const;
  std::vector<std::string> names() const;
  // The slot of `name` when it is declared with that type, else -1.
  int slotOf(std::string_view name, ParameterType type) const;
  // A slot from slotOf; bools and triggers read non-zero as set.
  float valueAt(int slot) const { return slots_[static_cast<std::size_t>(slot)].value; }
  void setValueAt(int slot, float value) {
    float& held = slots_[static_cast<std::size_t>(slot)].value;
    if (held != value) ++version_;
    held = value;
  }
  // Counts the changes of any value: unchanged, every condition reads as before.
  unsigned version() const { return version_; }

  bool setBool(std::string_view name, bool value);
  bool setFloat(std::string_view name, float value);
  bool setTrigger(std::string_view name);
  bool resetTrigger(std::string_view name);

  // Unknown names read as false or 0.
  bool getBool(std::string_view name) const;
  float getFloat(std::string_view name) const;
  bool isTriggerSet(std::string_view name) const;

  void resetToDefaults();

 private:
  struct Slot {
    ParameterDecl decl;
    float value = 0.0f;  // bools and triggers: 0 or 1
  };
  Slot* slot(std::string_view name, ParameterType type);
  const Slot* slot(std::string_view name, ParameterType type) const;

  unsigned version_ = 0;
  std::vector<Slot> slots_;                         // in declaration order
  std::map<std::string, int, std::less<>> byName_;  // into slots_
};

}  // namespace busline
