#pragma once
// How deep the lists and objects of a JSON text (with // and /* */ comments)
// nest, found in one pass before the text is parsed: a file nested deeper than
// any game file could be is refused with its line, rather than parsed and
// walked by code that recurses.

#include <optional>
#include <string_view>

namespace busline {

// Deeper than any scene, template or settings file needs.
inline constexpr int kMaxJsonNesting = 256;

// The 1-based line where the text first nests deeper than `limit`, if it does.
std::optional<int> lineNestedDeeperThan(std::string_view text, int limit = kMaxJsonNesting);

}  // namespace busline
