// Battle field packers and readers, status-kind bits, and the check and mask rules that client and
// server share.
#include "battle/battle_fields.h"

#include <gtest/gtest.h>

#include <set>

#include "link/handshake.h"
#include "platform/exceptions.h"
#include "support/hex_bytes.h"

namespace {

// Checks the byte layout and arithmetic that both ends of a battle message must agree on. Packers
// and readers are compared with hex text, so a change of byte order or of short-field handling
// shows as a wrong byte or number. The check tests follow the path from selector to calculator to
// final value, and the mask tests rely on a second application giving the input back. The tests
// share no state: each builds its own table or derives its own results.
TEST(BattleFieldsTest, PackersWriteLittleEndianBytes) {
  struct Row {
    std::string name;
    std::string bytes;
    std::string expected;
  };
  const Row rows[] = {
      {"bool true", BattleBoolToBytes(true), "01"},
      {"bool false", BattleBoolToBytes(false), "00"},
      {"word", BattleWordToBytes(4660), "34 12"},
      {"int", BattleIntToBytes(0x01020304), "04 03 02 01"},
      {"negative int", BattleIntToBytes(-2), "FE FF FF FF"},
      {"byte keeps the low byte", BattleByteToBytes(0x1FF), "FF"},
  };
  // Both sides pass through ToHex, so the spacing of the expected text does not matter and a
  // failure prints readable hex.
  for (const Row& row : rows) EXPECT_EQ(ToHex(row.bytes), ToHex(HexBytes(row.expected))) << row.name;
}

TEST(BattleFieldsTest, ReadersTakeTheFirstBytesAndShortFieldsReadZero) {
  struct Row {
    std::string bytes;
    int32_t asInt;
    uint16_t asWord;
  };
  // The two readers have separate minimum lengths: 34 12 is enough for the word 0x12 * 256 + 0x34
  // = 4660 but reads as int 0.
  const Row rows[] = {
      {"FF FF FF FF", -1, 0xFFFF},
      {"04 03 02 01 77", 0x01020304, 0x0304},  // bytes after the field are not read
      {"01 02 03", 0, 0x0201},                 // three bytes: no int
      {"34 12", 0, 4660},
      {"34", 0, 0},  // one byte: no word
      {"", 0, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(BattleBytesToInt(HexBytes(row.bytes)), row.asInt) << row.bytes;
    EXPECT_EQ(BattleBytesToWord(HexBytes(row.bytes)), row.asWord) << row.bytes;
  }
  // Only the first byte counts and only the value 1 is true, so 02 reads as false. An empty field
  // raises here, while the number readers return 0 for it.
  EXPECT_TRUE(BattleBytesToBool(HexBytes("01 00")));
  EXPECT_FALSE(BattleBytesToBool(HexBytes("02")));
  EXPECT_FALSE(BattleBytesToBool(HexBytes("00")));
  EXPECT_THROW(BattleBytesToBool(""), ERangeError);
}

TEST(BattleFieldsTest, EachStatusKindOwnsExactlyItsBit) {
  // The bits do not follow the order of the kinds, and the two groups share them: kinds 5 and 21
  // both test bit 1. A bit alone therefore does not tell the kind.
  const std::pair<int32_t, uint16_t> bits[] = {
      {1, 16}, {2, 128},   {3, 512},   {4, 8},     {5, 1},     {6, 256},    {7, 4},      {8, 32},
      {9, 2},  {10, 1024}, {11, 2048}, {12, 4096}, {13, 8192}, {14, 32768}, {16, 16384}, {21, 1},
      {22, 2}, {23, 4},    {24, 8},    {25, 16},   {26, 32},   {27, 64},
  };
  for (auto [kind, bit] : bits) {
    EXPECT_TRUE(StatusKindBitSet(kind, bit)) << "kind " << kind;
    // With every bit but its own set, the kind must still read as unset. The cast is needed
    // because ~ widens the value to int.
    EXPECT_FALSE(StatusKindBitSet(kind, static_cast<uint16_t>(~bit))) << "kind " << kind;
  }
  // Numbers outside or between the two groups have no bit, so even a full mask gives false.
  for (int32_t kind : {-1, 0, 15, 17, 18, 19, 20, 28, 1000})
    EXPECT_FALSE(StatusKindBitSet(kind, 0xFFFF)) << "kind " << kind;
}

TEST(BattleFieldsTest, CheckSelectorStaysInOneToTwelveAndFollowsTheFields) {
  std::set<int32_t> seen;
  // With the 7 added, the sums run from 7 to 30, enough to meet all twelve selectors.
  for (uint64_t field = 0; field < 24; ++field) {
    const int32_t selector = BattleCheckSelector(215, {field, 7});
    EXPECT_GE(selector, 1);
    EXPECT_LE(selector, 12);
    seen.insert(selector);
  }
  EXPECT_EQ(seen.size(), 12u);  // every calculator is reached
  // The fields count by their sum, and the code changes the selector.
  EXPECT_EQ(BattleCheckSelector(215, {5, 7}), BattleCheckSelector(215, {12}));
  EXPECT_NE(BattleCheckSelector(215, {5}), BattleCheckSelector(216, {5}));
}

TEST(BattleFieldsTest, CheckValueIsTheSelectedCalculatorOrZero) {
  const HandshakeResults results = DeriveHandshakeResults(HexBytes("11 22 33 44"));
  const uint32_t roleId = 12345;
  // Selectors count from 1 and ComputeCheckByte from 0, so selector 12 runs calculator 11.
  for (int32_t selector = 1; selector <= 12; ++selector)
    EXPECT_EQ(BattleCheckByteFor(selector, results, roleId), ComputeCheckByte(selector - 1, results, roleId));
  for (int32_t selector : {0, 13, -1}) EXPECT_EQ(BattleCheckByteFor(selector, results, roleId), 0);
  EXPECT_EQ(BattleCheckValueFor(220, {9}, results, roleId),
            BattleCheckByteFor(BattleCheckSelector(220, {9}), results, roleId));
}

TEST(BattleFieldsTest, MasksUndoThemselvesAndDependOnBothValues) {
  const BattleWireMasks masks = DeriveBattleWireMasks(1234567, 42);
  // One large positive id and -1, whose bits are all set, show that the sign survives the round
  // trip.
  EXPECT_EQ(MaskBattleId(MaskBattleId(100000003, masks), masks), 100000003);
  EXPECT_EQ(MaskBattleId(MaskBattleId(-1, masks), masks), -1);
  for (uint32_t v : {0u, 7u, 250u, 255u}) {
    const auto b = static_cast<uint8_t>(v);
    EXPECT_EQ(MaskBattleCount(MaskBattleCount(b, masks), masks), b);
    EXPECT_EQ(MaskBattleVerdict(MaskBattleVerdict(b, masks), masks), b);
    EXPECT_EQ(MaskBattleRow(MaskBattleRow(b, masks), masks), b);
    EXPECT_EQ(MaskBattleColumn(MaskBattleColumn(b, masks), masks), b);
  }
  // A mask of 0 would send the field plainly.
  EXPECT_NE(masks.id, 0u);
  const BattleWireMasks otherPerson = DeriveBattleWireMasks(1234568, 42);
  const BattleWireMasks otherBattle = DeriveBattleWireMasks(1234567, 43);
  EXPECT_NE(otherPerson.id, masks.id);
  EXPECT_NE(otherBattle.id, masks.id);
  // Both pairs add up to 1234610, so masks derived from the plain sum of the inputs would fail
  // here.
  EXPECT_NE(otherBattle.id, otherPerson.id);
  // Row and column of one cell get different masks, so a cell on the diagonal does not show.
  EXPECT_NE(masks.cellRow, masks.cellColumn);
  // The same inputs give the same masks on both ends.
  const BattleWireMasks again = DeriveBattleWireMasks(1234567, 42);
  EXPECT_EQ(again.id, masks.id);
  EXPECT_EQ(again.cellRow, masks.cellRow);
  EXPECT_EQ(again.verdict, masks.verdict);
}

}  // namespace
