#pragma once
// A lane network parsed once per process for each distinct text: every load
// of a level, and every level built on the same city, drives on the network
// its scene names, and a city's network takes milliseconds to parse and check.
// The cache is keyed by the whole text, never by a name.

#include <memory>
#include <string_view>

#include "city/lane_network.h"

namespace busline {

// The network of `json`, shared and never changed; throws LaneNetworkError
// (every time: a bad text is not kept).
std::shared_ptr<const LaneNetwork> sharedLaneNetwork(std::string_view json);

}  // namespace busline
