// House and home-trade service messages, family 158 sub-codes 1 to 39: every builder byte by byte, the
// tax classes of the house kinds, the Big5 form of typed house texts and the porter's notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "link/msg_sender.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

// Pins the interface language for every housing test, so that the expected bytes of typed texts do
// not depend on what an earlier test left in the global.
class HousingMessagesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The old value has to be read before the next line overwrites it; TearDown has no other
    // source for it.
    savedChineseType_ = ChineseType;
    ChineseType = 1;  // traditional interface: typed texts go out as held
  }
  void TearDown() override {
    ChineseType = savedChineseType_;
    CatalogueTest::TearDown();
  }

  // Collects the ticker texts and, for each one, how many messages were queued when it was posted.
  // The porter test needs both.
  TickerNotices notices_;
  int32_t savedChineseType_ = 0;
};

// Fields are packed without gaps or separators, so the width of each one fixes the place of the
// next. Row 30 sends 1 as a word and 3 as a byte, 01 00 03, and 6000000 is 0x005B8D80, sent as 80
// 8D 5B 00. An empty text adds nothing at all: row 9 then ends after its number. Sub-code 38 has
// no row here because it also posts a notice and is tested on its own.
TEST_F(HousingMessagesTest, EveryBuilderLaysItsFieldsOutInWireOrder) {
  using Good = Tqo_MsgSender::TChosenGood;
  ExpectRows({
      {"1 buy a plot", [](auto& s) { s.SendServiceCmd1(0x1234, 2); }, "9E 01 34 12 02"},
      {"2", [](auto& s) { s.SendServiceCmd2(0x1234, 2, 9); }, "9E 02 34 12 02 09"},
      {"3", [](auto& s) { s.SendServiceCmd3(); }, "9E 03"},
      {"4", [](auto& s) { s.SendServiceCmd4("abc"); }, "9E 04 61 62 63"},
      {"5", [](auto& s) { s.SendServiceCmd5("de"); }, "9E 05 64 65"},
      {"6", [](auto& s) { s.SendServiceCmd6(); }, "9E 06"},
      {"7", [](auto& s) { s.SendServiceCmd7(); }, "9E 07"},
      {"8/1", [](auto& s) { s.SendServiceCmd8_1(); }, "9E 08 01"},
      {"8/2", [](auto& s) { s.SendServiceCmd8_2(); }, "9E 08 02"},
      {"9 naming setting", [](auto& s) { s.SendServiceCmd9(3, "ab"); }, "9E 09 03 61 62"},
      {"9 from the pick-up window", [](auto& s) { s.SendServiceCmd9(0, ""); }, "9E 09 00"},
      {"10", [](auto& s) { s.SendServiceCmd10(2); }, "9E 0A 02"},
      {"11 full 32-bit amounts", [](auto& s) { s.SendServiceCmd11(0x01020304, 0x80000000); },
       "9E 0B 04 03 02 01 00 00 00 80"},
      {"12 rent answer", [](auto& s) { s.SendServiceCmd12(23105, 0x01020304, 1000, 2); },
       "9E 0C 41 5A 04 03 02 01 E8 03 00 00 02"},
      {"13", [](auto& s) { s.SendServiceCmd13(); }, "9E 0D"},
      // 40840 = 0x9F88; house kind 4 pays class 2.
      {"15 house tax", [](auto& s) { s.SendServiceCmd15(0x0102, 4); }, "9E 0F 88 9F 02 01 02"},
      {"16", [](auto& s) { s.SendServiceCmd16(); }, "9E 10"},
      {"17", [](auto& s) { s.SendServiceCmd17(3, 0x1234, 5, 6000000); }, "9E 11 03 34 12 05 00 80 8D 5B 00"},
      {"18", [](auto& s) { s.SendServiceCmd18(4); }, "9E 12 04"},
      {"19", [](auto& s) { s.SendServiceCmd19(4); }, "9E 13 04"},
      {"20", [](auto& s) { s.SendServiceCmd20(); }, "9E 14"},
      {"21 stall thing", [](auto& s) { s.SendServiceCmd21(5, 0x1234, 0x0506, 7, 6000000); },
       "9E 15 05 34 12 06 05 07 80 8D 5B 00"},
      {"22", [](auto& s) { s.SendServiceCmd22(1); }, "9E 16 01"},
      {"23 two goods",
       [](auto& s) {
         // Every good takes six bytes: its leading number, two bytes each for the item and the
         // second value, and one for the last. No count precedes them, so the number of goods
         // shows only in the message's length.
         s.SendServiceCmd23({Good{1, {0x1234, 2, 3}}, Good{2, {0x0506, 0, 9}}});
       },
       "9E 17 01 34 12 02 00 03 02 06 05 00 00 09"},
      {"24", [](auto& s) { s.SendHomeCmd24(); }, "9E 18"},
      {"25", [](auto& s) { s.SendServiceCmd25(0x1234, 1); }, "9E 19 34 12 01"},
      {"26", [](auto& s) { s.SendServiceCmd26(0x1234, 1, 0x00ABCDEF, 500); },
       "9E 1A 34 12 01 EF CD AB 00 F4 01 00 00"},
      {"27", [](auto& s) { s.SendServiceCmd27(0x1234, 9, 100, 200, 1); },
       "9E 1B 34 12 09 64 00 00 00 C8 00 00 00 01"},
      {"28", [](auto& s) { s.SendServiceCmd28(); }, "9E 1C"},
      {"29", [](auto& s) { s.SendServiceCmd29(); }, "9E 1D"},
      {"30", [](auto& s) { s.SendServiceCmd30(1, 3); }, "9E 1E 01 00 03"},
      {"31", [](auto& s) { s.SendServiceCmd31(0xFFFFFFFF); }, "9E 1F FF FF FF FF"},
      {"32", [](auto& s) { s.SendServiceCmd32(7); }, "9E 20 07 00 00 00"},
      {"33", [](auto& s) { s.SendServiceCmd33(); }, "9E 21"},
      {"34", [](auto& s) { s.SendServiceCmd34(); }, "9E 22"},
      {"35", [](auto& s) { s.SendServiceCmd35(); }, "9E 23"},
      {"36", [](auto& s) { s.SendServiceCmd36(); }, "9E 24"},
      {"37", [](auto& s) { s.SendServiceCmd37(); }, "9E 25"},
      {"39", [](auto& s) { s.SendServantCmd(4); }, "9E 27 04"},
  });
}

