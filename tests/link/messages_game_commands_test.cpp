// Game command messages of family 152: the general builder's sub-code forms, the table-game and
// mini-game builders byte by byte, the catch-man key and the table password field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

using GameCommandsTest = CatalogueTest;

// Several refused codes do have a message, but through a builder of their own: 13, 60, 170 and 176
// appear in the next test. Opening one of them here would let a caller send it with an arbitrary
// payload.
TEST_F(GameCommandsTest, GeneralBuilderCarriesTheTextOnlyWhereTheSubCodeHasAGeneralForm) {
  // One row serves both outcomes, so accepted and refused neighbours can stand side by side: 29
  // and 30, 89 and 90, 163 and 164, 170 and 171, 193 and 194. A shifted range limit fails at one
  // of these.
  struct Case {
    uint8_t subCode;
    const char* sent;  // nullptr: refused by the link
  };
  // Text "01 02" for every case; 4, 5 and 6 drop it, the sub-codes without a general form send nothing.
  const Case cases[] = {
      {2, "98 02 01 02"},   {3, "98 03 01 02"},   {4, "98 04"},         {5, "98 05"},
      {6, "98 06"},         {8, "98 08 01 02"},   {12, "98 0C 01 02"},  {29, "98 1D 01 02"},
      {90, "98 5A 01 02"},  {163, "98 A3 01 02"}, {171, "98 AB 01 02"}, {175, "98 AF 01 02"},
      {177, "98 B1 01 02"}, {193, "98 C1 01 02"}, {0, nullptr},         {1, nullptr},
      {7, nullptr},         {13, nullptr},        {30, nullptr},        {60, nullptr},
      {89, nullptr},        {164, nullptr},       {170, nullptr},       {176, nullptr},
      {194, nullptr},       {255, nullptr},
  };
  for (const Case& c : cases) {
    if (c.sent != nullptr) {
      // The two payload bytes are the same for every code, so any difference after the sub-code
      // comes from the builder's own choice.
      sender_.SendGameCmd(c.subCode, HexBytes("01 02"));
      EXPECT_EQ(SentHex(), c.sent) << int(c.subCode);
    } else {
      EXPECT_THROW(sender_.SendGameCmd(c.subCode, HexBytes("01 02")), ERangeError) << int(c.subCode);
      // Checked within the loop, so that a message queued by a refused code is reported under that
      // code and not mixed into the next one.
      EXPECT_TRUE(Sent().empty()) << int(c.subCode);
    }
  }
}

