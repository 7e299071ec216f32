// The piece files of the interiors: the masks come off, the listed pictures are raised by 16 without
// overflowing a byte, 443 and 444 trade places, and damaged files are read bounded and logged.
#include "features/housing/piece_files.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/error_log_capture.h"
#include "support/house_piece_files.h"

namespace {

// The tests build piece files in memory, load them into a TPieceFiles and read single records
// back. Attributes and definitions are two separate tables, each loaded by its own call that
// answers false and leaves its table empty when the file as a whole cannot be used. A bad single
// definition shows only when it is read. PieceBytes turns the builders' strings into the byte
// vectors the loaders take.
std::vector<uint8_t> PieceBytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// The caller passes in the pictures to raise. They stand out of numeric order, and 101 and 120 are
// left out of the list.
constexpr std::array<uint16_t, 2> kRaised{113, 7};

TEST(PieceFilesTest, AttributesMapPicturesToTheirLastRecordAndRaiseTheListedOnes) {
  TPieceFiles files;
  const std::vector<uint8_t> bytes = PieceBytes(MakePieceAttributeFile(
      {{101, 0, 1, 0}, {113, 1, 1, 4}, {120, 0, 4, 0}, {7, 2, 1, 250}, {101, 1, 2, 9}}));
  ASSERT_TRUE(files.LoadAttributes(bytes, kRaised, "a"));
  // The file's 4 plus 16. For picture 7 the sum of 266 would wrap to 10 in one byte, so the loaded
  // field has to be wider.
  EXPECT_EQ(files.AttributeOf(113).HeightAdjust, 20);
  EXPECT_EQ(files.AttributeOf(7).HeightAdjust, 266) << "250 + 16 is kept whole";
  EXPECT_EQ(files.AttributeOf(101).Frames, 2) << "the last record of a number wins";
  EXPECT_EQ(files.AttributeOf(120).Frames, 4);
  EXPECT_EQ(files.AttributeOf(999).Picture, 101) << "numbers without a record map to record 0";
}

TEST(PieceFilesTest, TooManyAttributeRecordsLeaveTheTableEmptyAndATrailingPieceIsNotRead) {
  ErrorLogCapture log;
  TPieceFiles files;
  // 2002 is one more than the table takes: the whole file is refused rather than cut short, while
  // the 2001 records further down load.
  const std::vector<PieceAttributeFixture> many(2002, {1, 0, 1, 0});
  EXPECT_FALSE(files.LoadAttributes(PieceBytes(MakePieceAttributeFile(many)), {}, "many"));
  EXPECT_FALSE(files.HasAttributes());
  // With no record 0 to fall back on, the look-up still answers, with a record whose Frames is 0.
  EXPECT_EQ(files.AttributeOf(1).Frames, 0);
  EXPECT_NE(log.Text().find("many"), std::string::npos);
  // Bytes after the last whole record are left unread; the whole records count.
  std::string ragged = MakePieceAttributeFile({{1, 0, 5, 0}});
  ragged.append("xyz");
  EXPECT_TRUE(files.LoadAttributes(PieceBytes(ragged), {}, "ragged"));
  EXPECT_EQ(files.AttributeOf(1).Frames, 5);
  const std::vector<PieceAttributeFixture> most(2001, {1, 0, 3, 0});
  EXPECT_TRUE(files.LoadAttributes(PieceBytes(MakePieceAttributeFile(most)), {}, "most"));
}

TEST(PieceFilesTest, DefinitionsLoseTheirMasksAndTradePictures443And444) {
  std::vector<PieceDefinitionFixture> kinds = HousePieceDefinitions();
  kinds[3] = {.cls = 2, .extentI = 1, .extentJ = 4, .cells = {{443, 0, 0}, {444, -1, 2}, {445, 0, -3}}};
  TPieceFiles files;
  ASSERT_TRUE(files.LoadDefinitions(PieceBytes(MakePieceDefinitionFile(kinds)), "d"));
  EXPECT_EQ(files.DefinitionCount(), 78);
  PieceDefinition d;
  ASSERT_TRUE(files.ReadDefinition(25, d, true));
  EXPECT_EQ(d.Class, 1);
  EXPECT_EQ(d.ExtentI, 2);
  EXPECT_EQ(d.ExtentJ, 3);
  ASSERT_EQ(d.CellCount, 2);
  EXPECT_EQ(d.Cells[1].Picture, 101);
  EXPECT_EQ(d.Cells[1].OffsetI, -1);
  EXPECT_EQ(d.Cells[1].OffsetJ, -2);
  ASSERT_TRUE(files.ReadDefinition(77, d, true)) << "the last definition has no size entry";
  EXPECT_EQ(d.CellCount, 0);
  // The pictures trade places on reading, not on loading: the same loaded file gives 444 first
  // with true and 443 first with false. Picture 445 stays as it is either way.
  ASSERT_TRUE(files.ReadDefinition(3, d, true));
  EXPECT_EQ(d.Class, 2);
  EXPECT_EQ(d.Cells[0].Picture, 444);
  EXPECT_EQ(d.Cells[1].Picture, 443);
  EXPECT_EQ(d.Cells[2].Picture, 445);
  ASSERT_TRUE(files.ReadDefinition(3, d, false)) << "the headquarters keeps its numbers";
  EXPECT_EQ(d.Cells[0].Picture, 443);
  // 78 definitions are numbered 0 to 77. The failed read also empties the three cells left in d by
  // the read before.
  EXPECT_FALSE(files.ReadDefinition(78, d, true));
  EXPECT_EQ(d.CellCount, 0);
}

TEST(PieceFilesTest, DamagedDefinitionFilesAreReadBoundedAndLogged) {
  ErrorLogCapture log;
  std::vector<PieceDefinitionFixture> kinds = HousePieceDefinitions();
  TPieceFiles files;
  // The stated count of 1001 is refused, although the builder was given the usual definitions.
  EXPECT_FALSE(files.LoadDefinitions(PieceBytes(MakePieceDefinitionFile(kinds, 1001)), "count"));
  EXPECT_FALSE(files.HasDefinitions());
  // Entry 4 of the position table is replaced, first by a negative value and then by one far
  // beyond the file's end. One bad entry refuses the whole file.
  EXPECT_FALSE(
      files.LoadDefinitions(PieceBytes(MakePieceDefinitionFile(kinds, std::nullopt, {{4, -1}})), "neg"));
  EXPECT_FALSE(files.LoadDefinitions(PieceBytes(MakePieceDefinitionFile(kinds, std::nullopt, {{4, 1 << 30}})),
                                     "past"));
  // 100 bytes end inside the table, before any definition.
  EXPECT_FALSE(files.LoadDefinitions(PieceBytes(MakePieceDefinitionFile(kinds).substr(0, 100)), "table"));
  EXPECT_FALSE(files.LoadDefinitions({}, "empty"));
  PieceDefinition d;
  EXPECT_FALSE(files.ReadDefinition(25, d, true));

  // 52 cells, or cells beyond the definition's size: that definition stays empty, the others read.
  kinds[5] = {.cls = 1, .extentI = 1, .extentJ = 1, .cells = std::vector<PieceCellFixture>(52, {1, 0, 0})};
  // The definition states three cells but holds one, so reading by the stated count would run past
  // its end.
  kinds[6] = {.cls = 1, .extentI = 1, .extentJ = 1, .cells = {{1, 0, 0}}, .statedCells = 3};
  // Loading succeeds in spite of the two bad definitions; they are refused one by one in
  // ReadDefinition, and 25 still reads.
  ASSERT_TRUE(files.LoadDefinitions(PieceBytes(MakePieceDefinitionFile(kinds)), "cells"));
  EXPECT_FALSE(files.ReadDefinition(5, d, true));
  EXPECT_EQ(d.CellCount, 0);
  EXPECT_FALSE(files.ReadDefinition(6, d, true));
  EXPECT_TRUE(files.ReadDefinition(25, d, true));
  for (const char* name : {"count", "neg", "past", "table", "cells"})
    EXPECT_NE(log.Text().find(name), std::string::npos) << name;
}

}  // namespace
