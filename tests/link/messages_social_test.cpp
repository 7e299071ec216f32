// Social, organisation-relation, wedding, jail, mail and command-window messages byte for byte, and the
// guarded event, family-87, firework and face messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random_numbers.h"
#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

using SocialMessagesTest = CatalogueTest;

TEST_F(SocialMessagesTest, Rows) {
  const CatalogueRow rows[] = {
      {"119", [](Tqo_MsgSender& s) { s.SendCommand119(); }, "77"},
      {"84", [](Tqo_MsgSender& s) { s.SendCommand84(); }, "54"},
      {"85", [](Tqo_MsgSender& s) { s.SendMailText85("Hi  "); }, "55 48 69 20 20"},
      {"136/3", [](Tqo_MsgSender& s) { s.SendOrgRelationCmd(3, "Ab"); }, "88 03 41 62"},
      {"137", [](Tqo_MsgSender& s) { s.SendOrgRelationAnswer(4, 2, "Ab"); }, "89 04 02 41 62"},
      {"140", [](Tqo_MsgSender& s) { s.SendCommand140(); }, "8C"},
      {"138 caller's fields", [](Tqo_MsgSender& s) { s.SendWeddingCmd(HexBytes("02 60 00 00 00")); },
       "8A 02 60 00 00 00"},
      {"138/6", [](Tqo_MsgSender& s) { s.SendMarriageProposal(0x01020304); }, "8A 06 04 03 02 01"},
      {"138/10",
       [](Tqo_MsgSender& s) {
         s.SendWeddingItemUse({40386, 2, 1});
       },
       "8A 0A C2 9D 02 00 01"},
      {"138/11", [](Tqo_MsgSender& s) { s.SendWeddingCmd11(5); }, "8A 0B 05 00 00 00"},
      {"138/12", [](Tqo_MsgSender& s) { s.SendWeddingCmd12(6, 2); }, "8A 0C 06 00 00 00 02"},
      {"138/14", [](Tqo_MsgSender& s) { s.SendWeddingCmd14(7); }, "8A 0E 07 00 00 00"},
      {"138/18", [](Tqo_MsgSender& s) { s.SendWeddingSubCmd(18, ""); }, "8A 12"},
      {"143", [](Tqo_MsgSender& s) { s.SendNpcCmd143(40000); }, "8F 40 9C 00 00"},
      {"154", [](Tqo_MsgSender& s) { s.SendNpcCmd154(1); }, "9A 01 00 00 00"},
      {"4/255",
       [](Tqo_MsgSender& s) {
         s.SendFriendsChat({9, 0x0A0B0C0D}, HexBytes("01 00 10 27 00 00 01 48 69"));
       },
       "04 FF 02 09 00 00 00 0D 0C 0B 0A 01 00 10 27 00 00 01 48 69"},
      {"122", [](Tqo_MsgSender& s) { s.SendMapRequest(); }, "7A"},
      {"127", [](Tqo_MsgSender& s) { s.SendCommand127(1); }, "7F 01"},
      {"127 list choice 1", [](Tqo_MsgSender& s) { s.SendCommand127Text(1); }, "7F 02"},
      {"127 list choice 2", [](Tqo_MsgSender& s) { s.SendCommand127Text(2); }, "7F 02 03"},
      {"128", [](Tqo_MsgSender& s) { s.SendFlowers(40500, 77); }, "80 34 9E 00 00 C8 4D 00 00 00"},
      {"130", [](Tqo_MsgSender& s) { s.SendHunterCmd130({513}); }, "82 01 02"},
      {"131",
       [](Tqo_MsgSender& s) {
         s.SendHunterCmd131({1, 2});
       },
       "83 01 00 02 00"},
      {"139/1", [](Tqo_MsgSender& s) { s.SendJailChoice(3); }, "8B 01 03 00"},
      {"139/2", [](Tqo_MsgSender& s) { s.SendJailRescue(3, 0x11223344); }, "8B 02 03 00 44 33 22 11"},
      {"139/3", [](Tqo_MsgSender& s) { s.SendCatchEnemy(8); }, "8B 03 08 00 00 00"},
      {"79/2", [](Tqo_MsgSender& s) { s.SendOrgMergeText("pw"); }, "4F 02 70 77"},
      {"79/4", [](Tqo_MsgSender& s) { s.SendOrgMergeCmd(4, 9, "Ab"); }, "4F 04 41 62"},
      {"79/5", [](Tqo_MsgSender& s) { s.SendOrgMergeCmd(5, 9, "pw"); }, "4F 05 09 00 00 00 70 77"},
      {"79/6 drops the text", [](Tqo_MsgSender& s) { s.SendOrgMergeCmd(6, 9, "pw"); }, "4F 06 09 00 00 00"},
      {"79/7", [](Tqo_MsgSender& s) { s.SendOrgMemberListRequest(); }, "4F 07"},
      {"199/3", [](Tqo_MsgSender& s) { s.SendServiceMail("Hi"); }, "C7 03 48 69"},
      {"199/4", [](Tqo_MsgSender& s) { s.SendServiceChatLine("Hi"); }, "C7 04 48 69"},
      {"49/170", [](Tqo_MsgSender& s) { s.SendMailReadCmd(3); }, "31 AA 03"},
      {"49/170/2", [](Tqo_MsgSender& s) { s.SendMailFeeChoice(1); }, "31 AA 02 01"},
  };
  ExpectRows(rows);
}

