#pragma once
// The game's texts: one table from key to words, assets/texts.json, in one
// language (English first; another language is another table of the same keys):
//   {"language": "en", "texts": {"pause.title": "Paused", "complete.reward": "Reward {cash}", ...}}
// Scenes name a Text's key (its textKey) rather than its words, and code shows
// texts by key with the numbers and names filled in: "{cash}" in a text is
// replaced by the fill named "cash". A key the table lacks shows as the key
// itself (logged once), so a missing text is plain to see and never empty.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace busline {

struct TextFill {
  std::string_view name;
  std::string value;
};

class TextTable {
 public:
  // The table in `file`; one that cannot be read, or is not such a table,
  // gives an empty table and a logged error naming the file and what is wrong.
  static TextTable load(const std::filesystem::path& file);
  // The table in `json`; throws std::runtime_error naming `origin` when it is not one.
  static TextTable parse(std::string_view json, std::string_view origin);

  [[nodiscard]] bool has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  // The words of `key`, with `fills` put in their places.
  [[nodiscard]] std::string show(std::string_view key, std::span<const TextFill> fills) const;
  [[nodiscard]] std::string show(std::string_view key, std::initializer_list<TextFill> fills = {}) const {
    return show(key, std::span<const TextFill>(fills.begin(), fills.size()));
  }
  [[nodiscard]] const std::string& language() const { return language_; }
  [[nodiscard]] const std::map<std::string, std::string, std::less<>>& entries() const { return texts_; }

 private:
  std::string language_;
  std::map<std::string, std::string, std::less<>> texts_;
};

// `text` with each "{name}" of `fills` replaced by its value; other braces stay.
std::string fillText(std::string_view text, std::span<const TextFill> fills);

// The table the game shows: texts.json of the running engine's assets, read
// on first use.
const TextTable& gameTexts();
// Shows `table` instead (tests that play other words), until forgetGameTexts.
void useGameTexts(TextTable table);
void forgetGameTexts();

}  // namespace busline
