// Loading and switching the glyph files, raw glyph bits, and the glyph index of Big5 codes.
#include "media/glyph_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "common/language.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "support/error_log_capture.h"
#include "support/glyph_file_writer.h"
#include "support/test_dirs.h"

namespace {

// Points both roots at a scratch directory for the length of a test. The loaded fonts, the two
// language settings and the roots are globals, so TearDown frees or resets them. A test may
// therefore rely on starting with language 0 and no fonts loaded, as the first CopyGlyphBits check
// does.
class GlyphFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoots_ = {ResourceRoot, ClientRoot};
    ResourceRoot = ClientRoot = dir_.Path();
  }
  void TearDown() override {
    FreeGlyphFiles();
    GlyphChineseType = 0;
    ChineseType = 0;
    ResourceRoot = savedRoots_.resourceRoot;
    ClientRoot = savedRoots_.clientRoot;
  }
  // Both languages: the half-width 'A' differs, so that a test can tell which files are loaded.
  void WriteBothLanguages() {
    GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
    // In a row string '#' is a set pixel, counted from the top bit: "#" loads as 0x80 and ".#" as
    // 0x40. The same writers serve both calls, so the second SetHalf has to replace the first
    // glyph. If it added to it, the byte would be 0xC0.
    WriteGlyphFiles(dir_, 0, small.SetHalf('A', {"#"}), large.SetHalf('A', {"#"}));
    WriteGlyphFiles(dir_, 1, small.SetHalf('A', {".#"}), large.SetHalf('A', {".#"}));
  }
  // The first byte of the small half-width 'A' as loaded.
  uint8_t LoadedSmallA() const { return SmallGlyphFont()[size_t{'A'} * kSmallHalfGlyphBytes]; }

  ScratchDir dir_;
  ResourceRoots savedRoots_;
};

TEST_F(GlyphFilesTest, LoadsTheFilesOfTheLanguageDescrambled) {
  GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
  // Rows that are shorter than the glyph, or left out, stay blank: symbol 815 given as "#" is
  // expected to load as 0x80, 0x00.
  small.SetHalf('A', {"#.......", "........", ".......#"})
      .SetMain(66, {"#.......#......."})
      .SetSymbol(815, {"#"});
  large.SetHalf('A', {"#..............#"})
      .SetMain(13093, {"#......................#"})
      .SetSymbol(772, {".#"});
  WriteGlyphFiles(dir_, 1, small, large);

  SetChineseTypeAndReloadFonts(1);
  ASSERT_EQ(SmallGlyphFont().size(), size_t{kSmallGlyphFileSize});
  ASSERT_EQ(LargeGlyphFont().size(), size_t{kLargeGlyphFileSize});

  // Glyph kinds with the offset of each glyph's last byte.
  struct Case {
    int32_t kind;
    // CopyGlyphBits is addressed by a glyph's last byte, not its first. Small 'A' occupies 975 to
    // 989, hence 65 * 15 + 14.
    int32_t endOffset;
    std::vector<uint8_t> firstBytes;
  };
  // A font holds 256 half-width glyphs, then the main glyphs, then the symbols. Small: 256 * 15 =
  // 3840, and 3840 + 13094 * 30 = 396660. Large: 256 * 48 = 12288, and 12288 + 13094 * 72 =
  // 955056. Main glyph 13093 is thus the last one before the symbols and would show a start that
  // is off by one glyph.
  const Case cases[] = {
      {kSmallHalfBits, 'A' * 15 + 14, {0x80, 0x00, 0x01}},
      {kSmallFullBits, 3840 + 66 * 30 + 29, {0x80, 0x80}},
      {kSmallFullBits, 396660 + 815 * 30 + 29, {0x80, 0x00}},
      {kLargeHalfBits, 'A' * 48 + 47, {0x80, 0x01}},
      {kLargeFullBits, 12288 + 13093 * 72 + 71, {0x80, 0x00, 0x01}},
      {kLargeFullBits, 955056 + 772 * 72 + 71, {0x40, 0x00}},
  };
  for (const Case& c : cases) {
    // 72 bytes hold the largest glyph, 24 rows of three bytes.
    std::array<uint8_t, 72> bits{};
    ASSERT_GT(Tqo_Chinese::CopyGlyphBits(bits, c.kind, c.endOffset), 0u) << c.kind << " " << c.endOffset;
    for (size_t i = 0; i < c.firstBytes.size(); ++i) EXPECT_EQ(bits[i], c.firstBytes[i]) << c.endOffset;
  }
}

