#include "platform/device.h"

#include <spdlog/spdlog.h>

namespace busline {

void Device::openUrl(const std::string& url) {
  lastOpenedUrl_ = url;
  spdlog::info("open address: {}", url);
  if (urlOpener_) urlOpener_(url);
}

int Device::randomInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
  return pick(random_);
}

}  // namespace busline
