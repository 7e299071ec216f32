// The action delay over art codes and speed classes (table rows, the fixed 300 ms arts, self-made arts,
// the cap and the measured frame rate), the fixed-pace arts, and the timing file's rows: whole records
// in range only, over the built-in rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/action_timing.h"
#include "common/format.h"
#include "media/resource_root.h"
#include "support/art_table_writers.h"
#include "support/test_dirs.h"

namespace {

constexpr uint32_t kFiftyFrames = 50;  // frame time 1000 div 51 = 19 ms

struct ActionTimingTest : ::testing::Test {
  void SetUp() override { InstallActionTimingTable({}); }
  void TearDown() override { InstallActionTimingTable({}); }
};

std::vector<uint8_t> TimingFileBytes(uint16_t count, const std::vector<ActionTimingRow>& rows) {
  const std::string bytes = ActionTimingFileBytes(rows, count);
  return {bytes.begin(), bytes.end()};
}

TEST_F(ActionTimingTest, CatalogueArtsTakeTheirRowAtTheSpeedClass) {
  struct Case {
    int32_t code, speedClass, delay;
  };
  const Case cases[] = {
      {100601, 10, 681},                    // 10 x (19 + 5) + 9 x (19 + 30)
      {100601, 0, 361},                     // 19 frames of 19 ms
      {300401, 10, 735},                    // all frames heavy: 15 x 49
      {399001, 5, 748},                     // pace 1: 17 x (19 + 19 x 5 div 10) + 8 x (19 + 15)
      {900004, 10, 2587},                   // pace 200: 13 x (19 + 180)
      {110807, 10, 0},                      // a row with no frames
      {100611, 10, 300},                    // level 11 of art 1006 is not in the table
      {100611, 0, 300},   {1006, 10, 300},  // neither is a bare art number
      {392601, 10, 300},                    // in the table, but art 3926 always takes 300
      {801401, 0, 300},                     // art 8014 too
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetActionDelay(c.code, c.speedClass, kFiftyFrames, {}), c.delay)
        << c.code << " " << c.speedClass;
  // A timer that counted no frames: a frame time of 1000 ms.
  EXPECT_EQ(GetActionDelay(100601, 0, 0, {}), 19000);
  EXPECT_EQ(GetActionDelay(100611, 10, 0, {}), 300);
}

TEST_F(ActionTimingTest, SelfMadeArtsCountTheirMovesAndLongDelaysStopAt65500) {
  TSelfMadeArtRecord weak{};
  weak.artNumber = 12345;
  weak.c = {80, 10, 0, 80};
  TSelfMadeArtRecord strong = weak;
  strong.artNumber = 12346;
  strong.c = {81, 10, 0, 80};
  const std::vector<TSelfMadeArtRecord> records{weak, strong};
  EXPECT_EQ(SelfMadeArtFrames(12345, records), 24);
  EXPECT_EQ(SelfMadeArtFrames(12346, records), 30);
  EXPECT_EQ(GetActionDelay(1234501, 4, kFiftyFrames, records), (19 + 12) * 24);
  EXPECT_EQ(GetActionDelay(1234601, 4, kFiftyFrames, records), 19 * 30);
  EXPECT_EQ(GetActionDelay(1234701, 4, kFiftyFrames, records), 0) << "not in the list";
  EXPECT_EQ(GetActionDelay(9999901, 4, kFiftyFrames, records), 0) << "a number past 16 bits";

  InstallActionTimingTable({{100601, {79, 200, 0}}});
  EXPECT_EQ(GetActionDelay(100601, 10, 0, {}), 65500);  // 79 x 1180 = 93220
}

// Every key of the table holds a row in the table's ranges, with or without a file: 1870 codes of 557
// art numbers; arts 3990..4146 share one row and so does every level of 5500..5522.
TEST_F(ActionTimingTest, EveryKeyOfTheTableHoldsARowInRange) {
  struct Key {
    int32_t code;
    ActionTiming timing;
  };
  for (const Key& k :
       {Key{100602, {26, 25, 21}}, Key{399001, {25, 1, 8}}, Key{407202, {25, 1, 8}}, Key{414601, {25, 1, 8}},
        Key{550001, {20, 15, 10}}, Key{552215, {20, 15, 10}}, Key{510091, {28, 100, 11}}})
    EXPECT_EQ(GetActionTiming(k.code), k.timing) << k.code;
  int32_t codes = 0;
  int32_t arts = 0;
  for (int32_t art = 1000; art < 10000; ++art) {
    bool present = false;
    for (int32_t level = 1; level <= 99; ++level) {
      const ActionTiming t = GetActionTiming(art * 100 + level);
      if (t == ActionTiming{}) continue;
      present = true;
      ++codes;
      EXPECT_TRUE(t.Frames <= 79 && t.Pace >= 1 && t.Pace <= 200 && t.HeavyFrames <= t.Frames) << art;
    }
    if (present) ++arts;
  }
  EXPECT_EQ(codes, 1870);
  EXPECT_EQ(arts, 557);
  // Keys of one or a few levels: levels 2 and 3 of art 3842, 10 and 91 of art 5100, 1 to 9 of 5508.
  EXPECT_EQ(GetActionTiming(384201), ActionTiming{});
  EXPECT_NE(GetActionTiming(384203), ActionTiming{});
  EXPECT_EQ(GetActionTiming(510011), ActionTiming{});
  EXPECT_NE(GetActionTiming(550809), ActionTiming{});
  EXPECT_EQ(GetActionTiming(550810), ActionTiming{});
  // A key row that is not on the fixed list paces the art: level 2 of art 1006 at speed class 10.
  EXPECT_EQ(GetActionDelay(100602, 10, kFiftyFrames, {}), 5 * (19 + 5) + 21 * (19 + 30));
}

TEST(FixedPaceArts, ListedArtNumbersAtAnyLevel) {
  for (int32_t code : {105001, 142201, 142499, 262701, 550015, 552901})
    EXPECT_TRUE(IsFixedPaceArt(code)) << code;
  for (int32_t code : {105101, 142101, 142501, 262501, 549901, 553001, 1050})
    EXPECT_FALSE(IsFixedPaceArt(code)) << code;
}

TEST_F(ActionTimingTest, TheFileAddsAndReplacesRowsInRangeOnly) {
  const std::vector<ActionTimingRow> rows{
      {100601, {10, 20, 0}},   // replaces a built-in row
      {120101, {12, 15, 3}},   // a new code
      {120102, {80, 15, 3}},   // frames out of range
      {120103, {12, 0, 3}},    // pace out of range
      {120104, {12, 201, 3}},  // pace out of range
      {120105, {12, 15, 13}},  // more heavy frames than frames
  };
  const std::vector<ActionTimingRow> read = ReadActionTimingRows(TimingFileBytes(6, rows));
  ASSERT_EQ(read.size(), 2u);
  InstallActionTimingTable(read);
  EXPECT_EQ(GetActionTiming(100601), (ActionTiming{10, 20, 0}));
  EXPECT_EQ(GetActionTiming(120101), (ActionTiming{12, 15, 3}));
  EXPECT_EQ(GetActionTiming(120102), ActionTiming{});
  EXPECT_EQ(GetActionTiming(900004), (ActionTiming{13, 200, 0})) << "the other built-in rows stay";

  // Whole records only, whatever the count says; a count below the records reads that many.
  std::vector<uint8_t> cut = TimingFileBytes(2, {rows[1], rows[0]});
  cut.pop_back();
  EXPECT_EQ(ReadActionTimingRows(cut).size(), 1u);
  EXPECT_EQ(ReadActionTimingRows(TimingFileBytes(1, {rows[1], rows[0]})).size(), 1u);
  EXPECT_TRUE(ReadActionTimingRows(std::vector<uint8_t>{7}).empty());
}

TEST_F(ActionTimingTest, TheInstallationsFileIsReadUnderTheResourceRoot) {
  ScratchDir dir;
  const std::string savedRoot = ResourceRoot;
  ResourceRoot = dir.Path();
  LoadActionTimingTable();  // no file: the built-in keys alone
  EXPECT_EQ(GetActionTiming(102704), ActionTiming{});
  EXPECT_EQ(GetActionTiming(100601), (ActionTiming{19, 25, 9}));
  WriteArtTables(dir);
  LoadActionTimingTable();
  ResourceRoot = savedRoot;
  for (const ActionTimingRow& row : InstallationTimingRows())
    EXPECT_EQ(GetActionTiming(row.Code), row.Timing);
  EXPECT_EQ(GetActionTiming(100601), (ActionTiming{19, 25, 9}));
}

}  // namespace