TEST_F(GlyphFilesTest, CopyGlyphBitsCopiesNothingOutsideTheFontOrItsKinds) {
  WriteGlyphFiles(dir_, 0, GlyphFontWriter(GlyphFontKind::Small), GlyphFontWriter(GlyphFontKind::Large));
  std::array<uint8_t, 72> bits;
  // A filler that no call may touch, so that a refused copy can be told from one that wrote blank
  // pixels.
  bits.fill(0xEE);
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, 1, 29), 0u) << "nothing loaded yet";
  SetChineseTypeAndReloadFonts(0);
  // An end offset of 100 leaves room for a glyph of any size used here, so 0 and 5 are refused for
  // the kind alone.
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, 0, 100), 0u);
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, 5, 100), 0u);
  // A small half-width glyph has 15 bytes; ending at 13 it would start at -1.
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, kSmallHalfBits, 13), 0u) << "starts before the file";
  // Offsets count from 0, so the file size itself is one past the last valid end offset.
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, kSmallFullBits, kSmallGlyphFileSize), 0u)
      << "ends past the file";
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, kLargeFullBits, kLargeGlyphFileSize), 0u);
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, kLargeFullBits, -1), 0u);
  // The glyph occupies bytes 0 to 47, which the font has. The refusal comes from the destination
  // being one byte short of 48.
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(std::span<uint8_t>(bits).first(47), kLargeHalfBits, 47), 0u)
      << "destination too small";
  EXPECT_EQ(bits[0], 0xEE);
  // The return value is the number of bytes copied, which is the glyph size of the kind.
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, kSmallFullBits, kSmallGlyphFileSize - 1), 30u) << "last glyph";
  EXPECT_EQ(Tqo_Chinese::CopyGlyphBits(bits, kLargeFullBits, kLargeGlyphFileSize - 1), 72u);
}

TEST_F(GlyphFilesTest, SwitchingLanguageReloadsAndStoresTheSetting) {
  WriteBothLanguages();
  dir_.Write("GameSetting.ini", "");
  SetChineseTypeAndReloadFonts(1);
  EXPECT_EQ(GlyphChineseType, 1);
  EXPECT_EQ(LoadedSmallA(), 0x40);
  SaveChineseType(dir_.Path());  // the shut-down writes back the language chosen last
  ReadChineseType(dir_.Path());
  EXPECT_EQ(ChineseType, 1) << "written to GameSetting.ini";

  // No SaveChineseType follows this switch. The setting read back as 1 before, so the 0 read below
  // has to come from the switch itself.
  SetChineseTypeAndReloadFonts(0);
  EXPECT_EQ(LoadedSmallA(), 0x80);
  ReadChineseType(dir_.Path());
  EXPECT_EQ(ChineseType, 0);
}

TEST_F(GlyphFilesTest, StartUpLoadsTheInterfaceLanguage) {
  WriteBothLanguages();
  ChineseType = 1;
  // Takes the language from ChineseType and carries it over to GlyphChineseType, which the loading
  // goes by.
  InitGlyphFiles();
  EXPECT_EQ(GlyphChineseType, 1);
  EXPECT_EQ(LoadedSmallA(), 0x40);
  EXPECT_FALSE(FileExists(dir_ / "GameSetting.ini")) << "start-up loading stores nothing";
  ChineseType = 0;
  // A second call replaces fonts that are already loaded.
  InitGlyphFiles();
  EXPECT_EQ(LoadedSmallA(), 0x80);
}

