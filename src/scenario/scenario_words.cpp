#include "scenario/scenario_words.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "scenario/scenario.h"

namespace busline {

std::optional<CompareOp> parseOp(const std::string& word) {
  if (word == "==") return CompareOp::Equal;
  if (word == "!=") return CompareOp::NotEqual;
  if (word == "<") return CompareOp::Less;
  if (word == "<=") return CompareOp::LessEqual;
  if (word == ">") return CompareOp::Greater;
  if (word == ">=") return CompareOp::GreaterEqual;
  return std::nullopt;
}

const char* opText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal: return "==";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::Greater: return ">";
    case CompareOp::GreaterEqual: return ">=";
  }
  return "?";
}

std::optional<double> parseNumber(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool isQuoted(const std::string& word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

std::string unquote(const std::string& word) {
  if (!isQuoted(word)) return word;
  std::string out;
  for (size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] == '\\' && i + 2 < word.size()) ++i;
    out += word[i];
  }
  return out;
}

namespace {

std::optional<int> parseInt(const std::string& word) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Value> parseTypedValue(const std::string& type, const std::string& word) {
  if (type == "int") {
    auto v = parseInt(word);
    return v ? std::optional<Value>(Value(*v)) : std::nullopt;
  }
  if (type == "float") {
    auto v = parseNumber(word);
    return v ? std::optional<Value>(Value(static_cast<float>(*v))) : std::nullopt;
  }
  if (type == "string") return Value(unquote(word));
  return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> splitMember(const std::string& word) {
  const size_t dot = word.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) return std::nullopt;
  // A dot before the last slash belongs to an object name, not a member.
  const size_t slash = word.rfind('/');
  if (slash != std::string::npos && dot < slash) return std::nullopt;
  return std::make_pair(word.substr(0, dot), word.substr(dot + 1));
}

namespace {

std::optional<Value> parseList(const std::string& word) {
  // [a, b, c]: split at top-level commas.
  Value::List items;
  std::string inner = word.substr(1, word.size() - 2);
  int depth = 0;
  bool quoted = false;
  std::string current;
  if (inner.find_first_not_of(' ') == std::string::npos) return Value(Value::List{});
  auto flush = [&]() -> bool {
    const size_t a = current.find_first_not_of(' ');
    if (a == std::string::npos) return false;  // an empty item: [1,,2]
    const size_t b = current.find_last_not_of(' ');
    auto item = parseLiteral(current.substr(a, b - a + 1));
    if (!item) return false;
    items.push_back(*item);
    current.clear();
    return true;
  };
  for (char c : inner) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '[') ++depth;
    if (!quoted && c == ']') --depth;
    if (!quoted && depth == 0 && c == ',') {
      if (!flush()) return std::nullopt;
      continue;
    }
    current += c;
  }
  if (!flush()) return std::nullopt;
  return Value(std::move(items));
}

}  // namespace

std::optional<Value> parseLiteral(const std::string& word) {
  if (word == "true") return Value(true);
  if (word == "false") return Value(false);
  if (word == "none") return Value();
  if (isQuoted(word)) return Value(unquote(word));
  if (word.size() >= 2 && word.front() == '[' && word.back() == ']') {
    auto list = parseList(word);
    if (!list) return std::nullopt;
    // Lists of 2 to 4 numbers are vectors and colours.
    const auto& items = list->as<Value::List>();
    bool numeric = items.size() >= 2 && items.size() <= 4;
    float f[4] = {};
    for (size_t i = 0; numeric && i < items.size(); ++i) numeric = items[i].toFloat(f[i]);
    if (numeric && items.size() == 2) return Value(Vec2(f[0], f[1]));
    if (numeric && items.size() == 3) return Value(Vec3(f[0], f[1], f[2]));
    if (numeric && items.size() == 4) return Value(Vec4(f[0], f[1], f[2], f[3]));
    return list;
  }
  if (auto i = parseInt(word)) return Value(*i);
  if (auto d = parseNumber(word)) return Value(static_cast<float>(*d));
  return std::nullopt;
}

bool compareValues(const Value& actual, CompareOp op, const Value& expected, std::string& problem) {
  float a = 0.0f;
  float e = 0.0f;
  const bool numbers = actual.toFloat(a) && expected.toFloat(e) && !actual.is<bool>() && !expected.is<bool>();
  if (op == CompareOp::Equal) return valuesEqual(actual, expected);
  if (op == CompareOp::NotEqual) return !valuesEqual(actual, expected);
  if (!numbers) {
    problem = std::string("cannot compare ") + actual.kindName() + " with " + opText(op);
    return false;
  }
  switch (op) {
    case CompareOp::Less: return a < e;
    case CompareOp::LessEqual: return a <= e + 1e-4f;
    case CompareOp::Greater: return a > e;
    case CompareOp::GreaterEqual: return a >= e - 1e-4f;
    default: return false;
  }
}

}  // namespace busline