TEST_F(SocialMessagesTest, ChoicesThatSendNothingOrAreRefused) {
  sender_.SendFriendsChat({}, "Hi");  // no marked friend on line
  sender_.SendCommand127Text(0);
  sender_.SendCommand127Text(3);
  sender_.SendOrgRelationAnswer(0, 1, "Ab");
  sender_.SendOrgRelationAnswer(5, 1, "Ab");
  EXPECT_TRUE(Sent().empty());
  EXPECT_THROW(sender_.SendOrgMergeCmd(3, 9, "pw"), ERangeError);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SocialMessagesTest, FriendsChatAddressesAtMostTheFriendsACountByteCanTell) {
  std::vector<uint32_t> friends(256, 1);
  friends.back() = 2;  // the 256th friend is left out
  sender_.SendFriendsChat(friends, "Hi");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 3u + 255u * 4u + 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][2]), 255);
  EXPECT_EQ(sent[0].find(std::string("\x02\0\0\0", 4)), std::string::npos);
}

// Sequence number 1001 (E9 03 00 00); each row names the calculator that its choice gives.
TEST_F(SocialMessagesTest, GuardedRows) {
  const CatalogueRow rows[] = {
      {"87/3 (10)", [](Tqo_MsgSender& s) { s.SendCheckedCmd87_3(); }, "57 03 E9 03 00 00 B5"},
      {"87/4 (10)", [](Tqo_MsgSender& s) { s.SendCheckedCmd87_4(); }, "57 04 E9 03 00 00 B5"},
      {"87/5 (9)", [](Tqo_MsgSender& s) { s.SendCheckedCmd87_5(); }, "57 05 E9 03 00 00 61"},
      {"87/6 (8)", [](Tqo_MsgSender& s) { s.SendCheckedCmd87_6(); }, "57 06 E9 03 00 00 2B"},
      // Byte sum 0x04F3 of everything after it; chk(map, event index, seq) -> calculator 3; sign 1;
      // two values of the first list, one of the second.
      {"107",
       [](Tqo_MsgSender& s) {
         s.SendEventTrigger(1309, 2, 500, {1, 65535}, {3});
       },
       "6B F3 04 00 00 1D 05 E9 03 00 00 02 00 E9 01 F4 01 00 00 02 01 00 FF FF 03 00"},
      // A value below zero has sign 0; with an empty second list the message ends after the first.
      {"107 negative, empty lists", [](Tqo_MsgSender& s) { s.SendEventTrigger(1309, 2, -1, {}, {}); },
       "6B F5 05 00 00 1D 05 E9 03 00 00 02 00 E9 00 FF FF FF FF 00"},
      {"111 (8)", [](Tqo_MsgSender& s) { s.SendEventAnswer(1309, 2, 4); },
       "6F 3F 01 00 00 1D 05 E9 03 00 00 02 00 2B 04 00"},
      // chk(face value, face part, seq) -> calculator 7; the mode only for 1..3.
      {"145 mode 1", [](Tqo_MsgSender& s) { s.SendFaceOff(9, 2, 1); }, "91 09 02 E9 03 00 00 D3 01"},
      {"145 mode 3", [](Tqo_MsgSender& s) { s.SendFaceOff(9, 2, 3); }, "91 09 02 E9 03 00 00 D3 03"},
      {"145 mode 4", [](Tqo_MsgSender& s) { s.SendFaceOff(9, 2, 4); }, "91 09 02 E9 03 00 00 D3"},
      {"145 mode 0", [](Tqo_MsgSender& s) { s.SendFaceOff(9, 2, 0); }, "91 09 02 E9 03 00 00 D3"},
  };
  ExpectRows(rows, 1001);
}

TEST_F(SocialMessagesTest, EventListValuesOutsideAWordAreRefusedBeforeAnythingMoves) {
  const uint32_t sequence = sender_.GetSequence();
  EXPECT_THROW(sender_.SendEventTrigger(1, 2, 3, {65536}, {}), ERangeError);
  EXPECT_THROW(sender_.SendEventTrigger(1, 2, 3, {1}, {-1}), ERangeError);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(sender_.GetSequence(), sequence);
}

// The firework is guarded without carrying its sequence number: the fresh number (1001, drawn first)
// takes part in the check byte's choice with kind, item number, x and y, and the next guarded message
// carries a later one. The pick follows the sequence step's draw (Random(5) then gives 2, Random(6) 2).
TEST_F(SocialMessagesTest, Fireworks) {
  struct Case {
    const char* name;
    uint8_t kind;
    ItemTriple item;
    uint32_t x, y;
    std::vector<uint32_t> recipients;
    const char* bytes;
  };
  const Case cases[] = {
      // Picture 0xD2 + 114 = 0x44 (low byte); calculator 7; the text is not sent for kind 1.
      {"burst",
       1,
       {45010, 0, 1},
       300,
       400,
       {9, 10},
       "8E 01 D2 AF 00 00 01 2C 01 00 00 90 01 00 00 03 44 D3 02 09 00 00 00 0A 00 00 00"},
      // Pick 1..6; calculator 9; the typed text at the end.
      {"text",
       2,
       {45011, 0, 1},
       300,
       400,
       {},
       "8E 02 D3 AF 00 00 01 2C 01 00 00 90 01 00 00 03 45 61 00 48 69"},
      // Picture 0x90 + 108 = 0xFC; calculator 3.
      {"map effect",
       5,
       {45200, 0, 0},
       30,
       40,
       {},
       "8E 05 90 B0 00 00 00 1E 00 00 00 28 00 00 00 03 FC E9 00"},
  };
  for (const Case& c : cases) {
    RestartSequence(1001);
    sender_.SendFirework(c.kind, c.item, c.x, c.y, c.recipients, "Hi");
    EXPECT_EQ(SentHex(), c.bytes) << c.name;
    EXPECT_EQ(sender_.GetSequence(), 1001u) << c.name;
  }
}

}  // namespace
