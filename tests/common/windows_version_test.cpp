// Windows version detection over the whole table of versions, editions and their special cases.
#include "common/windows_version.h"

#include <gtest/gtest.h>

#include "platform/machine_facts.h"

namespace {

// The tests overwrite the system facts in the shared Machine(), so the fixture saves them before
// each test and restores them afterwards, even when an ASSERT ends the test early.
class WindowsVersion : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Machine().os; }
  void TearDown() override { Machine().os = saved_; }

 private:
  OsVersionFacts saved_;
};

TEST_F(WindowsVersion, FailingQueryGivesZero) {
  // This first check runs on the facts as the machine reports them; the next one clears them
  // explicitly.
  EXPECT_EQ(DetectWindowsVersion(), 0) << "this system has no Windows version to report";
  Machine().os = OsVersionFacts{};
  EXPECT_EQ(DetectWindowsVersion(), 0);
  TOSVersionInfoEx info;
  // The odd size makes it visible that a failing query sets the field to 0 and doesn't just leave
  // it alone.
  info.size = 77;
  EXPECT_FALSE(QueryVersionInfo(info));
  EXPECT_EQ(info.size, 0u);
}

TEST_F(WindowsVersion, QueryFillsTheRecord) {
  Machine().os = OsVersionFacts{true, 6, 1, 1, 0x0100, 9, 0};
  TOSVersionInfoEx info;
  ASSERT_TRUE(QueryVersionInfo(info));
  EXPECT_EQ(info.size, 156u);
  EXPECT_EQ(info.majorVersion, 6u);
  EXPECT_EQ(info.minorVersion, 1u);
  EXPECT_EQ(info.productType, 1);
  EXPECT_EQ(info.suiteMask, 0x0100);
}

TEST_F(WindowsVersion, CodesByVersionAndEdition) {
  constexpr uint8_t kWorkstation = 1, kServer = 3;
  constexpr uint16_t kAmd64 = 9, kX86 = 0;
  // The architecture stands before the suite mask here but after it in OsVersionFacts. Both are
  // uint16_t, so a swap would compile silently; the loop below passes them by name in the order of
  // the facts.
  struct Case {
    uint32_t major, minor;
    uint8_t productType;
    uint16_t architecture;
    uint16_t suiteMask;
    int32_t serverR2;
    uint8_t code;
  };
  // Version 5.2 needs the most care, because the order of its tests decides: an x64 workstation is
  // 7, then a suite mask of exactly 0x8000 gives 9, then a nonzero R2 value gives 10, and the rest
  // is 8. A version or edition without a code gives 0, such as 6.3 as a server, although 6.3 as a
  // workstation is 17.
  const Case cases[] = {
      {4, 0, kWorkstation, kX86, 0, 0, 1},
      {4, 1, kWorkstation, kX86, 0, 0, 2},
      {4, 9, kWorkstation, kX86, 0, 0, 3},
      {4, 10, kWorkstation, kX86, 0, 0, 0},
      {4, 2, kWorkstation, kX86, 0, 0, 0},
      {5, 0, kWorkstation, kX86, 0, 0, 4},
      {5, 0, kServer, kX86, 0, 0, 5},
      {5, 1, kWorkstation, kX86, 0, 0, 6},
      {5, 1, kServer, kAmd64, 0, 0, 6},
      {5, 2, kWorkstation, kAmd64, 0x8000, 1, 7},  // x64 workstation wins over suite and metric
      {5, 2, kWorkstation, kX86, 0, 0, 8},
      {5, 2, kServer, kAmd64, 0, 0, 8},
      {5, 2, kServer, kX86, 0x8000, 0, 9},
      {5, 2, kServer, kX86, 0x8000, 1, 9},  // Home Server replaces R2
      {5, 2, kServer, kX86, 0x8010, 0, 8},  // the suite mask must be exactly 0x8000
      {5, 2, kServer, kX86, 0, 1, 10},
      {5, 3, kWorkstation, kX86, 0, 0, 0},
      {6, 0, kWorkstation, kAmd64, 0, 0, 11},
      {6, 0, kServer, kAmd64, 0, 0, 12},
      {6, 1, kServer, kAmd64, 0, 0, 13},
      {6, 1, kWorkstation, kAmd64, 0, 0, 14},
      {6, 2, kWorkstation, kAmd64, 0, 0, 15},
      {6, 2, kServer, kAmd64, 0, 0, 16},
      {6, 3, kWorkstation, kAmd64, 0, 0, 17},
      {6, 3, kServer, kAmd64, 0, 0, 0},
      {6, 4, kWorkstation, kAmd64, 0, 0, 0},
      {10, 0, kWorkstation, kAmd64, 0, 0, 0},
      {3, 51, kWorkstation, kX86, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Machine().os =
        OsVersionFacts{true, c.major, c.minor, c.productType, c.suiteMask, c.architecture, c.serverR2};
    // The product type is a uint8_t, which a stream would print as a character, hence the int.
    EXPECT_EQ(DetectWindowsVersion(), c.code) << c.major << "." << c.minor << " type " << int{c.productType};
  }
}

}  // namespace
