// The system browser: only plain https addresses are handed over, and under the null backend they are
// recorded instead of opened.
#include "platform/system_browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine_facts.h"

namespace {

TEST(SystemBrowserTest, OnlyPlainHttpsAddressesAreRecorded) {
  const MachineFacts saved = Machine();
  Machine().headless = true;
  RecordedBrowserAddresses().clear();
  struct Case {
    std::string address;
    bool opened;
  };
  const Case cases[] = {
      {"https://pay.example.com/atm/buy", true},
      {"http://pay.example.com/", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https://a.example.com/x y", false},
      {"https://a.example.com/\"x", false},
      {"https://a.example.com/x\n--flag", false},
      {"javascript:alert(1)", false},
      {"https://a.example.com/\xD6\xD0", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(OpenInSystemBrowser(c.address), c.opened) << c.address;
    if (c.opened) expected.push_back(c.address);
  }
  EXPECT_EQ(RecordedBrowserAddresses(), expected);
  RecordedBrowserAddresses().clear();
  Machine() = saved;
}

}  // namespace
