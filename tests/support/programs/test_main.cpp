// The main of every test program: GoogleTest's own, with one rule added. No test waits for a person:
// each test starts headless, so that a message box it causes goes to its capture or answers its default
// instead of opening a real box wherever DISPLAY is set (where the X server has fonts, SDL's box then
// waits for a click that never comes). A test of the display's own paths turns headless off itself.
#include <gtest/gtest.h>

#include "platform/machine_facts.h"

namespace {

class THeadlessEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override { Machine().headless = true; }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new THeadlessEachTest);
  return RUN_ALL_TESTS();
}
