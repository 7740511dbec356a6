#pragma once
// An animator controller parsed once per process for each distinct data: a
// level's dozens of walkers and doors share a few controllers, and every load
// of a level reads the same ones again. The cache is keyed by the whole text
// of every field, never by a name.

#include <memory>

#include "platform/anim/animator_data.h"

namespace busline {

// Shared and never changed; throws AnimatorDataError (every time: bad data is not kept).
std::shared_ptr<const AnimatorController> sharedAnimatorController(const AnimatorDataText& text);

}  // namespace busline