TEST_F(GlyphFilesTest, MissingOrShortFilesFailAndLeaveNoBuffers) {
  const std::string small = GlyphFontWriter(GlyphFontKind::Small).FileBytes();
  const std::string large = GlyphFontWriter(GlyphFontKind::Large).FileBytes();
  struct Case {
    const char* what;
    int16_t language;
    std::string smallBytes;  // "-" leaves the file out
    std::string largeBytes;
  };
  // A short small file of language 0 is absent from this table because it is padded instead of
  // refused; SimplifiedSmallFileIsReadWhole covers it.
  const Case cases[] = {
      {"no small file", 0, "-", large},
      {"no large file", 1, small, "-"},
      {"short large file", 0, small, large.substr(0, kLargeGlyphFileSize - 1)},
      {"short traditional small file", 1, small.substr(0, kSmallGlyphFileSize - 1), large},
  };
  for (const Case& c : cases) {
    // Holds the incomplete pair, while dir_ holds a complete one of the same language. Switching
    // ResourceRoot between the two selects which pair the next load sees.
    ScratchDir dir;
    ResourceRoot = dir.Path();
    const std::string ext = c.language == 0 ? ".jpc" : ".twn";
    if (c.smallBytes != "-") dir.Write("font/tatpc1" + ext, c.smallBytes);
    if (c.largeBytes != "-") dir.Write("font/tatpc2" + ext, c.largeBytes);
    WriteGlyphFiles(dir_, c.language, GlyphFontWriter(GlyphFontKind::Small),
                    GlyphFontWriter(GlyphFontKind::Large));
    ResourceRoot = dir_.Path();
    // Without this load the buffers would be empty anyway, and the checks below could not tell
    // whether a failed load clears them.
    SetChineseTypeAndReloadFonts(c.language);  // a complete pair loads first
    ResourceRoot = dir.Path();
    // Created after the good load, so that the text searched below belongs to the failing one.
    const ErrorLogCapture log;
    EXPECT_THROW(SetChineseTypeAndReloadFonts(c.language), EInOutError) << c.what;
    EXPECT_TRUE(SmallGlyphFont().empty()) << c.what;
    EXPECT_TRUE(LargeGlyphFont().empty()) << c.what;
    // The file that fails is named in the error log.
    const std::string failing = std::string(c.smallBytes == small ? "tatpc2" : "tatpc1") + ext + ">";
    EXPECT_NE(log.Text().find(failing), std::string::npos) << c.what << log.Text();
  }
}

TEST_F(GlyphFilesTest, SimplifiedSmallFileIsReadWhole) {
  GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
  // Symbol 815 is the last glyph of the small font, so its first row is the byte 30 before the
  // end: 0xFF when the whole file is read, blank when the file is short.
  const std::string full = small.SetHalf('A', {"#"}).SetSymbol(815, {"########"}).FileBytes();
  dir_.Write("font/tatpc2.jpc", large.FileBytes());

  // Short: the bytes it lacks are blank, and the file is named in the error log.
  dir_.Write("font/tatpc1.jpc", full.substr(0, 1000));
  {
    const ErrorLogCapture log;
    SetChineseTypeAndReloadFonts(0);
    EXPECT_NE(log.Text().find("tatpc1.jpc>: Glyph file"), std::string::npos) << log.Text();
  }
  ASSERT_EQ(SmallGlyphFont().size(), size_t{kSmallGlyphFileSize});
  // 'A' starts at 975 and so lies within the 1000 bytes that are present.
  EXPECT_EQ(LoadedSmallA(), 0x80);
  // Padding is blank after descrambling. Zeros added before it would come out as the key instead.
  EXPECT_EQ(SmallGlyphFont()[kSmallGlyphFileSize - 30], 0x00);

  // Long: the bytes beyond the font's size are ignored.
  dir_.Write("font/tatpc1.jpc", full + std::string(5000, '\x55'));
  SetChineseTypeAndReloadFonts(0);
  ASSERT_EQ(SmallGlyphFont().size(), size_t{kSmallGlyphFileSize});
  EXPECT_EQ(SmallGlyphFont()[kSmallGlyphFileSize - 30], 0xFF);
}

