// The INI reader and writer.
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/files.h"
#include "support/test_dirs.h"

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
  ScratchDir dir;
  // The blanks around ChineseType and its value belong to the test: both must be trimmed for the
  // look-up below to find 1. The same key stands in two sections, so a look-up that ignored the
  // section would mix up 1 and 7.
  std::string name =
      dir.Write("Game.ini",
                "; comment\r\n[ChineseTranslate]\r\n ChineseType = 1 \r\nHex=0x10\r\nBad=12x\r\n"
                "[Other]\r\nChineseType=7\r\n");
  TIniFile ini(name);
  EXPECT_EQ(ini.ReadInteger("chinesetranslate", "CHINESETYPE", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Other", "ChineseType", 0), 7);
  EXPECT_EQ(ini.ReadInteger("ChineseTranslate", "Hex", 0), 16);
  // The default stands in for text that is not a number as a whole: 12x gives 5, not its leading
  // 12.
  EXPECT_EQ(ini.ReadInteger("ChineseTranslate", "Bad", 5), 5);
  EXPECT_EQ(ini.ReadInteger("ChineseTranslate", "Missing", -3), -3);
  EXPECT_EQ(ini.ReadString("Nowhere", "x", "def"), "def");
  EXPECT_TRUE(ini.ValueExists("OTHER", "chinesetype"));
  EXPECT_FALSE(ini.SectionExists("none"));
}

TEST(IniFile, IntegersTakeOneSignAndDigitsRightAfterIt) {
  ScratchDir dir;
  // Each key is read with the default 99, which no line here spells, so 99 means refused. -$1f is
  // -(16 + 15) = -31. Eight hex digits are taken as a 32-bit pattern, so 0xFFFFFFFF is -1, while
  // decimal 2147483648, one above INT32_MAX, is refused.
  TIniFile ini(dir.Write("Signs.ini",
                         "[S]\nPlus=+5\nMinusHex=-$1f\nLowest=-2147483648\nTop=0xFFFFFFFF\n"
                         "TwoSigns=--5\nLimit=--9223372036854775808\nBlank=- 5\nSignedHex=0x-5\n"
                         "DollarSign=$+5\nBeyond=2147483648\nPrefixOnly=0x\n"));
  const struct {
    const char* key;
    int32_t value;
  } cases[] = {{"Plus", 5},        {"MinusHex", -31}, {"Lowest", INT32_MIN}, {"Top", -1},
               {"TwoSigns", 99},   {"Limit", 99},     {"Blank", 99},         {"SignedHex", 99},
               {"DollarSign", 99}, {"Beyond", 99},    {"PrefixOnly", 99}};
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger("S", c.key, 99), c.value) << c.key;
}

TEST(IniFile, WritesGoToTheFileAtOnceAndCreateIt) {
  ScratchDir dir;
  std::string name = dir.Path() + "new.ini";
  {
    TIniFile ini(name);
    ini.WriteInteger("A", "x", 1);
    ini.WriteInteger("B", "y", 2);
    ini.WriteInteger("a", "z", 3);   // same section, other case
    // A replaced key keeps its place but takes the new spelling, hence X before z in the text
    // below.
    ini.WriteInteger("A", "X", -4);  // replaces x
  }
  EXPECT_EQ(dir.Read("new.ini"), "[A]\r\nX=-4\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
  TIniFile again(name);
  EXPECT_EQ(again.ReadInteger("a", "x", 0), -4);
  again.DeleteKey("A", "z");
  again.EraseSection("B");
  // Read while the object is still alive, so the deletions cannot have waited for its destructor.
  EXPECT_EQ(dir.Read("new.ini"), "[A]\r\nX=-4\r\n\r\n");
}

TEST(IniFile, IntegerTextIsDecimalOrHexadecimalAndNothingElse) {
  struct Case {
    const char* text;
    bool valid;
    int32_t value;
  };
  const Case cases[] = {
      {"12", true, 12},
      {"-12", true, -12},
      {"+7", true, 7},
      {"0x10", true, 16},
      {"$ff", true, 255},
      {"-$10", true, -16},
      {"0xFFFFFFFF", true, -1},
      {"2147483647", true, INT32_MAX},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"0x100000000", false, 0},
      {"12x", false, 0},
      {"", false, 0},
      {"--5", false, 0},
      {"- 5", false, 0},
      {"0x", false, 0},
      {"0x-5", false, 0},
      {"abc", false, 0},
  };
  for (const Case& c : cases) {
    // 99 must survive a refused text: a failing parse returns false and leaves the output as it
    // was.
    int32_t value = 99;
    EXPECT_EQ(ParseIniInteger(c.text, value), c.valid) << c.text;
    EXPECT_EQ(value, c.valid ? c.value : 99) << c.text;
  }
}
