// The reconnect password setting.
#include "link/link_settings.h"

#include <gtest/gtest.h>

#include "support/test_dirs.h"

namespace {

// Each read sets ReconnectPassword afresh: a missing file, an empty value or an absent key gives
// the default. The empty value is read right after a custom password, which proves the old one is
// not kept.
TEST(LinkSettings, ReconnectPasswordComesFromTheSettingsOrKeepsItsDefault) {
  ScratchDir dir;
  ReadLinkSettings(dir / "missing.ini");
  EXPECT_EQ(ReconnectPassword, "580947");
  ReadLinkSettings(dir.Write("a.ini", "[Link]\r\nReconnectPassword=secret7\r\n"));
  EXPECT_EQ(ReconnectPassword, "secret7");
  ReadLinkSettings(dir.Write("b.ini", "[Link]\r\nReconnectPassword=\r\n"));
  EXPECT_EQ(ReconnectPassword, "580947");
  ReadLinkSettings(dir.Write("c.ini", "[ChineseTranslate]\r\nChineseType=1\r\n"));
  EXPECT_EQ(ReconnectPassword, "580947");
}

}  // namespace
