// Message 183's routing: the sub-codes of the other share (pet training, outings, the devil game) reach
// their routines with the rest, which log them once per sub-code; codes the family does not list and
// an empty body change nothing and leave the next message alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "handlers/companion_fixture.h"
#include "support/error_log_capture.h"

namespace {

std::vector<std::string> CompanionLogLines(const std::string& log) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < log.size();) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(start, end - start);
    const size_t at = line.find("message 183");
    if (at != std::string::npos) lines.push_back(line.substr(at, line.find_last_not_of("\r") + 1 - at));
    start = end + 1;
  }
  return lines;
}

class CompanionFamilyTest : public CompanionTest {};

TEST_F(CompanionFamilyTest, TheOtherSharesCodesReachTheirRoutinesWithTheRest) {
  ErrorLogCapture log;
  for (uint8_t code : {33, 34, 40, 44, 50, 51}) EXPECT_TRUE(Send183(TFamilyBody(code).Byte(0xAB).Byte(0xCD)));
  EXPECT_TRUE(Send183(TFamilyBody(40).Byte(1)));
  EXPECT_EQ(CompanionLogLines(log.Text()), (std::vector<std::string>{
                                               "message 183 sub-code 33 (2 bytes) has no handler: AB CD",
                                               "message 183 sub-code 34 (2 bytes) has no handler: AB CD",
                                               "message 183 sub-code 40 (2 bytes) has no handler: AB CD",
                                               "message 183 sub-code 44 (2 bytes) has no handler: AB CD",
                                               "message 183 sub-code 50 (2 bytes) has no handler: AB CD",
                                               "message 183 sub-code 51 (2 bytes) has no handler: AB CD",
                                           }));
}

TEST_F(CompanionFamilyTest, UnlistedCodesAndAnEmptyBodyChangeNothing) {
  for (uint8_t code : {0, 45, 49, 56, 200}) EXPECT_TRUE(Send183(TFamilyBody(code).Long(1).Long(2)));
  EXPECT_FALSE(Send183(std::string()));
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(Send183(TFamilyBody(4).Byte(2)));
  EXPECT_EQ(qo_Role->CurrentMercenary, 2);
}

}  // namespace
