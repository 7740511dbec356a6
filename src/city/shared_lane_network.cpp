#include "city/shared_lane_network.h"

#include <map>
#include <mutex>
#include <string>

namespace busline {

std::shared_ptr<const LaneNetwork> sharedLaneNetwork(std::string_view json) {
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<const LaneNetwork>, std::less<>> parsed;
  {
    const std::lock_guard lock(guard);
    if (auto found = parsed.find(json); found != parsed.end()) return found->second;
  }
  auto network = std::make_shared<const LaneNetwork>(LaneNetwork::parse(json));
  const std::lock_guard lock(guard);
  return parsed.emplace(std::string(json), std::move(network)).first->second;
}

}  // namespace busline
