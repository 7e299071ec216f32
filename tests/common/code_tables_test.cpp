// The built-in GB/Big5 tables, the pair converters, the table setters and the hexadecimal reader.
#include "common/code_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/errors.h"

namespace {

// Restores both tables after a test that patches them.
class CodeTablesTest : public ::testing::Test {
 protected:
  // The tables are global, so without this copy an entry patched by one test would still be in
  // place for the next.
  void SetUp() override {
    savedGb_ = GBOrder;
    savedBig5_ = BID5Order;
  }
  void TearDown() override {
    GBOrder = savedGb_;
    BID5Order = savedBig5_;
  }

 private:
  std::array<uint16_t, kGbOrderCount> savedGb_{};
  std::array<uint16_t, kBid5OrderCount> savedBig5_{};
};

// Goes through GbCodeIndex, so 0xDEB9 reaches the exception slot. For 0xB0A1 the index is 15 * 94
// + 0 = 1410. A negative index becomes a huge size_t, and at() then throws.
uint16_t GbEntry(uint16_t code) {
  return GBOrder.at(static_cast<size_t>(GbCodeIndex(WordToCodePair(code))));
}
uint16_t Big5Entry(uint16_t code) {
  return BID5Order.at(static_cast<size_t>(Big5CodeIndex(WordToCodePair(code))));
}
// Computes the plain position without GbCodeIndex, so row 0xDE, cell 24 reads slot 5,758 itself
// and not the exception slot. Cells run from 0 to 93; a larger one would spill into the next row.
uint16_t GbRowCell(int row, int cell) {
  return GBOrder.at(static_cast<size_t>((row - 0xA1) * 94 + cell));
}

struct TableRow {
  uint16_t code;
  uint16_t entry;
  const char* meaning;
};

TEST(CodeTables, GbToBig5TellingRows) {
  const TableRow rows[] = {
      {0xB0A1, 0xB0DA, "same character"},
      {0xB9FA, 0xB0EA, "simplified to traditional"},
      {0xB8F6, 0xADD3, "simplified to traditional"},
      {0xA1A2, 0xA142, "punctuation"},
      {0xA1A1, 0x2020, "ideographic space"},
      {0xF7F1, 0xA1BC, "no traditional glyph"},
      {0xD7FA, 0x9657, "user-defined area"},
      {0xD7FB, 0x9658, "user-defined area"},
      {0xD7FC, 0x9659, "user-defined area"},
      {0xD7FD, 0x965A, "user-defined area"},
      {0xD7FE, 0x965B, "user-defined area"},
      {0xF8A1, 0xC2C8, "beyond GB2312"},
      {0xDEB9, 0x2020, "reads the exception slot"},
  };
  for (const TableRow& row : rows)
    EXPECT_EQ(GbEntry(row.code), row.entry) << std::hex << row.code << " " << row.meaning;
  // Row 0xF8 lies 87 rows past 0xA1, and 87 * 94 = 8178. Slot 5,758 is filled, yet 0xDEB9 gives a
  // blank because its index is redirected to kGbExceptionIndex.
  EXPECT_EQ(GbCodeIndex("\xF8\xA1"), 8178);
  EXPECT_EQ(GBOrder[5758], 0xB943);
  EXPECT_EQ(GBOrder[kGbExceptionIndex], kBlankCodePair);
}

TEST(CodeTables, Big5ToGbTellingRows) {
  const TableRow rows[] = {
      {0xA140, 0xA1A1, "ideographic space"},   {0xA141, 0xA3AC, "punctuation"},
      {0xA440, 0xD2BB, "same character"},      {0xB0EA, 0xB9FA, "traditional to simplified"},
      {0xA3C0, 0x2020, "unassigned"},          {0xC2C8, 0xDEB9, "same character"},
      {0xA1C5, 0x2020, "no counterpart"},      {0xA5ED, 0x81B8, "kept traditional, extended GB area"},
      {0xF9D6, 0xB39E, "extension character"}, {0xF9DD, 0xA858, "extension box-drawing piece"},
  };
  for (const TableRow& row : rows)
    EXPECT_EQ(Big5Entry(row.code), row.entry) << std::hex << row.code << " " << row.meaning;
  // Each lead byte spans 157 slots: 63 for trails 0x40 to 0x7E, then 94 for 0xA1 to 0xFE. So
  // 0xB0EA gives 15 * 157 + 63 + 73 = 2491.
  EXPECT_EQ(Big5CodeIndex("\xA4\x40"), 471);
  EXPECT_EQ(Big5CodeIndex("\xB0\xEA"), 2491);
  EXPECT_EQ(Big5CodeIndex("\xA3\xC0"), 408);
}

TEST(CodeTables, GbOrderRowFill) {
  std::set<uint16_t> boxPieces;
  for (int cell = 0; cell < 94; ++cell) {
    for (int row : {0xA7, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF})
      EXPECT_EQ(GbRowCell(row, cell), kBlankCodePair);
    for (int row = 0xB0; row <= 0xF7; ++row) {
      if (row == 0xF7 && cell == 93) continue;
      EXPECT_NE(GbRowCell(row, cell), kBlankCodePair) << std::hex << row << " " << cell;
    }
    uint16_t piece = GbRowCell(0xA9, cell);
    // The set counts a repeated piece once. The range holds 29 codes, so a size of 29 proves that
    // none is absent.
    if (piece >= 0xF9DD && piece <= 0xF9F9) boxPieces.insert(piece);
  }
  EXPECT_EQ(GbRowCell(0xF7, 93), kBlankCodePair);
  EXPECT_EQ(boxPieces.size(), 29u) << "every extension piece 0xF9DD..0xF9F9 stands for one GB piece";
  // Nothing above 0xF8A1 is ever filled.
  for (int i = 8179; i < kGbOrderCount; ++i) ASSERT_EQ(GBOrder[static_cast<size_t>(i)], kBlankCodePair) << i;
}

TEST(CodeTables, Big5OrderRows) {
  for (uint16_t code = 0xF9D6; code <= 0xF9FE; ++code)
    EXPECT_NE(Big5Entry(code), kBlankCodePair) << std::hex << code;
  // The ETen kana and Cyrillic rows have no counterpart.
  EXPECT_EQ(Big5Entry(0xC6E7), kBlankCodePair);
  EXPECT_EQ(Big5Entry(0xC7FC), kBlankCodePair);
}

TEST(CodeTables, NoEntryHoldsAZeroByte) {
  auto hasZeroByte = [](uint16_t v) { return (v >> 8) == 0 || (v & 0xFF) == 0; };
  for (uint16_t v : GBOrder) ASSERT_FALSE(hasZeroByte(v)) << std::hex << v;
  for (uint16_t v : BID5Order) ASSERT_FALSE(hasZeroByte(v)) << std::hex << v;
}

struct Conversion {
  std::string input;
  std::string expected;
  const char* what;
};

TEST(CodeTables, ConvertGbToBig5) {
  // Literals are split before "b" because a hexadecimal escape takes every hex digit that follows,
  // and inputs with a zero byte carry a length because a plain literal would end there. In the
  // eight-byte case, bytes 0 to 5 are copied, including the pair 0xB9FA at 1, and the same pair at
  // 6 is converted.
  const Conversion cases[] = {
      {"", "", "empty"},
      {"Hello, world! 123", "Hello, world! 123", "ASCII"},
      {"\xB9\xFA", "\xB0\xEA", "simplified to traditional"},
      {"a\xB0\xA1"
       "b",
       "a\xB0\xDA"
       "b",
       "between ASCII"},
      {"\xA1\xA1", "  ", "ideographic space"},
      {"\xDE\xB9", "  ", "0xDEB9 reads entry 13,000, not 5,758"},
      {"\xB0", WordToCodePair(GBOrder[1281]), "lone last byte paired with a blank"},
      {std::string("\x00\xB9\xFA\xB0\xA1\x41\xB9\xFA", 8),
       std::string("\x00\xB9\xFA\xB0\xA1\x41", 6) + "\xB0\xEA",
       "zero byte and five more pass, scanning resumes"},
      {std::string("x\x00\xB9\xFA", 4), std::string("x\x00\xB9\xFA", 4), "zero byte near the end"},
      {"\x81\xB9\xFA", "\x81\xB0\xEA", "lead byte below 0xA1 copied alone"},
      {"\xFF\xFF", "  ", "lead 0xFF lands on blank entry 8,930"},
      {"\xB0\x41", WordToCodePair(GBOrder[1314]), "low trail byte still indexes the table"},
  };
  // A lone 0xB0 is completed with 0x20, so its index is 1410 + 32 - 161 = 1281.
  for (const Conversion& c : cases) EXPECT_EQ(ConvertGbToBig5(c.input, true), c.expected) << c.what;
  const std::string gb = "\xB9\xFA\xB0\xA1";
  EXPECT_EQ(ConvertGbToBig5(gb, false), gb);
}

TEST(CodeTables, ConvertBig5ToGb) {
  // The two directions differ at the edges: here a lone last byte stays as it is, and lead 0xFF
  // gives 94 * 157 + 63 = 14821, past the last index 14757, so the bytes are copied and not
  // blanked.
  const Conversion cases[] = {
      {"", "", "empty"},
      {"Hello, world! 123", "Hello, world! 123", "ASCII"},
      {"\xB0\xEA", "\xB9\xFA", "traditional to simplified"},
      {"a\xA4\x40"
       "b",
       "a\xD2\xBB"
       "b",
       "between ASCII"},
      {"\xA3\xC0", "  ", "unassigned code"},
      {"\xFF\xA1", "\xFF\xA1", "lead 0xFF indexes past the table"},
      {"\xA4\x80\xB0\xEA", "\xA4\x80\xB9\xFA", "bad trail byte: lead copied, next pair converts"},
      {"\xB0", "\xB0", "lone last byte"},
      {std::string("\x00\xB0\xEA\xA4\x40\x41\xB0\xEA", 8),
       std::string("\x00\xB0\xEA\xA4\x40\x41", 6) + "\xB9\xFA",
       "zero byte and five more pass, scanning resumes"},
  };
  for (const Conversion& c : cases) EXPECT_EQ(ConvertBig5ToGb(c.input), c.expected) << c.what;
}

TEST_F(CodeTablesTest, ConvertersReadPatchedEntries) {
  // The exception slot starts out blank, so 0xC2C8 can only come from the patch; the converters
  // must read the live arrays.
  ASSERT_TRUE(AddGBOrder(kGbExceptionIndex, 0xC2C8));
  ASSERT_TRUE(AddBID5Order(Big5CodeIndex("\xB0\xEA"), 0xB0A1));
  EXPECT_EQ(ConvertGbToBig5("\xDE\xB9", true), "\xC2\xC8");
  EXPECT_EQ(ConvertBig5ToGb("\xB0\xEA"), "\xB0\xA1");
}

// The renderer's pair lookup against the text converter, for every pair of bytes (the last byte
// completed with a blank, embedded zero bytes, lead bytes kept alone) and after a patch.
TEST_F(CodeTablesTest, PairLookupGivesTheConvertedTextsFirstTwoBytes) {
  // Packs the first two output bytes with the first one high. The output can be longer: 0x41 0xB0
  // gives the 'A' and then a whole pair for the lone 0xB0, of which only the first byte is
  // compared.
  const auto firstTwo = [](uint8_t b1, uint8_t b2) {
    const std::string out = ConvertGbToBig5(std::string{static_cast<char>(b1), static_cast<char>(b2)}, true);
    return static_cast<uint16_t>((static_cast<uint8_t>(out.at(0)) << 8) | static_cast<uint8_t>(out.at(1)));
  };
  int32_t differing = 0;
  for (int32_t b1 = 0; b1 < 256; ++b1) {
    for (int32_t b2 = 0; b2 < 256; ++b2) {
      const auto lead = static_cast<uint8_t>(b1);
      const auto trail = static_cast<uint8_t>(b2);
      // The short circuit counts only mismatches, and at most five of the 65,536 pairs are
      // printed; the rest still raise the count checked below.
      if (GbPairToBig5Lead(lead, trail) != firstTwo(lead, trail) && ++differing <= 5) {
        ADD_FAILURE() << std::hex << b1 << " " << b2 << ": " << GbPairToBig5Lead(lead, trail) << " vs "
                      << firstTwo(lead, trail);
      }
    }
  }
  EXPECT_EQ(differing, 0);
  ASSERT_TRUE(AddGBOrder(kGbExceptionIndex, 0xC2C8));
  EXPECT_EQ(GbPairToBig5Lead(0xDE, 0xB9), 0xC2C8);
}

// Lead bytes are accepted from 0xA1 up to and including 0xFF, although the Big5 table ends at lead
// 0xFE, so a true result does not promise a valid table index.
TEST(CodeTables, IsBig5DoubleByte) {
  EXPECT_FALSE(IsBig5DoubleByte(""));
  EXPECT_FALSE(IsBig5DoubleByte("\xA4"));
  EXPECT_TRUE(IsBig5DoubleByte("\xA4\x40"));
  EXPECT_TRUE(IsBig5DoubleByte("\xA4\x7E"));
  EXPECT_FALSE(IsBig5DoubleByte("\xA4\x80"));
  EXPECT_FALSE(IsBig5DoubleByte("\xA4\xFF"));
  EXPECT_TRUE(IsBig5DoubleByte("\xFF\xA1"));
  EXPECT_FALSE(IsBig5DoubleByte("\xA0\xA1"));
  EXPECT_TRUE(IsBig5DoubleByte("\xA1\xFE\x00"));
}

// -1 stands for text too short to hold a pair and, in Big5, for a trail byte such as 0x7F that
// belongs to neither range. For "AB" only the sign of the GB index is fixed, so callers should
// test for a negative value rather than for -1.
TEST(CodeTables, CodeIndexes) {
  EXPECT_EQ(GbCodeIndex("\xB0"), -1);
  EXPECT_EQ(GbCodeIndex("\xA1\xA1"), 0);
  EXPECT_EQ(GbCodeIndex("\xFF\xFF"), 8930);
  EXPECT_EQ(GbCodeIndex("\xDE\xB9"), kGbExceptionIndex);
  EXPECT_LT(GbCodeIndex("AB"), 0);
  EXPECT_EQ(Big5CodeIndex("\xA1"), -1);
  EXPECT_EQ(Big5CodeIndex("\xA1\x40"), 0);
  EXPECT_EQ(Big5CodeIndex("\xA1\xA1"), 63);
  EXPECT_EQ(Big5CodeIndex("\xFE\xFE"), kBid5OrderCount - 1);
  EXPECT_EQ(Big5CodeIndex("\xA1\x7F"), -1);
  EXPECT_EQ(WordToCodePair(0xB0EA), "\xB0\xEA");
}

// The setters treat an oversized value differently: AddGBOrder refuses 0x10000 and leaves the
// entry alone, while AddBID5Order accepts it and stores the blank pair. Both refuse an index below
// zero or equal to the table size.
TEST_F(CodeTablesTest, SettersCheckIndexAndValue) {
  const uint16_t before = GBOrder[5];
  EXPECT_FALSE(AddGBOrder(kGbOrderCount, 0x4141));
  EXPECT_FALSE(AddGBOrder(-1, 0x4141));
  EXPECT_FALSE(AddGBOrder(5, 0x10000));
  EXPECT_FALSE(AddGBOrder(5, -1));
  EXPECT_EQ(GBOrder[5], before);
  EXPECT_TRUE(AddGBOrder(kGbExceptionIndex, 0xFFFF));
  EXPECT_EQ(GBOrder[kGbExceptionIndex], 0xFFFF);

  EXPECT_FALSE(AddBID5Order(kBid5OrderCount, 0x4141));
  EXPECT_FALSE(AddBID5Order(-1, 0x4141));
  EXPECT_TRUE(AddBID5Order(5, 0x10000));
  EXPECT_EQ(BID5Order[5], kBlankCodePair);
  EXPECT_TRUE(AddBID5Order(kBid5OrderCount - 1, 0xB0A1));
  EXPECT_EQ(BID5Order[kBid5OrderCount - 1], 0xB0A1);
}

// Only upper-case digits are read. Malformed text gives 0, the same as a real "0", so a caller
// cannot tell them apart; a value above 0x7FFFFFFF throws instead. "B0DA" is 11 * 4096 + 13 * 16 +
// 10 = 45274.
TEST(CodeTables, HexTextToInt) {
  const std::pair<const char*, int32_t> cases[] = {
      {"B0DA", 45274},          {"b0da", 0},         {"", 0},  {"0", 0}, {"0x1F", 0}, {" 1F", 0}, {"1F ", 0},
      {"7FFFFFFF", 0x7FFFFFFF}, {"00000000FF", 255}, {"G", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(HexTextToInt(text), value) << text;
  EXPECT_THROW(HexTextToInt("80000000"), EIntOverflow);
  EXPECT_THROW(HexTextToInt("FFFFFFFFF"), EIntOverflow);
}

}  // namespace