// The argument order is not always the wire order, and some arguments change on the way. The
// second argument of the go and gobang moves, and of 81, 82, 111 and 113, goes out one higher: 1
// becomes 02. The two answer builders send theirs unchanged.
TEST_F(GameCommandsTest, DedicatedBuildersLayTheirFieldsOutInWireOrder) {
  // For the second chess side both squares are mirrored as 91 minus the square: 10 becomes 81 (51
  // hex), 19 becomes 72 (48 hex), and the corners 1 and 90 change places. In mahjong 43 the tiles
  // 28 hex (40) and 32 hex (50) just miss the range. In the last catch-man row 0xFFFFFFFF + 0x10
  // wraps to 0x0F; adding 0x2F gives 0x3E, and the exclusive or with 0x5A gives 0x64.
  ExpectRows({
      {"delete-role check", [](auto& s) { s.SendDeleteRoleCheck("ab", "xyz"); },
       "98 0D 02 61 62 03 78 79 7A"},
      {"delete-role check, empty texts", [](auto& s) { s.SendDeleteRoleCheck("", ""); }, "98 0D 00 00"},
      {"mahjong 41", [](auto& s) { s.SendMahjongCmd(41, 7); }, "98 29 03 07"},
      // Only the tiles numbered 41..49 leave the hand.
      {"mahjong 43", [](auto& s) { s.SendMahjongCmd(43, 7, 2, HexBytes("05 29 28 2F 32 31")); },
       "98 2B 03 07 02 29 2F 31"},
      {"mahjong 44", [](auto& s) { s.SendMahjongCmd(44, 7, 2, HexBytes("11 32")); }, "98 2C 03 07 11 32"},
      // 45, 46, 47 and 49 carry one tile, 50 three; the seat stays off and longer texts are cut.
      {"mahjong 45", [](auto& s) { s.SendMahjongCmd(45, 7, 2, HexBytes("0C 0D")); }, "98 2D 03 07 0C"},
      {"mahjong 46", [](auto& s) { s.SendMahjongCmd(46, 7, 2, HexBytes("0C")); }, "98 2E 03 07 0C"},
      {"mahjong 47", [](auto& s) { s.SendMahjongCmd(47, 7, 2, HexBytes("23")); }, "98 2F 03 07 23"},
      {"mahjong 48", [](auto& s) { s.SendMahjongCmd(48, 7, 2, "x"); }, "98 30 03 07 02"},
      {"mahjong 49", [](auto& s) { s.SendMahjongCmd(49, 7, 2, HexBytes("05")); }, "98 31 03 07 05"},
      {"mahjong 50", [](auto& s) { s.SendMahjongCmd(50, 7, 2, HexBytes("05 03 04 09")); },
       "98 32 03 07 05 03 04"},
      {"mahjong 51 next hand", [](auto& s) { s.SendMahjongCmd(51, 7, 2); }, "98 33 03 07 02 01"},
      {"mahjong 51 leave", [](auto& s) { s.SendMahjongCmd(51, 7, 2, HexBytes("03")); }, "98 33 03 07 02 03"},
      {"mahjong 52", [](auto& s) { s.SendMahjongCmd(52, 7, 4, "x"); }, "98 34 03 07 04"},
      {"mahjong 53", [](auto& s) { s.SendMahjongCmd(53, 7, 3, HexBytes("21")); }, "98 35 03 07 03 21"},
      {"chess move, first side", [](auto& s) { s.SendChessCmd60(4, 12, 10, 19, 1, false); },
       "98 3C 04 0C 0A 13 01"},
      {"chess move, second side", [](auto& s) { s.SendChessCmd60(4, 12, 10, 19, 1, true); },
       "98 3C 04 0C 51 48 01"},
      {"chess move, corners", [](auto& s) { s.SendChessCmd60(4, 32, 1, 90, 0, true); },
       "98 3C 04 20 5A 01 00"},
      {"chess 61", [](auto& s) { s.SendChessCmd61(4); }, "98 3D 04"},
      {"chess 62", [](auto& s) { s.SendChessCmd62(4, 2); }, "98 3E 04 02"},
      {"chess 63", [](auto& s) { s.SendChessCmd63(4, 1); }, "98 3F 04 01"},
      {"chess 65", [](auto& s) { s.SendChessCmd65(4, 1); }, "98 41 04 01"},
      {"chess 66", [](auto& s) { s.SendChessCmd66(4, 9, 0x20, 0x05); }, "98 42 04 09 20 05"},
      {"go move", [](auto& s) { s.SendGoMove(3, 1, 2, 0x10, 0x11); }, "98 50 03 02 02 10 11"},
      {"go 81", [](auto& s) { s.SendGoCmd81(3, 0); }, "98 51 03 01"},
      {"go 82, fourth before third", [](auto& s) { s.SendGoCmd82(3, 1, 4, 0); }, "98 52 03 02 00 04"},
      {"go answer", [](auto& s) { s.SendGoAnswer(3, 2); }, "98 53 03 02"},
      {"gobang move", [](auto& s) { s.SendGobangMove(3, 1, 1, 7, 8); }, "98 6E 03 02 01 07 08"},
      {"gobang 111, fourth before third", [](auto& s) { s.SendGobangCmd111(3, 0, 3, 0); },
       "98 6F 03 01 00 03"},
      {"gobang answer", [](auto& s) { s.SendGobangAnswer(3, 1); }, "98 70 03 01"},
      {"gobang 113, sixth to third", [](auto& s) { s.SendGobangCmd113(3, 2, 0x0A, 0x0B, 0x0C, 0x0D); },
       "98 71 03 03 0D 0C 0B 0A"},
      {"150 from an item", [](auto& s) { s.SendGameCmd150(1, 0, 5); }, "98 96 01 00 05"},
      {"150 from the companion code", [](auto& s) { s.SendGameCmd150(2, 0, 5, 0x80000001); },
       "98 96 02 00 05 01 00 00 80"},
      {"study 170", [](auto& s) { s.SendStudyCmd152_170(); }, "98 AA"},
      {"176", [](auto& s) { s.SendGameCmd176(1, 0, 3); }, "98 B0 01 00 03"},
      // Key ((10 + 20 + 0x2F) ^ 0x5A) mod 251 = 0x17; (0x1234 + 0x17) ^ 0xA55A = 0xB711.
      {"catch-man result", [](auto& s) { s.SendCatchManResult(10, 20, 0x1234); }, "98 A3 17 11 B7"},
      // (300 + 0x2F) ^ 0x5A = 257, mod 251 = 6; (0 + 6) ^ 0xA55A = 0xA55C.
      {"catch-man key reduced", [](auto& s) { s.SendCatchManResult(300, 0, 0); }, "98 A3 06 5C A5"},
      // The counters' sum and the result wrap: key 0x64, (0xFFF0 + 0x64) mod 2^16 = 0x54, ^ 0xA55A.
      {"catch-man sums wrap", [](auto& s) { s.SendCatchManResult(0xFFFFFFFF, 0x10, 0xFFF0); },
       "98 A3 64 0E A5"},
  });
}

