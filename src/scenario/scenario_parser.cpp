// Reading scenario scripts: splitting lines into words and checking each
// command's form before anything runs, so a malformed script fails at once
// with its line number.

#include <cmath>
#include <sstream>

#include "scenario/scenario.h"
#include "scenario/scenario_words.h"
#include "platform/input.h"

namespace busline {

namespace {

// Splits a line into words. A word in double quotes may hold blanks and the
// escapes \" and \\; it keeps its quotes. A word in brackets runs to the
// matching bracket. Returns what is wrong: an unclosed quote or bracket, or
// brackets nested deeper than kMaxListNesting; empty when nothing is.
std::string splitWords(const std::string& line, std::vector<std::string>& words) {
  // An empty result means the line split cleanly. The words gathered before a problem stay in the
  // caller's vector, so check the result before using them.
  constexpr const char* kUnclosed = "unclosed quote or bracket";
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    // The quotes stay on the word so that later checks can tell "12" in quotes from a bare 12;
    // isQuoted in checkExpect depends on it.
    if (line[i] == '"') {
      word += line[i++];
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        word += c;
        // A backslash takes the next character along unread, so an escaped quote does not end the
        // word. A backslash that is the last character of the line has nothing to take, and the
        // word is then reported as unclosed.
        if (c == '\\' && i < line.size()) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        }
      }
      if (!closed) return kUnclosed;
    } else if (line[i] == '[') {
      // Depth counts the open brackets, so blanks inside a list do not split it: for [[1, 2], 3]
      // it runs 1, 2, 1, 0 and the whole list becomes one word. Reaching the end of the line with
      // depth above 0 means a bracket is missing.
      int depth = 0;
      while (i < line.size()) {
        const char c = line[i++];
        word += c;
        if (c == '[' && ++depth > kMaxListNesting) {
          return "lists nest deeper than " + std::to_string(kMaxListNesting) + " levels";
        }
        if (c == ']' && --depth == 0) break;
      }
      if (depth != 0) return kUnclosed;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return "";
}

// Must run before splitWords, which has no notion of comments. It tracks quotes and their escapes
// itself, so a '#' inside quoted text survives. For "tap Cars/#2 # third" the first '#' follows a
// slash and is kept, the second follows a blank and cuts the line there.
std::string stripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      // "#2" inside an element path (Cars/#2) is a child index, not a comment.
      const bool startsWord = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
      if (startsWord) return line.substr(0, i);
    }
  }
  return line;
}

using Words = std::vector<std::string>;

// A number within [low, high]: NaN, infinities and numbers out of range are refused by name.
std::string checkNumberIn(const std::string& word, const char* what, double low, double high) {
  const auto n = parseNumber(word);
  if (n && *n >= low && *n <= high) return "";
  std::ostringstream message;
  message << what << " must be a number from " << low << " to " << high << ", not " << word;
  return message.str();
}

// parseScenarioSeconds decides; checkNumberIn is called only for a refused word, to word the
// message with the same limits of 0 and kMaxScenarioSeconds.
std::string checkSeconds(const std::string& word, const char* what) {
  return parseScenarioSeconds(word) ? "" : checkNumberIn(word, what, 0.0, kMaxScenarioSeconds);
}

// Touch points are screen pixels; anything far off any screen is a typo.
constexpr double kMaxTouchCoordinate = 100000.0;
// The message in the touch check spells out "0 to 9", so change both together.
constexpr double kMaxFinger = 9.0;

// The type is checked before the value, so a misspelt type is reported as such and parseTypedValue
// sees only the three known names. Both "store set" and the store conditions come through here.
std::string checkTypedValue(const std::string& type, const std::string& value) {
  if (type != "int" && type != "float" && type != "string") return "the type must be int, float or string, not " + type;
  if (!parseTypedValue(type, value)) return "\"" + value + "\" is not a " + type + " value";
  return "";
}

