// NPC service, hall and sea-zone messages: family 158 from sub-code 40 and the families 165 and 166,
// every builder byte by byte, the authorisation kinds and the hall entry refused by the hall flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "link/msg_sender.h"
#include "link/sea_hall_hooks.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

// The answer that TestHallFlag gives. It stands outside the fixture because the hook is a plain
// function with no object to read from, so its value outlasts a test and SetUp has to lower it
// again.
bool hallFlag = false;

bool TestHallFlag() {
  return hallFlag;
}

// Connects the sender's hall check to a flag that the tests can raise. The flag starts lowered, so
// a test that does not touch it sees the hall entry go out like any other message.
class NpcServicesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    hallFlag = false;
    CommandHallFlagHook = TestHallFlag;
  }
  void TearDown() override {
    // Unhooked before the base class tears down, so that no later test asks this file's flag.
    CommandHallFlagHook = nullptr;
    CatalogueTest::TearDown();
  }

  // Collects the ticker texts, which lets the tests tell a refusal with a note from a builder that
  // merely queues nothing.
  TickerNotices notices_;
};

// The first byte is the family (9E is 158, A5 is 165, A6 is 166) and the second the sub-code, so
// row 40 reads 9E 28. Numbers follow low byte first: 0x1234 goes out as 34 12.
TEST_F(NpcServicesTest, EveryBuilderLaysItsFieldsOutInWireOrder) {
  // The values also pin each field's width, which the calls do not show: the 2 of row 41 fills two
  // bytes, the 2 of row 74 only one, and the 0x10 of row 68 four. Changing a parameter's type in
  // the sender can therefore break a row although the call still compiles. Rows 70 and 71 share a
  // builder, but only 71 adds its value to the message.
  ExpectRows({
      {"158 general, 86", [](auto& s) { s.SendServiceCmd(86, ""); }, "9E 56"},
      {"158 general, 87", [](auto& s) { s.SendServiceCmd(87, HexBytes("04 03 02 01 20 03 58 02 05")); },
       "9E 57 04 03 02 01 20 03 58 02 05"},
      {"165/1", [](auto& s) { s.SendSeaBuildCmd(1, ""); }, "A5 01"},
      // One sea-zone element (b, w, w, d), then the zone text.
      {"166/1", [](auto& s) { s.SendHallCmd(1, HexBytes("01 00 07 10 00 20 00 01 02 03 04 7A")); },
       "A6 01 01 00 07 10 00 20 00 01 02 03 04 7A"},
      {"166/9", [](auto& s) { s.SendHallCmd(9, HexBytes("02")); }, "A6 09 02"},
      {"40", [](auto& s) { s.SendLogisticsCmd40(); }, "9E 28"},
      {"41", [](auto& s) { s.SendServiceCmd41(0x1234, 2, 10); }, "9E 29 34 12 02 00 0A 00"},
      {"42", [](auto& s) { s.SendLogisticsCmd42(); }, "9E 2A"},
      {"43/1", [](auto& s) { s.SendServiceAuthorise(1, "ab"); }, "9E 2B 01 61 62"},
      {"43/2", [](auto& s) { s.SendServiceAuthorise(2, "ab"); }, "9E 2B 02 61 62"},
      {"44", [](auto& s) { s.SendLogisticsCmd44(); }, "9E 2C"},
      {"45", [](auto& s) { s.SendServiceCmd45("name"); }, "9E 2D 6E 61 6D 65"},
      {"46", [](auto& s) { s.SendServiceCmd46(0x11223344, 0x1234, 2, 10); },
       "9E 2E 44 33 22 11 34 12 02 00 0A 00"},
      {"47", [](auto& s) { s.SendLogisticsCmd47(); }, "9E 2F"},
      {"48", [](auto& s) { s.SendServiceCmd48(5); }, "9E 30 05"},
      {"49", [](auto& s) { s.SendServiceCmd49(7, 1); }, "9E 31 07 01"},
      {"50", [](auto& s) { s.SendOwlCmd50(); }, "9E 32"},
      {"51", [](auto& s) { s.SendOwlCmd51(1); }, "9E 33 01"},
      {"52", [](auto& s) { s.SendServiceCmd52(); }, "9E 34"},
      {"53", [](auto& s) { s.SendServiceCmd53(); }, "9E 35"},
      {"54", [](auto& s) { s.SendServiceCmd54(3); }, "9E 36 03"},
      {"55", [](auto& s) { s.SendServiceCmd55(1); }, "9E 37 01"},
      {"56", [](auto& s) { s.SendServiceCmd56(); }, "9E 38"},
      {"57", [](auto& s) { s.SendServiceCmd57(); }, "9E 39"},
      {"58", [](auto& s) { s.SendServiceCmd58(0x01020304); }, "9E 3A 04 03 02 01"},
      {"59", [](auto& s) { s.SendServiceCmd59(2); }, "9E 3B 02"},
      {"60", [](auto& s) { s.SendServiceCmd60(1); }, "9E 3C 01"},
      {"61", [](auto& s) { s.SendServiceCmd61(); }, "9E 3D"},
      {"62", [](auto& s) { s.SendWishMessage(2, "hi"); }, "9E 3E 02 68 69"},
      {"63", [](auto& s) { s.SendWishLight(9); }, "9E 3F 09"},
      {"64", [](auto& s) { s.SendServiceCmd64(); }, "9E 40"},
      {"65", [](auto& s) { s.SendJewelBoxPut(0x1234, 3); }, "9E 41 34 12 03"},
      {"66", [](auto& s) { s.SendJewelBoxTake(0x1234, 3); }, "9E 42 34 12 03"},
      {"67", [](auto& s) { s.SendServiceCmd67(0x01020304, 0x0506); }, "9E 43 04 03 02 01 06 05"},
      {"68", [](auto& s) { s.SendServiceCmd68(0x10, 0x20); }, "9E 44 10 00 00 00 20 00"},
      {"69", [](auto& s) { s.SendServiceCmd69(800, 600); }, "9E 45 20 03 58 02"},
      {"70", [](auto& s) { s.SendServiceCmd70_71(70); }, "9E 46"},
      {"71", [](auto& s) { s.SendServiceCmd70_71(71, 1); }, "9E 47 01"},
      {"72", [](auto& s) { s.SendServiceCmd72(); }, "9E 48"},
      {"73", [](auto& s) { s.SendServiceCmd73("ab"); }, "9E 49 61 62"},
      {"74", [](auto& s) { s.SendServiceCmd74(4, 2); }, "9E 4A 04 02"},
      {"75", [](auto& s) { s.SendServiceCmd75(1, 0x0203); }, "9E 4B 01 03 02"},
      {"77", [](auto& s) { s.SendStoneMakerOpen(); }, "9E 4D"},
      {"78", [](auto& s) { s.SendStoneMake(1, 2, 3); }, "9E 4E 01 00 02 00 03 00"},
      {"79", [](auto& s) { s.SendServiceCmd79(0x0102); }, "9E 4F 02 01"},
      // 58515 = 0xE493.
      {"80 item used", [](auto& s) { s.SendServiceCmd80(3, 1, 58515, 4, 2); }, "9E 50 03 01 93 E4 04 00 02"},
      {"80 time over, slot cleared", [](auto& s) { s.SendServiceCmd80(12, 2, 0, 0, 0); },
       "9E 50 0C 02 00 00 00 00 00"},
      {"81", [](auto& s) { s.SendServiceCmd81(0x1234, 0x000C, 1); }, "9E 51 34 12 0C 00 01"},
      {"82", [](auto& s) { s.SendServiceCmd82(0x1234, 5, 6); }, "9E 52 34 12 05 00 06"},
      {"83", [](auto& s) { s.SendServiceCmd83(0x0A0B, 0x1234, 5, 6); }, "9E 53 0B 0A 34 12 05 00 06"},
      {"84", [](auto& s) { s.SendServiceCmd84(0x0A0B, 0x1234, 5, 6); }, "9E 54 0B 0A 34 12 05 00 06"},
      {"85", [](auto& s) { s.SendServiceCmd85(7); }, "9E 55 07"},
      // Tool 63293 = 0xF73D: its low byte.
      {"88", [](auto& s) { s.SendServiceCmd88(63293); }, "9E 58 3D"},
      {"89", [](auto& s) { s.SendServiceCmd89(0x0102); }, "9E 59 02 01"},
  });
  // Row 70 asks to enter the hall with the flag lowered, so neither it nor any other row may show
  // a note.
  EXPECT_TRUE(notices_.texts.empty());
}