TEST_F(GameCommandsTest, RefusedFormsQueueNothing) {
  // 40 and 54 lie on either side of the mahjong codes that are sent, 41 to 53, and 42 is a gap
  // inside them. A plain range check would let 42 through.
  for (uint8_t subCode : {40, 42, 54}) {
    EXPECT_THROW(sender_.SendMahjongCmd(subCode, 7, 2, "x"), ERangeError) << int(subCode);
  }
  // A mahjong action without the tiles it carries is not sent short.
  for (uint8_t subCode : {45, 46, 47, 49, 53}) {
    // The tile text is left to its default here. That is an error only for codes that must carry a
    // tile: 51 without a text is valid and sends 01 in its place.
    EXPECT_THROW(sender_.SendMahjongCmd(subCode, 7, 2), ERangeError) << int(subCode);
  }
  // 50 needs exactly three tiles on the wire. Two are refused, whereas the four given in the table
  // above are cut to three.
  EXPECT_THROW(sender_.SendMahjongCmd(50, 7, 2, "ab"), ERangeError);
  // A length byte cannot say 256: the text is refused rather than sent with a wrong length.
  EXPECT_THROW(sender_.SendDeleteRoleCheck(std::string(256, 'a'), "b"), ERangeError);
  // The second text has its own length byte and is checked as well, although by then the first one
  // has already been accepted.
  EXPECT_THROW(sender_.SendDeleteRoleCheck("a", std::string(300, 'b')), ERangeError);
  EXPECT_TRUE(Sent().empty());
  // The longest text that still fits; the empty second text adds only its zero length.
  sender_.SendDeleteRoleCheck(std::string(255, 'a'), "");
  // Sent hands over the queue and leaves it empty, so the result is kept in a variable for the two
  // checks that follow.
  const std::vector<std::string> longest = Sent();
  // Stops the test here when the count is wrong, because the next line would otherwise index an
  // empty vector.
  ASSERT_EQ(longest.size(), 1u);
  EXPECT_EQ(ToHex(longest[0]).substr(0, 8), "98 0D FF");
}

// The field has no length byte, so it must come out as six bytes for any input. A password that is
// too long is cut without an error, which means "abcdefgh" and "abcdef" give the same field.
TEST_F(GameCommandsTest, TablePasswordIsSixBytesCutOrPaddedWithBlanks) {
  EXPECT_EQ(Tqo_MsgSender::TablePasswordBytes(""), "      ");
  EXPECT_EQ(Tqo_MsgSender::TablePasswordBytes("abc"), "abc   ");
  EXPECT_EQ(Tqo_MsgSender::TablePasswordBytes("abcdef"), "abcdef");
  EXPECT_EQ(Tqo_MsgSender::TablePasswordBytes("abcdefgh"), "abcdef");
}

}  // namespace
