/*
 * Turns the words of scenario commands into typed values and compares such values. Store values go
 * through parseTypedValue, which is told the type, while parseLiteral infers it from the spelling.
 * A bracketed literal is handed to ListReader, which reads its items with parseScalar and recurses
 * for nested lists. Malformed words come back as nullopt, so callers can build their own messages,
 * and nothing is remembered between calls.
 */
#include "scenario/scenario_words.h"

#include <charconv>
#include <cfloat>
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

// The inverse of parseOp, used for messages; a new operator has to be added to both.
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

// The whole word must be consumed, so 12abc is refused. The finite check rejects the spellings nan
// and inf, which strtod accepts, and also numbers too large for a double, which it returns as
// infinity.
std::optional<double> parseNumber(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> parseScenarioSeconds(const std::string& word) {
  const auto seconds = parseNumber(word);
  if (!seconds || *seconds < 0.0 || *seconds > kMaxScenarioSeconds) return std::nullopt;
  return seconds;
}

// The length check keeps a lone quote character, which is both front and back, from counting as a
// quoted word.
bool isQuoted(const std::string& word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

std::string unquote(const std::string& word) {
  if (!isQuoted(word)) return word;
  std::string out;
  for (size_t i = 1; i + 1 < word.size(); ++i) {
    // Drops the backslash and keeps the character after it. The bound stops the skip from landing
    // on the closing quote.
    if (word[i] == '\\' && i + 2 < word.size()) ++i;
    out += word[i];
  }
  return out;
}

namespace {

// Accepts only a whole word that fits an int. from_chars stops at the dot of 2.5 and reports
// 3000000000 as out of range, so both give nullopt.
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
    // A double such as 1e39 is finite but beyond FLT_MAX, and converting it to float would be
    // undefined, so it is refused first.
    return v && std::fabs(*v) <= FLT_MAX ? std::optional<Value>(Value(static_cast<float>(*v))) : std::nullopt;
  }
  if (type == "string") return Value(unquote(word));
  return std::nullopt;
}

// Splits at the last dot, and both sides must be non-empty. Bus.v2/Door.open gives Bus.v2/Door and
// open, whereas Bus.v2/Door has its only dot before the slash and gives nullopt.
std::optional<std::pair<std::string, std::string>> splitMember(const std::string& word) {
  const size_t dot = word.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) return std::nullopt;
  // A dot before the last slash belongs to an object name, not a member.
  const size_t slash = word.rfind('/');
  if (slash != std::string::npos && dot < slash) return std::nullopt;
  return std::make_pair(word.substr(0, dot), word.substr(dot + 1));
}

namespace {

// The order of the tests decides the type: 3 becomes an int, while 3.0 and the too large
// 3000000000 fall through to float. A bare word other than true, false and none is refused, so
// text needs quotes.
std::optional<Value> parseScalar(const std::string& word) {
  if (word == "true") return Value(true);
  if (word == "false") return Value(false);
  if (word == "none") return Value();
  if (isQuoted(word)) return Value(unquote(word));
  if (auto i = parseInt(word)) return Value(*i);
  if (auto d = parseNumber(word); d && std::fabs(*d) <= FLT_MAX) return Value(static_cast<float>(*d));
  return std::nullopt;
}

// Lists of 2 to 4 numbers are vectors and colours.
Value vectorOrList(Value::List items) {
  // The size test comes first and also gates the loop, so f is never indexed past its four
  // entries. [1, 2, 3] becomes a Vec3; [1] and a list of five numbers stay lists.
  bool numeric = items.size() >= 2 && items.size() <= 4;
  float f[4] = {};
  for (size_t i = 0; numeric && i < items.size(); ++i) numeric = items[i].toFloat(f[i]);
  if (numeric && items.size() == 2) return Value(Vec2(f[0], f[1]));
  if (numeric && items.size() == 3) return Value(Vec3(f[0], f[1], f[2]));
  if (numeric && items.size() == 4) return Value(Vec4(f[0], f[1], f[2], f[3]));
  return Value(std::move(items));
}

// [a, b, [c, d]]: one pass over the text, however deep the lists nest (up to
// kMaxListNesting), so a long or deep literal costs time in step with its length.
class ListReader {
 public:
  // Keeps a reference to the text, so the string must outlive the reader.
  explicit ListReader(const std::string& text) : text_(text) {}

  // The list starting at the text's first character, when the whole text is one.
  std::optional<Value> readWhole() {
    auto list = readList(1);
    // Refuses anything after the matching bracket: [1] [2] begins and ends with brackets, but
    // reading stops at index 3.
    if (!list || at_ != text_.size()) return std::nullopt;
    return list;
  }

 private:
  std::optional<Value> readList(int depth) {
    // Must be entered with at_ on an opening bracket. The limit bounds the recursion between
    // readList and readItem, and with it the stack used.
    if (depth > kMaxListNesting) return std::nullopt;
    ++at_;  // the '['
    Value::List items;
    skipBlanks();
    // Only a list with nothing in it may close here. After a comma an item is required, so [1,]
    // fails in readItem.
    if (peek() == ']') {
      ++at_;
      return Value(std::move(items));
    }
    while (true) {
      auto item = readItem(depth);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
      skipBlanks();
      // At the end of the text peek gives a null character, which is neither a bracket nor a
      // comma, so an unclosed list is refused.
      const char c = peek();
      ++at_;
      if (c == ']') return vectorOrList(std::move(items));
      if (c != ',') return std::nullopt;
    }
  }

  std::optional<Value> readItem(int depth) {
    skipBlanks();
    if (peek() == '[') return readList(depth + 1);
    const size_t start = at_;
    bool quoted = false;
    for (; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      // Steps over the escaped character, so an escaped quote does not end the quoted part. Commas
      // and brackets inside quotes belong to the item.
      if (quoted && c == '\\') {
        ++at_;
      } else if (c == '"') {
        quoted = !quoted;
      } else if (!quoted && (c == ',' || c == ']' || c == '[')) {
        break;
      }
    }
    std::string word = text_.substr(start, at_ - start);
    while (!word.empty() && word.back() == ' ') word.pop_back();
    if (word.empty()) return std::nullopt;  // an empty item: [1,,2]
    return parseScalar(word);
  }

  void skipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  const std::string& text_;
  size_t at_ = 0;
};

}  // namespace

std::optional<Value> parseLiteral(const std::string& word) {
  if (word.size() >= 2 && word.front() == '[' && word.back() == ']') return ListReader(word).readWhole();
  return parseScalar(word);
}

// Equality is left to valuesEqual for all kinds and never sets problem. Ordering needs numbers on
// both sides, and bools are excluded explicitly. The inclusive comparisons allow a slack of 1e-4
// while the strict ones have none, so 2.00005 passes both <= 2 and > 2.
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