TEST_F(GlyphFilesTest, FontsFromMemoryFollowTheRulesOfTheFiles) {
  // The span only views the string. Passing a temporary such as small.substr(...) works because it
  // lives until the call returns; the fonts are read later, so loading has to copy the bytes.
  const auto span = [](const std::string& bytes) {
    return std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  };
  // The tests count on equal seeds giving equal noise: the files written further down use 5 and 6
  // again.
  const std::string small = GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(5).FileBytes();
  const std::string large = GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(6).FileBytes();
  // Every byte descrambled, whatever the length's remainder by eight; what a short simplified small file
  // lacks is blank.
  GlyphChineseType = 0;
  // 1003 is 125 * 8 + 3, a length with a remainder; 0 is a small file with nothing in it.
  for (size_t length : {size_t{0}, size_t{1003}, small.size()}) {
    LoadGlyphFonts(span(small.substr(0, length)), span(large));
    ASSERT_EQ(SmallGlyphFont().size(), small.size()) << length;
    // Mismatches are counted so that a broken load gives one failure, not one for each byte.
    size_t wrong = 0;
    for (size_t i = 0; i < small.size(); ++i) {
      // XOR with the key undoes itself, so the expected byte comes straight from the scrambled
      // one.
      const uint8_t want = i < length ? static_cast<uint8_t>(small[i]) ^ kGlyphFileXorKey : 0;
      wrong += SmallGlyphFont()[i] != want;
    }
    EXPECT_EQ(wrong, 0u) << length;
    EXPECT_EQ(LargeGlyphFont()[kLargeGlyphFileSize - 1],
              static_cast<uint8_t>(large.back()) ^ kGlyphFileXorKey);
  }
  // The same fonts as from the files.
  WriteGlyphFiles(dir_, 1, GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(5),
                  GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(6));
  GlyphChineseType = 1;
  LoadGlyphFiles();
  // A copy, because the next load replaces the font that SmallGlyphFont views.
  const std::vector<uint8_t> fromFiles(SmallGlyphFont().begin(), SmallGlyphFont().end());
  LoadGlyphFonts(span(small + "beyond the font"), span(large));
  EXPECT_TRUE(
      std::equal(fromFiles.begin(), fromFiles.end(), SmallGlyphFont().begin(), SmallGlyphFont().end()));
  // Short files are refused and leave no fonts.
  EXPECT_THROW(LoadGlyphFonts(span(small.substr(1)), span(large)), EInOutError);
  EXPECT_TRUE(SmallGlyphFont().empty() && LargeGlyphFont().empty());
  GlyphChineseType = 0;
  EXPECT_THROW(LoadGlyphFonts(span(small), span(large.substr(1))), EInOutError);
  EXPECT_TRUE(SmallGlyphFont().empty() && LargeGlyphFont().empty());
}

