#pragma once
// An animator's parameters by name: bools, triggers (set until a transition
// uses them) and floats. Setting an undeclared name, or one of another type,
// is refused (the caller logs it) so a misspelt parameter is noticed.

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

  std::map<std::string, Slot, std::less<>> slots_;
};

}  // namespace busline
