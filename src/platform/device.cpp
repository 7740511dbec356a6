/*
 * Filters addresses before they reach the opener and draws random integers from the device's own
 * seeded generator.
 */
#include "platform/device.h"

#include <cctype>

#include <spdlog/spdlog.h>

namespace busline {

bool isOpenableAddress(const std::string& url) {
  if (url.size() > kMaxAddressLength) return false;
  for (const unsigned char c : url) {
    // Bytes from 0x80 up pass, so UTF-8 text is accepted; as signed chars they would compare below
    // 0x20 and be refused.
    if (c < 0x20 || c == 0x7f) return false;
  }
  const size_t colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme;
  for (const char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A bare "mailto:" has size 7 and its colon at 6, so 7 > 7 fails and it is refused.
  if (scheme == "mailto") return url.size() > colon + 1;
  // http and https name a host: "https://" and something after it.
  return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
         url.size() > scheme.size() + 3;
}

void Device::openUrl(const std::string& url) {
  if (!isOpenableAddress(url)) {
    spdlog::warn("address not opened: only http, https and mailto addresses are: {:.200}", url);
    return;
  }
  lastOpenedUrl_ = url;
  spdlog::info("open address: {}", url);
  if (urlOpener_) urlOpener_(url);
}

int Device::randomInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: 3 and 6 give 3, 4 or 5.
  std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
  return pick(random_);
}

}  // namespace busline