TEST_F(NpcServicesTest, UnlistedKindsGiveTheEmptyMessageThatTheLinkRefuses) {
  // Kinds 1 and 2 are the ones with a message; 0 and 3 lie just outside them, and 255 is the
  // largest a byte can hold.
  for (uint8_t kind : {0, 3, 255})
    EXPECT_THROW(sender_.SendServiceAuthorise(kind, "ab"), ERangeError) << int(kind);
  // 69 and 72 are valid sub-codes with builders of their own, yet this builder must refuse them,
  // because it lays out 70 and 71 alone. The cast to int makes a failure print a number instead of
  // a character.
  for (uint8_t subCode : {0, 69, 72})
    EXPECT_THROW(sender_.SendServiceCmd70_71(subCode, 1), ERangeError) << int(subCode);
  // No refused call may leave a partial message behind.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServicesTest, HallFlagRefusesEnteringTheHallWithItsNote) {
  hallFlag = true;
  // A refusal by the flag is quiet towards the caller: no exception, only the note, unlike the
  // unlisted sub-codes above.
  sender_.SendServiceCmd70_71(70);
  EXPECT_TRUE(Sent().empty());
  // Comparing the whole list also proves that the note is shown once.
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("不是总坛组织人员或开战时间无法进入")});
  // Joining the attackers does not read the flag.
  sender_.SendServiceCmd70_71(71, 2);
  // Only the attackers' message is there, with its value 2, although the flag is still raised.
  EXPECT_EQ(SentHex(), "9E 47 02");
}

}  // namespace