// store KEY TYPE [OP] VALUE, or store KEY absent, starting at words[at] ("KEY").
std::string checkStoreCondition(const Words& w, size_t at, size_t end) {
  // The end index is exclusive, which lets a wait leave out its trailing "timeout SECONDS". For
  // "wait until store UserCash int >= 500 timeout 10", at is 3 and end is 7, so n is 4, the
  // comparison is word 5 and the value is word 6.
  const size_t n = end - at;
  if (n == 2 && w[at + 1] == "absent") return "";
  if (n != 3 && n != 4) return "expected KEY int|float|string [OP] VALUE, or KEY absent";
  if (n == 4 && !parseOp(w[at + 2])) return "unknown comparison " + w[at + 2] + " (== != < <= > >=)";
  return checkTypedValue(w[at + 1], w[end - 1]);
}

// Checks the form only. Whether the element and its member exist can be known only against a
// running scene.
std::string checkElementMember(const std::string& word) {
  return splitMember(word) ? "" : "expected ELEMENT.NAME, not " + word;
}

// The two plain waits are told apart by word count first. The minimum of five words that follows
// keeps the indexing from the end valid and leaves w[2] as the condition's kind, ahead of the
// timeout pair.
std::string checkWait(const Words& w) {
  if (w.size() == 2) return checkSeconds(w[1], "the time");
  if (w.size() == 3 && w[1] == "real") return checkSeconds(w[2], "the time");
  if (w.size() < 5 || w[1] != "until") return "expected wait SECONDS, wait real SECONDS or wait until CONDITION timeout SECONDS";
  if (w[w.size() - 2] != "timeout") return "a wait until needs \"timeout SECONDS\" at its end";
  if (auto e = checkSeconds(w.back(), "the timeout"); !e.empty()) return e;
  const std::string& kind = w[2];
  const size_t conditionEnd = w.size() - 2;
  if (kind == "active" || kind == "inactive" || kind == "scene") {
    // One name must stand between the kind and "timeout": in "wait until scene Menu timeout 5"
    // there are six words, so conditionEnd is 4.
    return conditionEnd == 4 ? "" : "expected wait until " + kind + " NAME timeout SECONDS";
  }
  if (kind == "store") return checkStoreCondition(w, 3, conditionEnd);
  return "unknown condition " + kind + " (active, inactive, scene, store)";
}

// The three-word minimum makes w[2] valid in every branch below; branches that need more words
// test the count before they index further.
std::string checkExpect(const Words& w) {
  if (w.size() < 3) {
    return "expect what? (store, active, inactive, pressed, unpressed, text, field, scene, timescale, log)";
  }
  const std::string& what = w[1];
  if (what == "store") return checkStoreCondition(w, 2, w.size());
  if (what == "active" || what == "inactive" || what == "pressed" || what == "unpressed" || what == "scene") {
    return w.size() == 3 ? "" : "expected expect " + what + " NAME";
  }
  if (what == "text") {
    return w.size() == 4 && isQuoted(w[3]) ? "" : "expected expect text ELEMENT \"TEXT\"";
  }
  if (what == "log") return w.size() == 3 && isQuoted(w[2]) ? "" : "expected expect log \"SUBSTRING\"";
  if (what == "timescale") {
    return w.size() == 3 ? checkNumberIn(w[2], "the time scale", 0.0, 100.0) : "expected expect timescale VALUE";
  }
  if (what == "field") {
    // Four words leave the comparison out and five put it in w[3]; the value is the last word
    // either way, hence w.back().
    if (w.size() != 4 && w.size() != 5) return "expected expect field ELEMENT.FIELD [OP] VALUE";
    if (auto e = checkElementMember(w[2]); !e.empty()) return e;
    if (w.size() == 5 && !parseOp(w[3])) return "unknown comparison " + w[3] + " (== != < <= > >=)";
    return parseLiteral(w.back()) ? "" : "\"" + w.back() + "\" is not a value (a number, true, false, \"text\", [list])";
  }
  return "unknown expectation " + what;
}

