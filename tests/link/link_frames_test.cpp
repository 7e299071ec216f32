// Client frames, the scramble chain and the type-code draw, against bytes worked out by hand.
#include "link/link_frames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/errors.h"
#include "common/link_tables.h"
#include "common/random_numbers.h"
#include "support/hex_bytes.h"

namespace {

TEST(Scramble, ChainsNeighboursAndMasksTheLastTwoBytes) {
  struct Case {
    const char* plain;
    const char* scrambled;
  };
  // Masks 5A and C3. 75 F8 04 37: 75^04=71, F8^37=CF, 04^5A=5E, 37^C3=F4.
  const Case cases[] = {
      {"", ""}, {"10", "4A"}, {"10 20", "4A E3"}, {"75 F8 04 37", "71 CF 5E F4"}, {"01 02 03", "02 58 C0"},
  };
  for (const Case& c : cases) {
    std::string block = HexBytes(c.plain);
    ScrambleOut(block);
    EXPECT_EQ(ToHex(block), c.scrambled) << c.plain;
    Unscramble(block);
    EXPECT_EQ(ToHex(block), ToHex(HexBytes(c.plain)));
  }
}

TEST(OpcodeTable, PermutesTheTypesOneTo255) {
  std::set<uint8_t> seen(kOpcodeTable.begin(), kOpcodeTable.end());
  EXPECT_EQ(seen.size(), 255u);
  EXPECT_EQ(seen.count(0), 0u);
  EXPECT_EQ(kOpcodeTable[1 - 1], 0x3D);
  EXPECT_EQ(kOpcodeTable[170 - 1], 0x37);
}

TEST(ClientFrame, ShortAndLongFormsAtRowAndColumn) {
  struct Case {
    std::string message;
    int32_t row, column;
    const char* frame;
  };
  // Row 0, column 0: header A = 75 F8, header B = E8 B2 71. Row 9, column 5: header A = 7A 39 71 60.
  const Case cases[] = {
      // AA becomes 37; block 75 F8 04 37.
      {HexBytes("AA"), 0, 0, "04 00 71 CF 5E F4"},
      // 08 becomes C1; block 75 F8 06 C1 01 02.
      {HexBytes("08 01 02"), 0, 0, "06 00 73 39 07 C3 5B C1"},
      // A type byte 0 is not substituted; block 75 F8 05 00 05.
      {HexBytes("00 05"), 0, 0, "05 00 70 F8 00 5A C6"},
      // Block 7A 39 71 60 06 37.
      {HexBytes("AA"), 9, 5, "06 00 0B 59 77 57 5C F4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToHex(ClientFrame::Build(c.message, c.row, c.column)), c.frame) << ToHex(c.message);
  }
}

TEST(ClientFrame, LengthFormChangesAbove250Bytes) {
  // 250 bytes: header A 75 F8 and the one-byte length 250 + 2 + 1 = FD.
  std::string m250 = "\x05" + std::string(249, '\x11');
  EXPECT_EQ(ToHex(ClientFrame::Block(m250, 0, 0).substr(0, 4)), "75 F8 FD 1A");
  EXPECT_EQ(ClientFrame::Build(m250, 0, 0).size(), 2u + 253u);
  // 251 bytes: header B E8 B2 71 and the two-byte length 251 + 2 (table A's header) + 2 = 00FF,
  // although the block is 256 bytes long.
  std::string m251 = "\x05" + std::string(250, '\x11');
  std::string block = ClientFrame::Block(m251, 0, 0);
  EXPECT_EQ(ToHex(block.substr(0, 6)), "E8 B2 71 FF 00 1A");
  EXPECT_EQ(block.size(), 256u);
  EXPECT_EQ(ToHex(ClientFrame::Build(m251, 0, 0).substr(0, 2)), "00 01");
}

TEST(ClientFrame, RowOrColumnOutsideTheTablesIsARangeError) {
  EXPECT_THROW(ClientFrame::Build("\x01", 10, 0), ERangeError);
  EXPECT_THROW(ClientFrame::Build("\x01", 0, 110), ERangeError);
  EXPECT_THROW(ClientFrame::Build("\x01", -1, 0), ERangeError);
  EXPECT_THROW(ClientFrame::Build(std::string(ClientFrame::kMaxMessage + 1, '\x01'), 0, 0), ERangeError);
  EXPECT_NO_THROW(ClientFrame::Build(std::string(ClientFrame::kMaxMessage, '\x01'), 9, 109));
}

TEST(TypeCode, IsTheLowByteOfOneSeededDrawAndLeavesTheGeneratorAlone) {
  struct Case {
    uint16_t code;
    uint8_t type;
  };
  // state = code * 134775813 + 1; draw = state * 50021 >> 32. Code 1: state 134775814, draw 1569,
  // low byte 0x21.
  const Case cases[] = {{0, 0}, {1, 33}, {0x1234, 10}, {0xBEEF, 59}};
  RandSeed = 0xDEADBEEF;
  for (const Case& c : cases) EXPECT_EQ(DecodeTypeCode(c.code), c.type) << c.code;
  EXPECT_EQ(RandSeed, 0xDEADBEEFu);
}

}  // namespace
