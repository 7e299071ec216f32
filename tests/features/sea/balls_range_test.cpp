// The throw-range file "dat\snowlen.dat" and the range step of a distance in one of its rows, and the time
// bar that fills over its seconds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "common/timers.h"
#include "features/sea/throw_range_table.h"
#include "features/sea/time_bar.h"
#include "support/throw_range_writer.h"

namespace {

TEST(ThrowRangeTable, ReadsWholeRowsAndGivesTheStepOfADistance) {
  const TThrowRangeTable table = ReadThrowRangeTable(ThrowRangeFixture());
  EXPECT_EQ(table[0][0], 100);
  EXPECT_EQ(table[0][30], 400);
  EXPECT_EQ(table[1][14], 300);
  EXPECT_EQ(table[2][1], 70);
  EXPECT_EQ(table[3][0], 0) << "rows the file does not give stay 0";
  struct Case {
    int32_t row;
    int32_t distance;
    int32_t step;
  };
  const Case cases[] = {
      {0, 99, 15},  {0, 100, 15}, {0, 109, 15},  {0, 110, 16},
      {0, 399, 44}, {0, 400, 45}, {0, 5000, 45}, {1, 250, 45},  // a row that does not grow brackets nothing
      {3, 0, 45},  // an empty row: every distance is past its end
  };
  for (const Case& c : cases)
    EXPECT_EQ(RangeStepInRow(table[static_cast<size_t>(c.row)], c.distance), c.step)
        << c.row << " " << c.distance;

  // A cut last row is left out; past 360 rows nothing more is read; a column that is no number is 0.
  const std::string whole = ThrowRangeFixture();
  EXPECT_EQ(ReadThrowRangeTable(whole.substr(0, whole.size() - 1))[2][0], 0);
  const TThrowRangeTable full = ReadThrowRangeTable(ThrowRangeFixture(361));
  EXPECT_EQ(full[359][0], 50);
  std::string bad = ThrowRangeRowBytes(RisingThrowRow(100, 10));
  bad.replace(1, 3, "1x2");
  bad.replace(5, 3, "   ");
  const TThrowRangeTable badTable = ReadThrowRangeTable(bad);
  EXPECT_EQ(badTable[0][0], 0);
  EXPECT_EQ(badTable[0][1], 0);
  EXPECT_EQ(badTable[0][2], 120);
}

TEST(ThrowRangeTable, TheFuzzSeedIsTheFixtureFile) {
  const char* source = std::getenv("JICHUAN_SOURCE_DIR");
  if (source == nullptr) GTEST_SKIP() << "JICHUAN_SOURCE_DIR is not set";
  std::ifstream seed(std::string(source) + "/fuzz/seeds/throw_range_table/whole", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(seed), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes, ThrowRangeFixture());
}

TEST(TimeBar, FillsOverItsSecondsAndTheFullKindNeverEnds) {
  FrameTick = 1000;
  TDox_TimeBar bar;
  bar.Start(1, TRect{10, 5, 79, 12}, TRect{8, 3, 81, 14}, 0x1234, 0x07E0, 5);
  FrameTick += 2500;
  bar.Advance();
  EXPECT_EQ(bar.FilledWidth(), 34);
  EXPECT_EQ(bar.rest.Left, 44);
  EXPECT_EQ(bar.done, 0);
  FrameTick += 2499;
  bar.Advance();
  EXPECT_EQ(bar.done, 0);
  FrameTick += 1;
  bar.Advance();
  EXPECT_EQ(bar.FilledWidth(), 69);
  EXPECT_EQ(bar.done, 1);

  TDox_TimeBar full;
  full.Start(2, TRect{10, 5, 79, 12}, TRect{8, 3, 81, 14}, 0, 0, 5);
  EXPECT_EQ(full.FilledWidth(), 69);
  FrameTick += 10000;
  full.Advance();
  EXPECT_EQ(full.done, 0);
}

}  // namespace