// Needs at least one word, which parseScenario ensures by skipping blank lines. Like the helpers
// it calls, it returns an empty string for a good command and otherwise the message for the
// script's author.
std::string checkCommand(const Words& w) {
  const std::string& verb = w[0];
  if (verb == "scene") return w.size() == 2 ? "" : "expected scene NAME";
  if (verb == "store") {
    if (w.size() != 5 || w[1] != "set") return "expected store set KEY int|float|string VALUE";
    return checkTypedValue(w[3], w[4]);
  }
  if (verb == "expect") return checkExpect(w);
  if (verb == "wait") return checkWait(w);
  if (verb == "tap" || verb == "press" || verb == "release") return w.size() == 2 ? "" : "expected " + verb + " ELEMENT";
  if (verb == "touch") {
    if (w.size() != 5) return "expected touch FINGER down|move|up X Y";
    const auto finger = parseNumber(w[1]);
    // The floor comparison refuses fractions such as 2.5, and also NaN, which slips past both
    // range tests but never equals itself.
    if (!finger || *finger < 0 || *finger > kMaxFinger || std::floor(*finger) != *finger) {
      return "the finger must be a whole number from 0 to 9, not " + w[1];
    }
    if (w[2] != "down" && w[2] != "move" && w[2] != "up") return "the finger phase must be down, move or up";
    if (auto e = checkNumberIn(w[3], "X", -kMaxTouchCoordinate, kMaxTouchCoordinate); !e.empty()) return e;
    return checkNumberIn(w[4], "Y", -kMaxTouchCoordinate, kMaxTouchCoordinate);
  }
  if (verb == "key") {
    if (w.size() != 3 || (w[1] != "down" && w[1] != "up" && w[1] != "press")) return "expected key down|up|press NAME";
    return keyFromName(w[2]) ? "" : "unknown key " + w[2] + " (escape, return, left, right, up, down, w, a, s, d, lctrl, rctrl, f11, h, c, p, e, space)";
  }
  if (verb == "call") {
    if (w.size() != 2 && w.size() != 3) return "expected call ELEMENT.METHOD [ARGUMENT]";
    if (auto e = checkElementMember(w[1]); !e.empty()) return e;
    if (w.size() == 3 && !parseLiteral(w[2])) return "\"" + w[2] + "\" is not a value";
    return "";
  }
  if (verb == "set") {
    if (w.size() != 3) return "expected set ELEMENT.FIELD VALUE";
    if (auto e = checkElementMember(w[1]); !e.empty()) return e;
    return parseLiteral(w[2]) ? "" : "\"" + w[2] + "\" is not a value";
  }
  if (verb == "screenshot") return w.size() == 2 ? "" : "expected screenshot FILE";
  // Module commands are looked up last, so a built-in verb takes precedence over an extension of
  // the same name. Extensions must be registered before a script that uses them is parsed.
  auto ext = scenarioExtensions().find(verb);
  if (ext != scenarioExtensions().end()) return ext->second.check(w);
  return "unknown command " + verb;
}

}  // namespace

// Stops at the first bad line. Commands are appended to out as they are accepted and out is not
// cleared first, so after an error it still holds the commands of the earlier lines.
std::optional<ScenarioParseError> parseScenario(const std::string& text, Scenario& out) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string code = stripComment(line);
    ScenarioCommand command;
    command.line = number;
    if (auto problem = splitWords(code, command.words); !problem.empty()) return ScenarioParseError{number, problem};
    // Blank and comment-only lines yield no command but have been counted, so line numbers match
    // the script as an editor shows it.
    if (command.words.empty()) continue;
    const std::string problem = checkCommand(command.words);
    if (!problem.empty()) return ScenarioParseError{number, problem};
    // The code is a prefix of the line, so positions in one hold for the other. For "  tap Play  #
    // go" first is 2 and last is 9, giving "tap Play" without the comment. Both searches find
    // something because the line has at least one word.
    const size_t first = line.find_first_not_of(" \t");
    const size_t last = code.find_last_not_of(" \t\r");
    command.text = line.substr(first, last - first + 1);
    out.commands.push_back(std::move(command));
  }
  return std::nullopt;
}

}  // namespace busline
