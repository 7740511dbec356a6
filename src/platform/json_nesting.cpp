/*
 * Scans JSON text once, without parsing it, for the line where brackets first nest beyond the
 * limit, skipping strings and comments.
 */
#include "platform/json_nesting.h"

namespace busline {

std::optional<int> lineNestedDeeperThan(std::string_view text, int limit) {
  int line = 1;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (c == '"') {
      // A string: brackets inside do not count.
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Steps over the escaped character, so \" does not end the string.
        if (text[i] == '\\') ++i;
        else if (text[i] == '\n') ++line;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i) {
        if (text[i] == '\n') ++line;
      }
      // Lands on the closing slash, which the outer loop then passes.
      ++i;
    } else if (c == '[' || c == '{') {
      // With limit 2, "[[" passes and a third bracket returns its line.
      if (++depth > limit) return line;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace busline
