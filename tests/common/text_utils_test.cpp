// Text, number and byte utilities.
#include "common/text_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "platform/files.h"
#include "platform/machine_facts.h"

namespace {

// Each row runs through all three converters, so they must agree on what a number is. Leading
// blanks and a sign are accepted, while a trailing blank, a hex prefix or a value beyond int32 is
// not: "  -45" gives -45, but "12 " fails.
TEST(TextUtils, DecimalNumbers) {
  // A value of 0 in the table marks a text that is no valid int32 (except "0" itself).
  const std::pair<const char*, int32_t> cases[] = {
      {"123", 123},
      {"  -45", -45},
      {"+7", 7},
      {"0", 0},
      {"12 ", 0},
      {"", 0},
      {"-", 0},
      {"1a", 0},
      {"0x10", 0},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"99999999999999999999", 0},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(TextToIntOrZero(text), value) << text;
    // A 0 counts as valid only for the exact text "0", so "-" is invalid. A new row with another
    // spelling of zero, such as "00", would be taken for invalid here as well.
    const bool valid = value != 0 || std::string(text) == "0";
    // The -1 shows that a failed parse leaves the output untouched. No row has -1 as its value, so
    // a missing write on success can't hide behind it.
    int32_t parsed = -1;
    EXPECT_EQ(TryTextToInt(text, parsed), valid) << text;
    EXPECT_EQ(parsed, valid ? value : -1) << text;
    if (valid) {
      EXPECT_EQ(StrToInt(text), value);
    } else {
      EXPECT_THROW(StrToInt(text), EConvertError) << text;
    }
  }
}

TEST(TextUtils, LoginTextFolding) {
  // Only the spaces go; the tab inside the text stays.
  EXPECT_EQ(StripBlanksLower(" Ab C\t1 "), "abc\t1");
  EXPECT_EQ(StripBlanksLower(GB("国 A")), GB("国") + "a");
}

// IsAllDigits lets blanks surround the digits and accepts a text with no digits at all, so a true
// result doesn't promise a number. IsDigitText wants at least one digit and nothing else.
TEST(TextUtils, DigitTests) {
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits(" \t"));
  EXPECT_TRUE(IsAllDigits(" 0123\r\n"));
  EXPECT_FALSE(IsAllDigits("1 2"));
  EXPECT_FALSE(IsAllDigits("-1"));
  EXPECT_FALSE(IsDigitText(""));
  EXPECT_TRUE(IsDigitText("0123456789"));
  EXPECT_FALSE(IsDigitText(" 1"));
  EXPECT_TRUE(IsDigitText(std::string(255, '7')));
  // From 256 bytes on the answer is an exception, not false, even when every byte is a digit.
  EXPECT_THROW(IsDigitText(std::string(256, '7')), ERangeError);
}

TEST(TextUtils, SkipLeadingBlanksPassesControlBytesAndTheDoubleByteBlank) {
  EXPECT_EQ(SkipLeadingBlanks(""), "");
  // The tab, the 01 byte, the A1 A1 pair and the spaces between them are all passed; skipping
  // stops at the "a", so the later blanks stay.
  EXPECT_EQ(SkipLeadingBlanks("\t\x01 \xA1\xA1 a b "), "a b ");
  EXPECT_EQ(SkipLeadingBlanks("\xA1\xA1\xA1\xA1"), "");
  // A1 before another trail byte is a character, and a lone A1 at the end stays.
  EXPECT_EQ(SkipLeadingBlanks(" \xA1\xA2"), "\xA1\xA2");
  EXPECT_EQ(SkipLeadingBlanks(" \xA1"), "\xA1");
}

TEST(TextUtils, GetDelimitedField) {
  // Fields count from 1. The two adjacent delimiters make field 3 empty, and a number below 1 or
  // past the last field gives an empty text too, so the result can't tell an empty field from a
  // missing one.
  const std::pair<int32_t, const char*> cases[] = {{1, "a"}, {2, "b"}, {3, ""}, {4, "c"},
                                                   {5, ""},  {0, ""},  {-1, ""}};
  for (const auto& [n, field] : cases) EXPECT_EQ(GetDelimitedField("a;b;;c", n, ';'), field) << n;
  EXPECT_EQ(GetDelimitedField("", 1, ';'), "");
  EXPECT_EQ(GetDelimitedField("abc", 1, ';'), "abc");
}

