// The test builder of server battle message bodies: record widths, field order, and cut bodies.
#include "support/battle_message_builder.h"

#include <gtest/gtest.h>

#include "battle/battle_fields.h"
#include "support/hex_bytes.h"

namespace {

// Builds battle message bodies with the test builder and pins their exact byte layout, so that
// tests feeding such bodies to a receiver can rely on it. The first test reads roster records back
// at fixed offsets; the second compares body lengths and hex dumps, then exercises the byte
// appender on its own. Numbers are stored low byte first, and a roster body opens with a two-byte
// record count.
TEST(BattleMessageBuilderTest, RosterRecordsAreTwentyOrTwentySixBytes) {
  const BattleRosterRecord fighter{.id = BattleNpcId(3, 4242),
                                   .side = 2,
                                   .row = 10,
                                   .column = 11,
                                   .facing = 5,
                                   .life = 700,
                                   .nameIndex = 0x0102,
                                   .status = 0x8010,
                                   .hidden = 1,
                                   .ownerId = 55,
                                   .maxLifeMark = 1,
                                   .maxLife = 900};
  const std::string narrow = BattleRosterBody({fighter, fighter}, kBattleRosterNarrow);
  const std::string wide = BattleRosterBody({fighter, fighter}, kBattleRosterWide);
  // The leading 2 is the size of the count word: two records give 2 + 40 bytes narrow and 2 + 52
  // bytes wide.
  ASSERT_EQ(narrow.size(), 2 + 2 * kBattleRosterNarrow);
  ASSERT_EQ(wide.size(), 2 + 2 * kBattleRosterWide);
  EXPECT_EQ(BattleBytesToWord(wide), 2);
  // The second wide record, field by field at the offsets the reader uses.
  const std::string_view r = std::string_view(wide).substr(2 + kBattleRosterWide);
  // The id packs slot and number together: 100000000 + 3 * 100000 + 4242.
  EXPECT_EQ(BattleBytesToInt(r), 100304242);
  EXPECT_EQ(ToHex(r.substr(4, 4)), "02 0A 0B 05");
  EXPECT_EQ(BattleBytesToInt(r.substr(8)), 700);
  EXPECT_EQ(BattleBytesToWord(r.substr(12)), 0x0102);
  EXPECT_EQ(BattleBytesToWord(r.substr(14)), 0x8010);
  EXPECT_EQ(ToHex(r.substr(16, 1)), "01");
  EXPECT_EQ(BattleBytesToInt(r.substr(17)), 55);
  EXPECT_EQ(ToHex(r.substr(21, 1)), "01");
  EXPECT_EQ(BattleBytesToInt(r.substr(22)), 900);
  // A narrow record keeps only the status byte and ends with the owner.
  const std::string_view n = std::string_view(narrow).substr(2);
  // Status 0x8010 shrinks to its low byte 10 and the hidden byte 01 follows, so the owner starts
  // at offset 16 here instead of 17.
  EXPECT_EQ(ToHex(n.substr(14, 2)), "10 01");
  EXPECT_EQ(BattleBytesToInt(n.substr(16)), 55);
}

TEST(BattleMessageBuilderTest, BodiesHaveTheirDocumentedLengthsAndCutShort) {
  struct Row {
    std::string name;
    std::string body;
    size_t length;
  };
  // The lengths are sums of field widths: a move is a four-byte id plus row and column, a jump
  // adds one byte, and two pace records make 2 + 2 * 6 = 14.
  const Row rows[] = {
      {"211 without jump", BattleMoveBody(7, 1, 2), 6},
      {"212 with jump", BattleMoveBody(BattleNpcId(0, 1), 1, 2, 3), 7},
      {"213 two records", BattlePaceBody({{.id = 7, .gaugeInterval = 30, .moveRange = 4}, {.id = 8}}), 14},
      {"215", BattleAttackBody({.id = 7, .art = 1203}), 16},
      {"216 two records", BattleLifeBody({{.id = 7, .life = 0}, {.id = 8, .life = 5}}), 17},
      {"219 status byte", BattleJoinBody({{.id = 7}}, false), 13},
      {"219 status word", BattleJoinBody({{.id = 7}}, true), 14},
      {"230", BattleRemoveBody(7, false), 4},
      {"230 watch", BattleRemoveBody(7, true), 5},
      {"233", BattleNpcJoinBody({.id = BattleNpcId(1, 500), .row = 251}), 18},
  };
  for (const Row& row : rows) EXPECT_EQ(row.body.size(), row.length) << row.name;
  // -2 is FE FF FF FF in two's complement, low byte first; row 251 stays a plain unsigned byte, so
  // bodies with cells beyond the grid can be built.
  EXPECT_EQ(ToHex(BattleMoveBody(-2, 251, 7, 1)), "FE FF FF FF FB 07 01");
  EXPECT_EQ(ToHex(BattlePaceBody({{.id = 0x01020304, .gaugeInterval = 30, .moveRange = 4}})),
            "01 00 04 03 02 01 1E 04");

  BattleBytes b;
  b.Word(1).Int(-1).Byte(255);
  EXPECT_EQ(ToHex(b.Str()), "01 00 FF FF FF FF FF");
  // Cut takes bytes off the end (7 - 3 leaves 4), while Head keeps that many from the front.
  // Cutting more than there is gives an empty body.
  EXPECT_EQ(ToHex(b.Cut(3)), "01 00 FF FF");
  EXPECT_EQ(ToHex(b.Head(3)), "01 00 FF");
  EXPECT_EQ(b.Cut(100), "");
}

}  // namespace
