// Family 160: the skill, repair and gold-stove builders, the tools' product bases, the guarded skill
// use and the stall builder's sub-code range.
#include <gtest/gtest.h>

#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

using Sender = Tqo_MsgSender;

using SkillMessagesTest = CatalogueTest;

TEST_F(SkillMessagesTest, BuildersLayOutTheirRows) {
  ExpectRows({
      // A thing put on the stall from the bags: item 0x1234, second value 1, grade 2, count 1.
      {"160/20", [](Sender& s) { s.SendStallCmd(20, HexBytes("34 12 01 00 02 01 00")); },
       "A0 14 34 12 01 00 02 01 00"},
      {"160/50 is the last stall code", [](Sender& s) { s.SendStallCmd(50, HexBytes("10 27 00 00")); },
       "A0 32 10 27 00 00"},
      {"160/1 first column", [](Sender& s) { s.SendHighSkillCmd1(45201, 1, 2, 5); },
       "A0 01 91 B0 01 00 02 7D E6"},
      {"160/1 middle column", [](Sender& s) { s.SendHighSkillCmd1(45263, 0, 0, 2); },
       "A0 01 CF B0 00 00 00 E8 E7"},
      {"160/1 last row", [](Sender& s) { s.SendHighSkillCmd1(45330, 0, 0, 0); },
       "A0 01 12 B1 00 00 00 12 E9"},
      {"160/1 not a tool", [](Sender& s) { s.SendHighSkillCmd1(45204, 1, 2, 5); }, "A0 01"},
      {"160/2", [](Sender& s) { s.SendRadarCmd(0x0203, 1); }, "A0 02 03 02 01"},
      {"160/3 person then area", [](Sender& s) { s.SendSkillAuthorise(0x0A0B0C0D, 0x0102); },
       "A0 03 0D 0C 0B 0A 02 01"},
      {"160/6", [](Sender& s) { s.SendHighSkillCmd6(2, 9); }, "A0 06 02 09"},
      {"160/7 low 2 bytes of the id", [](Sender& s) { s.SendHighSkillCmd7(0x12345678); }, "A0 07 78 56"},
      {"160/8", [](Sender& s) { s.SendHighSkillCmd8(1, 2, 3, 0x0405); }, "A0 08 01 00 02 00 03 05 04"},
      {"160/11", [](Sender& s) { s.SendHighSkillCmd11(0x01020304, 5, 6, 7); },
       "A0 0B 04 03 02 01 05 00 06 00 07"},
      {"160/12", [](Sender& s) { s.SendRepairCmd12(1, 2, 3, 4); }, "A0 0C 01 00 02 00 03 04 00"},
      {"160/13", [](Sender& s) { s.SendRepairCmd13(1, 2, 3); }, "A0 0D 01 00 02 00 03"},
      {"160/14", [](Sender& s) { s.SendRepairCmd14(4, 5, 6); }, "A0 0E 04 00 05 00 06"},
      {"160/15", [](Sender& s) { s.SendRepairCmd15(2, 1, 2, 3); }, "A0 0F 02 01 00 02 00 03"},
      {"160/16", [](Sender& s) { s.SendRepairPay(100000); }, "A0 10 A0 86 01 00"},
      {"160/17", [](Sender& s) { s.SendRepairStart(2); }, "A0 11 02"},
      {"160/28 stays unsent", [](Sender& s) { s.SendHighSkillCmd28(); }, ""},
      {"160/29", [](Sender& s) { s.SendGoldStoveCmd(0x0203); }, "A0 1D 03 02"},
      {"160/30", [](Sender& s) { s.SendGoldStoveCmd30(); }, "A0 1E"},
      {"160/31", [](Sender& s) { s.SendHighSkillCmd31(); }, "A0 1F"},
  });
}

TEST_F(SkillMessagesTest, StallCodesOutsideOneToFiftyAreRefusedByTheLink) {
  EXPECT_THROW(sender_.SendStallCmd(51, "x"), ERangeError);
  EXPECT_THROW(sender_.SendStallCmd(0, "x"), ERangeError);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(SkillMessagesTest, SkillUseIsGuardedWithTheValuesInReverseOrder) {
  RestartSequence(104);  // from 100 in steps of 4, 3
  // Sub-code 0 becomes 4; sequence 104. Choice 196 + 1 + 2 + 119 + 104 = 422: calculator 2. The second
  // and third values (514, 771) do not count.
  sender_.SendHighSkillUse(1, 2, 0, 9, 119, 0x0202, 0x0303);
  EXPECT_EQ(SentHex(), "A0 04 68 00 00 00 01 02 03 03 02 02 77 00 09 1D");
  // Sub-code 32 has its own constant 2; sequence 107: 2 + 3 + 4 + 96 + 107 = 212, calculator 8.
  sender_.SendHighSkillUse(3, 4, 32, 0, 96, 0, 0);
  EXPECT_EQ(SentHex(), "A0 20 6B 00 00 00 03 04 00 00 00 00 60 00 00 2B");
}

}  // namespace
