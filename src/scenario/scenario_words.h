#pragma once
// Small readers for the words of scenario commands, shared by the parser and
// the runner.

#include <optional>
#include <string>
#include <utility>

#include "platform/value.h"

namespace busline {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

std::optional<CompareOp> parseOp(const std::string& word);
const char* opText(CompareOp op);
std::optional<double> parseNumber(const std::string& word);
bool isQuoted(const std::string& word);
std::string unquote(const std::string& word);
// A store value of the named type: int, float or string (quoted or bare).
std::optional<Value> parseTypedValue(const std::string& type, const std::string& word);
// "Canvas/Pause:PauseMenuScript.ResumeButtonClicked" -> element, member.
std::optional<std::pair<std::string, std::string>> splitMember(const std::string& word);
// Compares with `op`; numbers by value (floats == within 1e-4), other kinds
// only with == and !=. False with `problem` set for an impossible comparison.
bool compareValues(const Value& actual, CompareOp op, const Value& expected, std::string& problem);

}  // namespace busline
