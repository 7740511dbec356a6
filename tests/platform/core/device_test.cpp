// The device's address opener: only web and mail addresses reach it.

#include <gtest/gtest.h>

#include <vector>

#include "platform/device.h"
#include "platform/log.h"

namespace busline {
namespace {

// Gives each address to a fresh Device whose opener records what it receives, then checks three
// answers against one expectation: how many addresses were handed over, what lastOpenedUrl()
// reports, and what isOpenableAddress() says. A refused address must leave no trace in any of
// them.
TEST(Device, OnlyWebAndMailAddressesAreHandedToTheOpener) {
  setupLog({spdlog::level::off, std::nullopt});
  struct Case {
    std::string address;
    bool opened;
  };
  // Upper-case HTTPS shows that the scheme matches in any case while the address is kept as
  // written. The long entry exceeds kMaxAddressLength by the 20 characters of its prefix.
  const Case cases[] = {
      {"https://busline.example.org/store", true},
      {"http://busline.example.org", true},
      {"HTTPS://busline.example.org/Privacy", true},
      {"mailto:player@example.org", true},
      {"--version", false},
      {"-h", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"about:blank", false},
      {"https:", false},
      {"https:/x", false},
      {"mailto:", false},
      {"/usr/bin/xterm", false},
      {"busline.example.org", false},
      {"https://example.org/\n--version", false},
      {"https://example.org/" + std::string(kMaxAddressLength, 'a'), false},
      {"", false},
  };
  for (const Case& c : cases) {
    Device device;
    std::vector<std::string> handed;
    device.setUrlOpener([&](const std::string& url) { handed.push_back(url); });
    device.openUrl(c.address);
    EXPECT_EQ(handed.size(), c.opened ? 1u : 0u) << c.address;
    EXPECT_EQ(device.lastOpenedUrl(), c.opened ? c.address : "") << c.address;
    EXPECT_EQ(isOpenableAddress(c.address), c.opened) << c.address;
  }
}

}  // namespace
}  // namespace busline