// The class is the last byte of the house tax message, which is why row 15 above ends in 02 for
// kind 4.
TEST_F(HousingMessagesTest, TaxClassFollowsTheHouseKind) {
  // Kinds 0..21: class 1 for kind 0 and above 20, 2 for 3..6 and 9..11, 3 for 1, 2, 7, 8,
  // 4 for 14..16, 19, 20, 5 for 12, 13, 17, 18.
  const uint8_t expected[] = {1, 3, 3, 2, 2, 2, 2, 3, 3, 2, 2, 2, 5, 5, 4, 4, 4, 5, 5, 4, 4, 1};
  // The kind is the index into the table, so an entry inserted in the middle would shift the
  // expectation of every kind after it.
  for (uint8_t kind = 0; kind < sizeof(expected); ++kind)
    EXPECT_EQ(Tqo_MsgSender::HouseTaxClass(kind), expected[kind]) << int(kind);
  // The largest value a byte can hold falls into the same class as 21, the first kind above the
  // listed ones.
  EXPECT_EQ(Tqo_MsgSender::HouseTaxClass(255), 1);
}

// Covers the three builders that take a typed text. Only the text is converted; the number that 9
// puts in front of it stays 02 in both languages.
TEST_F(HousingMessagesTest, TypedHouseTextsGoOutInBig5UnderTheSimplifiedInterface) {
  // Overrides the traditional setting from SetUp. No restore is needed here, since TearDown puts
  // back the value from before the test.
  ChineseType = 0;
  // 门 is C3 C5 in GB, 門 AA F9 in Big5; single bytes pass unchanged.
  const std::string text = GB("门") + "a";
  sender_.SendServiceCmd4(text);
  sender_.SendServiceCmd5(text);
  sender_.SendServiceCmd9(2, text);
  // All three messages are read at once, which also empties the queue, so the check after the
  // language switch sees only the fourth.
  EXPECT_EQ(SentHex(), "9E 04 AA F9 61 | 9E 05 AA F9 61 | 9E 09 02 AA F9 61");
  ChineseType = 1;
  sender_.SendServiceCmd9(2, text);
  EXPECT_EQ(SentHex(), "9E 09 02 C3 C5 61");
}

// The notice tells the player that the porter service has been cancelled, and its text is compared
// in GB, the encoding it is posted in.
TEST_F(HousingMessagesTest, CancellingThePorterAlwaysPostsTheNoticeAfterQueuing) {
  sender_.SendCancelPorter();
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("脚夫功能已取消")});
  // One message was already waiting when the notice was posted, which proves the order: queue
  // first, then tell the player. Posting first would record 0.
  EXPECT_EQ(notices_.queuedAtPost, std::vector<size_t>{1});
  // Read after the notice checks; this also empties the queue, so the second call below is judged
  // on its own message.
  EXPECT_EQ(SentHex(), "9E 26");
  // Without a heads-up display the message still goes out.
  HudServices = nullptr;
  // The builder has to cope with a null HudServices by leaving out the notice, while the bytes
  // sent stay the same.
  sender_.SendCancelPorter();
  EXPECT_EQ(SentHex(), "9E 26");
}

}  // namespace