TEST_F(GlyphFilesTest, TheGenerationChangesWithTheFontsBytesOnly) {
  const auto span = [](const std::string& bytes) {
    return std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  };
  const std::string small = GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(7).FileBytes();
  const std::string large = GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(8).FileBytes();
  // One byte flipped at `at` (counted from the end when negative).
  const auto flipped = [](std::string bytes, std::ptrdiff_t at) {
    // -1 becomes size - 1, the last byte.
    bytes[static_cast<size_t>(at < 0 ? static_cast<std::ptrdiff_t>(bytes.size()) + at : at)] ^= 0x10;
    return bytes;
  };
  // A scrambled blank byte: a short file's missing bytes are blank, so cutting these off changes nothing.
  const std::string blankEnd = small.substr(0, small.size() - 3) + std::string(3, char{kGlyphFileXorKey});
  // Language 0 is needed because the table loads small files that are cut short.
  GlyphChineseType = 0;
  struct Case {
    const char* what;
    std::string small, large;
    bool changes;
  };
  // Each row is compared with the fonts left by the row before it, so the order matters. Flipping
  // the large file's last byte counts as a change once; loading that same pair again does not.
  // Offset 8 * 1000 + 5 lies inside an eight-byte group, not at its start.
  const Case cases[] = {
      {"the same fonts", small, large, false},
      {"the large file's last byte", small, flipped(large, -1), true},
      {"the same fonts again", small, flipped(large, -1), false},
      {"a small byte between words", flipped(small, 8 * 1000 + 5), flipped(large, -1), true},
      {"the same bytes again", flipped(small, 8 * 1000 + 5), flipped(large, -1), false},
      {"blank bytes", blankEnd, large, true},
      {"the blank bytes cut off", blankEnd.substr(0, blankEnd.size() - 3), large, false},
      {"the small file cut short", small.substr(0, 1001), large, true},
      {"a byte in the blank tail", small.substr(0, 1001) + std::string(1, 0x55), large, true},
  };
  LoadGlyphFonts(span(small), span(large));
  for (const Case& c : cases) {
    // Read before the load. Only whether the number differs is checked, not by how much.
    const uint32_t before = GlyphFontGeneration();
    LoadGlyphFonts(span(c.small), span(c.large));
    EXPECT_EQ(GlyphFontGeneration() != before, c.changes) << c.what;
  }
  // Freed fonts, and the same files loaded after them, are other fonts.
  uint32_t before = GlyphFontGeneration();
  FreeGlyphFiles();
  EXPECT_NE(GlyphFontGeneration(), before);
  before = GlyphFontGeneration();
  LoadGlyphFonts(span(small), span(large));
  EXPECT_NE(GlyphFontGeneration(), before);
}

TEST(GlyphIndexOfBig5, MapsLeadAndTrailBytes) {
  struct Case {
    uint8_t lead, trail;
    uint16_t index;
  };
  // A lead byte spans 157 codes: trail 0x40-0x7E gives 0 to 62 and 0xA1-0xFE gives 63 to 156. Main
  // glyphs count from 0xA4 0x40, so 0xA5 0x40 is 157. The 408 codes from 0xC6 0xA1 to 0xC8 0xFE
  // are left out of that count: 0xC9 0x40 is 37 * 157 - 408 = 5401, right after 0xC6 0x7E. The
  // first symbol, 0xA1 0x40, follows the last main glyph at 13094.
  const Case cases[] = {
      {0xA4, 0x40, 0},      {0xA4, 0xA1, 63},     {0xA4, 0x7E, 62},     {0xA5, 0x40, 157},
      {0xA1, 0x40, 13094},  {0xA3, 0xFE, 13564},  {0xC6, 0x7E, 5400},   {0xC6, 0xA1, 13502},
      {0xC7, 0x40, 13499},  {0xC8, 0xFE, 13783},  {0xC9, 0x40, 5401},   {0xF9, 0xFE, 13093},
      {0xFA, 0x40, 13094},  {0xFE, 0xFE, 13878},  {0xFF, 0xFE, 14035},  {0x41, 0x40, kSingleByteGlyph},
      {0x7F, 0xA1, 0xFFDC}, {0xA4, 0x3F, 0xFFFE}, {0x90, 0x40, 0xFFFE}, {0x80, 0xA1, 0xFFFE},
      {0xA0, 0xFE, 0xFFFE}, {0xC9, 0x00, 0xFFFE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tqo_Chinese::GlyphIndexOfBig5(c.lead, c.trail), c.index)
        << std::hex << int{c.lead} << " " << int{c.trail};
  }
  // Trail bytes 0x7F-0xA0 take the places of 0x5D-0x7E.
  for (int t = 0x7F; t <= 0xA0; ++t) {
    EXPECT_EQ(Tqo_Chinese::GlyphIndexOfBig5(0xB0, static_cast<uint8_t>(t)),
              Tqo_Chinese::GlyphIndexOfBig5(0xB0, static_cast<uint8_t>(t - 0x22)));
  }
}

}  // namespace
