/*
 * Holds the one process-wide table of texts the game shows, and fills named places in them. A file
 * goes through load and then parse, which throws on a bad shape; load turns that into a logged
 * error and an empty table. The shared slot remembers which assets folder its table came from, so
 * a change of folder brings a new read, while a table handed in from outside stays until it is
 * replaced or forgotten.
 */
#include "platform/texts.h"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "platform/engine.h"

namespace busline {
namespace {

struct ShownTable {
  std::optional<TextTable> table;
  std::filesystem::path file;  // what it was read from; empty for a table given by useGameTexts
  // The assets folder `file` was made from (asked for every frame: a folder
  // compared as text spares building its file's path each time).
  std::optional<std::filesystem::path::string_type> fromDir;
};

ShownTable& shown() {
  static ShownTable table;
  return table;
}

// Each missing key is logged once, however often it is shown.
void noteMissing(std::string_view key) {
  static std::set<std::string, std::less<>> logged;
  if (logged.contains(key)) return;
  logged.emplace(key);
  spdlog::warn("texts: no text for the key \"{}\"", key);
}

}  // namespace

TextTable TextTable::parse(std::string_view json, std::string_view origin) {
  const std::string where(origin);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    // Rethrown as runtime_error because load catches only that type, and the JSON library's
    // exceptions do not derive from it.
    throw std::runtime_error(where + ": not JSON: " + e.what());
  }
  // The order matters: indexing a non-object throws the library's own exception, and indexing a
  // missing key would insert a null.
  if (!doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object()) {
    throw std::runtime_error(where + ": expected an object with \"texts\", an object of key to text");
  }
  TextTable table;
  if (doc.contains("language") && doc["language"].is_string()) table.language_ = doc["language"].get<std::string>();
  for (const auto& [key, value] : doc["texts"].items()) {
    if (!value.is_string()) throw std::runtime_error(where + ": the text of \"" + key + "\" is not a string");
    table.texts_.emplace(key, value.get<std::string>());
  }
  return table;
}

TextTable TextTable::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    spdlog::error("{}: cannot read the table of texts", file.string());
    return {};
  }
  std::ostringstream content;
  content << in.rdbuf();
  try {
    return parse(content.str(), file.string());
  } catch (const std::runtime_error& e) {
    spdlog::error("{}", e.what());
    return {};
  }
}

std::string TextTable::show(std::string_view key, std::span<const TextFill> fills) const {
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    noteMissing(key);
    return std::string(key);
  }
  return fillText(it->second, fills);
}

// With cash = "50", "Reward {cash}" finds braces at 7 and 12, appends "Reward " and then "50", and
// goes on at 13. Values are not scanned again, so braces inside them stay. When two fills share a
// name the last one wins, and an unclosed brace ends the search, leaving the rest as it is.
std::string fillText(std::string_view text, std::span<const TextFill> fills) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const TextFill* fill = nullptr;
    for (const TextFill& f : fills) {
      if (f.name == name) fill = &f;
    }
    if (fill) {
      out += fill->value;
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    i = close + 1;
  }
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

const TextTable& gameTexts() {
  ShownTable& s = shown();
  if (s.table && s.file.empty()) return *s.table;  // given by useGameTexts
  const std::filesystem::path* dir = Engine::hasCurrent() ? &Engine::current().assetsDir() : nullptr;
  if (s.table && dir && s.fromDir && *s.fromDir == dir->native()) return *s.table;
  const std::filesystem::path file = dir ? *dir / "texts.json" : std::filesystem::path("texts.json");
  if (!s.table || s.file != file) {
    // A failed load stores an empty table too, so a missing file is tried and logged once, not
    // every frame.
    s.table = TextTable::load(file);
    s.file = file;
  }
  if (dir) s.fromDir = dir->native();
  else s.fromDir.reset();
  return *s.table;
}

void useGameTexts(TextTable table) {
  shown().table = std::move(table);
  // The empty path is what marks the table as given, and keeps gameTexts from reading over it.
  shown().file.clear();
  shown().fromDir.reset();
}

// Destroys the held table, so references from gameTexts must not be kept across this call.
void forgetGameTexts() { shown() = ShownTable(); }

}  // namespace busline
