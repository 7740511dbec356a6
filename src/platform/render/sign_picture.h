#pragma once
// Pictures of a lit sign: the text glowing amber on a dark panel, as a bus's
// destination sign shows its route number and where it goes. A mesh asks for
// one by the texture name "sign:TEXT" ("sign:12 Harbour").

#include <string_view>

#include "platform/render/image.h"
#include "platform/render/text_cache.h"

namespace busline::render {

inline constexpr std::string_view kSignPrefix = "sign:";

// 512 x 96 pixels; the text as large as fits, centred, rows from the bottom
// up as a box's face shows them the right way up.
Image signPicture(TextCache& texts, std::string_view text);

}  // namespace busline::render
