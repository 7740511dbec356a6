/*
 * Keeps parsed networks in a function-local static, so all callers share one cache.
 */
#include "city/shared_lane_network.h"

#include <string>

#include "platform/made_once.h"

namespace busline {

std::shared_ptr<const LaneNetwork> sharedLaneNetwork(std::string_view json) {
  static MadeOnce<std::string, LaneNetwork> parsed;
  return parsed.get(json, [&] { return LaneNetwork::parse(json); });
}

}  // namespace busline