TEST(TextUtils, PrefixZeroPadded) {
  struct Case {
    int32_t number, digits;
    const char* result;
  };
  // The rows fit a limit of 10 to the power digits + 1, which the number must stay below: 3 digits
  // allow 9999 but not 10000, and -1 allows only numbers below 1. The sign isn't counted among the
  // digits, so -5 still gets eight of them.
  const Case cases[] = {
      {123, 8, "pp00000123"},
      {-5, 8, "pp-00000005"},
      {42, 5, "pp00042"},
      {42, 10, "pp0000000042"},
      {9999, 3, "pp00009999"},  // other digit counts format with 8 digits ...
      {10000, 3, "old"},        // ... but keep their limit
      {999999999, 8, "pp999999999"},
      {1000000000, 8, "old"},
      {0, -1, "pp00000000"},
      {1, -1, "old"},
      {0, -2, "old"},
      {std::numeric_limits<int32_t>::max(), 10, "pp2147483647"},
  };
  for (const Case& c : cases) {
    // A refused number must leave the target as it was, which shows only if it starts with a text
    // of its own.
    std::string result = "old";
    PrefixZeroPadded("pp", c.number, c.digits, result);
    EXPECT_EQ(result, c.result) << c.number << " " << c.digits;
  }
}

// Digits alone get the given prefix, and two letters followed by digits keep their own in lower
// case; both are padded to eight digits once the blanks are gone. Names of another shape come back
// as typed, capitals included, as does "1234567890", which is over the eight-digit limit of
// 999999999.
TEST(TextUtils, NormalizeAccountName) {
  const std::pair<const char*, const char*> cases[] = {
      {"123", "pp00000123"}, {"Ab12", "ab00000012"},         {" A b 1 2", "ab00000012"},
      {"ab12cd", "ab12cd"},  {"ABCDEFGHIJ1", "ABCDEFGHIJ1"}, {"", "pp00000000"},
      {"  ", "pp00000000"},  {"1234567890", "1234567890"},   {"Abc", "Abc"},
      {"12ab", "12ab"},
  };
  for (const auto& [account, sent] : cases) EXPECT_EQ(NormalizeAccountName(account, "pp"), sent) << account;
}

TEST(TextUtils, VersionTextOnlyForTheProgramItself) {
  EXPECT_EQ(GetFileVersionText(ProgramFile()), Machine().versionText);
  // Without this check the comparison above would also hold for two empty texts.
  EXPECT_FALSE(GetFileVersionText(ProgramFile()).empty());
  EXPECT_EQ(GetFileVersionText(""), "");
  EXPECT_EQ(GetFileVersionText("/bin/sh"), "");
}

TEST(TextUtils, LocalIpAddressIsTheLastOneWhateverTheCount) {
  // Machine() is shared with the other tests of the process, so the addresses are put back at the
  // end. The checks between are EXPECTs, which don't leave the test on failure and so can't skip
  // that step.
  const std::vector<std::string> saved = Machine().ipv4Addresses;
  Machine().ipv4Addresses.clear();
  EXPECT_EQ(GetLocalIpAddress(), "");
  // Twelve addresses tell the last in the list from the last in text order, which would be
  // 10.0.0.9.
  for (int i = 1; i <= 12; ++i) Machine().ipv4Addresses.push_back(Format("10.0.0.%d", i));
  EXPECT_EQ(GetLocalIpAddress(), "10.0.0.12");
  Machine().ipv4Addresses = saved;
}

TEST(TextUtils, ReverseAndUpperCase) {
  // The reversal goes byte by byte, so B9 FA becomes FA B9 and is no longer the same character.
  // The expected literal is split because the hex escape would otherwise swallow the "ba" after
  // it.
  EXPECT_EQ(ReverseText("ab\xB9\xFA"),
            "\xFA\xB9"
            "ba");
  // The brace and the backquote are the direct neighbours of z and a, so they catch a range that
  // is one too wide.
  EXPECT_EQ(UpperCaseLatinLetters("az{`AZ09" + GB("国")), "AZ{`AZ09" + GB("国"));
}

