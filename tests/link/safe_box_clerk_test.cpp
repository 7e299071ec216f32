// The scripted server's safe-box clerk: the withdrawal list as the box stands, a right code taking the
// pieces out of the box (never more than it holds), a wrong code leaving it whole.
#include "support/safe_box_clerk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/byte_builder.h"

namespace {

using ClerkAnswers = std::vector<std::pair<uint8_t, std::string>>;

std::string BoxEntry(uint16_t item, uint8_t grade, uint16_t count) {
  return Le16(item) + Le16(0) + Le8(grade) + Le16(count);
}

std::string Withdrawal(const std::string& code, uint16_t item, uint8_t grade, uint8_t pieces) {
  return std::string{'\x99', '\x26', static_cast<char>(code.size())} + code + Le16(item) + Le16(0) +
         Le8(grade) + Le8(pieces);
}

ClerkAnswers ListOf(const std::string& records) {
  return {{185, "\x24" + records}};
}

TEST(SafeBoxClerkTest, TheListShowsWhatEachWithdrawalLeft) {
  SafeBoxClerk clerk("8888", 1000, 10);
  clerk.SetContents(BoxEntry(500, 1, 12) + BoxEntry(600, 3, 1) + "\x01\x02");
  EXPECT_EQ(clerk.AnswerList(), ListOf(BoxEntry(500, 1, 12) + BoxEntry(600, 3, 1)));
  // A wrong code: the refusal, and the box keeps its pieces.
  const ClerkAnswers refused = clerk.AnswerWithdrawal(Withdrawal("1111", 500, 1, 1));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].first, 26);
  EXPECT_EQ(clerk.AnswerList(), ListOf(BoxEntry(500, 1, 12) + BoxEntry(600, 3, 1)));
  // The right code: one antidote comes out and the list reads 11.
  EXPECT_EQ(clerk.AnswerWithdrawal(Withdrawal("8888", 500, 1, 1)),
            (ClerkAnswers{{185, "\x26" + BoxEntry(500, 1, 1)}}));
  EXPECT_EQ(clerk.AnswerList(), ListOf(BoxEntry(500, 1, 11) + BoxEntry(600, 3, 1)));
  // More than the entry holds brings what there is; an emptied or unknown entry brings none.
  EXPECT_EQ(clerk.AnswerWithdrawal(Withdrawal("8888", 600, 3, 5)),
            (ClerkAnswers{{185, "\x26" + BoxEntry(600, 3, 1)}}));
  EXPECT_EQ(clerk.AnswerWithdrawal(Withdrawal("8888", 600, 3, 1)),
            (ClerkAnswers{{185, "\x26" + BoxEntry(600, 3, 0)}}));
  EXPECT_EQ(clerk.AnswerWithdrawal(Withdrawal("8888", 700, 1, 1)),
            (ClerkAnswers{{185, "\x26" + BoxEntry(700, 1, 0)}}));
  EXPECT_EQ(clerk.AnswerList(), ListOf(BoxEntry(500, 1, 11) + BoxEntry(600, 3, 0)));
}

}  // namespace
