// Families 161, 163 and 164: the caller's fields behind the sub-code, and the sub-code ranges of the
// sect and utility builders.
#include <gtest/gtest.h>

#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

using Sender = Tqo_MsgSender;

using SectMessagesTest = CatalogueTest;

TEST_F(SectMessagesTest, FieldsFollowTheSubCode) {
  ExpectRows({
      {"161/1 sect name", [](Sender& s) { s.SendSectCmd(1, "name"); }, "A1 01 6E 61 6D 65"},
      {"161/40 last sect code", [](Sender& s) { s.SendSectCmd(40, ""); }, "A1 28"},
      // Gun loading: bullet item 500, slot 2.
      {"163/7", [](Sender& s) { s.SendUtilityCmd(7, HexBytes("F4 01 02")); }, "A3 07 F4 01 02"},
      {"163/20 last utility code", [](Sender& s) { s.SendUtilityCmd(20, ""); }, "A3 14"},
      {"164/200", [](Sender& s) { s.SendChildCmd(200, "x"); }, "A4 C8 78"},
      {"164/0", [](Sender& s) { s.SendChildCmd(0, ""); }, "A4 00"},
  });
}

TEST_F(SectMessagesTest, SubCodesOutsideTheirRangeAreRefusedByTheLink) {
  EXPECT_THROW(sender_.SendSectCmd(41, "x"), ERangeError);
  EXPECT_THROW(sender_.SendSectCmd(0, "x"), ERangeError);
  EXPECT_THROW(sender_.SendUtilityCmd(21, "x"), ERangeError);
  EXPECT_THROW(sender_.SendUtilityCmd(0, "x"), ERangeError);
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