TEST(TextUtils, WrapTextAtColumn) {
  const std::string wide = GB("国");  // two bytes, two columns
  struct Case {
    std::string text;
    uint8_t width;
    std::string wrapped;
  };
  // A single byte whose column would reach the width starts a new line, so width 4 holds three of
  // them: in "abcdef" the d would be column 4 and gets the CR before it. At width 1 every byte
  // reaches the limit, even the first.
  const Case cases[] = {
      {"abcdef", 4, "abc\rdef"},
      {"abcd", 4, "abc\rd"},  // the last byte is examined too
      {"abcdefghij", 4, "abc\rdef\rghi\rj"},
      {"ab" + wide + "cd", 4, "ab" + wide + "\rcd"},  // a double-byte character may reach the width
      {"a" + wide + wide, 4, "a" + wide + "\r" + wide},
      {"ab\rcdef", 4, "ab\rcd\ref"},  // a CR restarts the count (and takes a column itself)
      {"abc", 1, "\ra\rb\rc"},
      {"", 4, ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    WrapTextAtColumn(text, c.width);
    EXPECT_EQ(text, c.wrapped) << c.text;
  }
  std::string large(65535, 'x');
  EXPECT_NO_THROW(WrapTextAtColumn(large, 255));
  std::string tooLarge(65536, 'x');
  EXPECT_THROW(WrapTextAtColumn(tooLarge, 255), ERangeError);
}

TEST(TextUtils, SortBytes) {
  std::vector<uint8_t> bytes = {5, 3, 9, 3, 0, 255, 1};
  // The second argument is the last index to sort, not a count: 4 sorts the first five bytes, and
  // 255 and 1 keep their places.
  SortBytes(bytes, 4);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 3, 3, 5, 9, 255, 1}));
  SortBytes(bytes, 0);
  // An empty span has -1 as its last index, which is accepted and does nothing.
  SortBytes(std::span<uint8_t>(), -1);
  EXPECT_THROW(SortBytes(bytes, 7), ERangeError);
}

TEST(TextUtils, QuadrantOfPoint) {
  const int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t ox, oy, tx, ty, quadrant;
  };
  // The y axis points down. A point straight right or up is in 1, straight down in 2 and straight
  // left in 3. The last two rows are further apart than int32 can hold: from kMin to kMax a 32-bit
  // difference would wrap to -1 and turn quadrant 1 into 3.
  const Case cases[] = {
      {10, 10, 10, 10, 0},   {10, 10, 15, 10, 1},         {10, 10, 10, 5, 1}, {10, 10, 10, 15, 2},
      {10, 10, 15, 15, 2},   {10, 10, 5, 10, 3},          {10, 10, 5, 15, 3}, {10, 10, 5, 5, 4},
      {kMin, 0, kMax, 0, 1}, {kMax, kMin, kMin, kMax, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(QuadrantOfPoint(c.ox, c.oy, c.tx, c.ty), c.quadrant);
}

TEST(TextUtils, IdFromWordAndHighByte) {
  // The high byte loses its lowest bit before it goes above the word: 0x03 becomes 1, giving
  // 0x11234, and 0xFF becomes 0x7F, giving 0x7FFFFF.
  EXPECT_EQ(IdFromWordAndHighByte(0x1234, 0x03), 0x11234);
  EXPECT_EQ(IdFromWordAndHighByte(0xFFFF, 0xFF), 8388607);
}

TEST(TextUtils, ByteCutsNeverSplitADoubleByteCharacter) {
  const std::string sword = GB("剑");
  struct Case {
    std::string text;
    size_t most;
    std::string cut;
  };
  // The limit is in bytes, and the sword takes two. After "abcde" only its first half would fit
  // into 6, so the cut falls back to 5; three swords cut at 5 keep two, or 4 bytes.
  const std::vector<Case> cases = {
      {"abcdefg", 6, "abcdef"},
      {"abc", 6, "abc"},
      {"abcde" + sword, 6, "abcde"},
      {"abcd" + sword + "x", 6, "abcd" + sword},
      {sword + sword + sword, 5, sword + sword},
      {"", 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutToWholeCharacters(c.text, c.most), c.cut) << c.text;
}

}  // namespace
