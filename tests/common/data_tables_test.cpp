// The effect, daily-login and move-map tables, and the teleport request.
#include <gtest/gtest.h>

#include "common/client_message_queue.h"
#include "common/day_login_table.h"
#include "common/effect_table.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/move_map_table.h"
#include "platform/code_pages.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "support/error_log_capture.h"
#include "support/table_writers.h"
#include "support/test_dirs.h"

namespace {

// A copy of a (possibly packed, unaligned) record field, for comparisons that take references.
template <typename T>
T Value(T v) {
  return v;
}

// Captures message boxes for the duration of a test.
struct CapturedMessages {
  std::vector<std::string> texts;
  CapturedMessages() {
    // The hook holds this object's address, so the object must not be copied or moved while it is
    // installed. The destructor sets the hook to nullptr and not to an earlier one, so two
    // captures cannot be nested.
    MessageBoxCapture = [this](const std::string& utf8) { texts.push_back(utf8); };
  }
  ~CapturedMessages() { MessageBoxCapture = nullptr; }
};

}  // namespace

// A text is split at ';' into fields and at ':' into name and value. Unknown names get code 0 but
// still take a slot, and a text yields at most eight pairs: in the last case the ninth field,
// AddNowLife:9, is dropped.
TEST(EffectTable, DerivesPairsFromParameterTexts) {
  struct Case {
    std::string text;
    std::vector<std::pair<int32_t, int32_t>> pairs;
  } cases[] = {
      {"AddMaxLife:100;CheckPlayTime:5", {{5, 100}, {27, 5}}},
      {"AddMaxLife:100;;CheckPlayTime:5", {{5, 100}}},  // parsing stops at the empty field
      {"CheckPlayTime", {{27, 0}}},                     // a field without a value
      {"Unknown:7;nil:3", {{0, 7}, {0, 3}}},
      {"CheckPlayTimeLowTo:-2", {{28, -2}}},
      {"a:1;a:2;a:3;a:4;a:5;a:6;a:7;AddNowLife:8;AddNowLife:9",
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {6, 8}}},
  };
  for (const Case& c : cases) {
    EffectTableRecord r = MakeEffectRecord(1, c.text);
    DeriveEffectPairs(r);
    ASSERT_EQ(Value(r.pairCount[0]), static_cast<int32_t>(c.pairs.size())) << c.text;
    for (size_t i = 0; i < c.pairs.size(); ++i) {
      EXPECT_EQ(Value(r.pairs1[i].code), c.pairs[i].first) << c.text;
      EXPECT_EQ(Value(r.pairs1[i].value), c.pairs[i].second) << c.text;
    }
  }
}

TEST(EffectTable, EmptyTextKeepsTheFileBytes) {
  // Each text has its own count and pair array. An empty first text sets its count to 0 but leaves
  // the stored pair 77, 88, so readers must go by pairCount and not look for cleared pairs.
  EffectTableRecord r = MakeEffectRecord(1, "", "AddNowLife:3");
  r.pairs1[0] = EffectPair{77, 88};
  r.pairCount[0] = 5;
  DeriveEffectPairs(r);
  EXPECT_EQ(Value(r.pairCount[0]), 0);
  EXPECT_EQ(Value(r.pairs1[0].code), 77);
  EXPECT_EQ(Value(r.pairCount[1]), 1);
  EXPECT_EQ(Value(r.pairs2[0].code), 6);
}

TEST(EffectTable, LoadsAndFindsTheFirstRecordOfAnId) {
  ScratchDir dir;
  std::vector<EffectTableRecord> records = {MakeEffectRecord(7, "AddMaxLife:1"), MakeEffectRecord(9),
                                            MakeEffectRecord(7, "AddMaxLife:2")};
  // Written with one spelling and loaded with another: the lookup ignores case and takes
  // backslashes as separators. Id 7 occurs twice, and the first record, with value 1, wins.
  dir.Write("dat/Effect.dat", TableFileBytes(records));
  TEffectTBManager table;
  EXPECT_FALSE(table.Load(dir.Path() + "dat\\Missing.dat"));
  ASSERT_TRUE(table.Load(dir.Path() + "DAT\\effect.dat"));
  ASSERT_NE(table.FindEffect(7), nullptr);
  EXPECT_EQ(Value(table.FindEffect(7)->pairs1[0].value), 1);
  EXPECT_EQ(table.FindEffect(8), nullptr);

  dir.Write("dat/Empty.dat", TableFileBytes<EffectTableRecord>({}));
  TEffectTBManager empty;
  ASSERT_TRUE(empty.Load(dir.Path() + "dat\\Empty.dat"));
  EXPECT_EQ(empty.FindEffect(0), nullptr);
}

TEST(EffectTable, DamagedFilesAreReportedBeforeAnythingChanges) {
  ScratchDir dir;
  std::vector<EffectTableRecord> one = {MakeEffectRecord(3)};
  dir.Write("good.dat", TableFileBytes(one));
  dir.Write("short.dat", TableFileBytes(one, 2));  // announces two records, holds one
  // -1 - 0x7FFFFFFF is INT32_MIN; it is written as a difference because 2147483648 does not fit an
  // int before the minus sign applies.
  dir.Write("negative.dat", TableFileBytes(one, -1 - 0x7FFFFFFF));
  dir.Write("tiny.dat", std::string("\x01\x00", 2));  // not even a count
  TEffectTBManager table;
  ASSERT_TRUE(table.Load(dir.Path() + "good.dat"));
  const ErrorLogCapture log;
  for (const char* name : {"short.dat", "negative.dat", "tiny.dat"}) {
    EXPECT_THROW(table.Load(dir.Path() + name), EReadError) << name;
    // Named in the error log, also when the file holds no count at all.
    EXPECT_NE(log.Text().find(std::string(name) + ">: "), std::string::npos) << name << log.Text();
  }
  // Record 3 comes from the good file, so finding it shows that the three failed loads left the
  // loaded table in place.
  EXPECT_NE(table.FindEffect(3), nullptr);
}

TEST(DayLoginTable, FindsDaysAndTheHighestDay) {
  ScratchDir dir;
  dir.Write("d.dat",
            TableFileBytes(std::vector<DayLoginRecord>{
                MakeDayLoginRecord(0, 10, 1), MakeDayLoginRecord(1, 11, 2), MakeDayLoginRecord(7, 12, 3),
                MakeDayLoginRecord(3, 13, 4), MakeDayLoginRecord(7, 14, 5)}));
  TDayLoginItemTBManager table;
  ASSERT_TRUE(table.Load(dir.Path() + "d.dat"));
  EXPECT_EQ(table.HighestDay(), 7);
  EXPECT_EQ(table.FindDay(0), nullptr);  // even though a record of day 0 exists
  ASSERT_NE(table.FindDay(7), nullptr);
  // Day 7 is listed twice and the first record counts, hence 12 and not 14.
  EXPECT_EQ(Value(table.FindDay(7)->itemId1), 12);
  EXPECT_EQ(table.FindDay(2), nullptr);

  // The second load replaces the first, or the highest day would still be 7. With only day -4 on
  // file the highest day is 0, not a negative number.
  dir.Write("neg.dat", TableFileBytes(std::vector<DayLoginRecord>{MakeDayLoginRecord(-4, 1, 1)}));
  ASSERT_TRUE(table.Load(dir.Path() + "neg.dat"));
  EXPECT_EQ(table.HighestDay(), 0);

  uint8_t low = 0, high = 0;
  TDayLoginItemTBManager::SplitWord(0x0103, low, high);
  EXPECT_EQ(low, 3);
  EXPECT_EQ(high, 1);
}

TEST(DataTables, MissingFilesShowTheirMessages) {
  ScratchDir dir;
  CapturedMessages messages;
  TDayLoginItemTBManager days;
  TPlugIn_Common moves;
  EXPECT_FALSE(days.Load(dir.Path() + "dat\\DayLoginItem.dat"));
  EXPECT_FALSE(moves.Load(dir.Path() + "dat\\PlugIn_MoveMap.dat"));
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"DayLoginItem.Dat Not Found", "PlugIn_MoveMap.dat Not Found"}));
}

TEST(MoveMapTable, NamesBecomeDisplayTexts) {
  ScratchDir dir;
  dir.Write("m.dat", TableFileBytes(std::vector<MoveMapRecord>{MakeMoveMapRecord(true, GB("国"), 1, 2, 3),
                                                               MakeMoveMapRecord(false, "abc", 4, 5, 6)}));
  uint16_t saved = Machine().startupLocale;
  Machine().startupLocale = 0x0404;  // traditional system: names go to Big5
  TPlugIn_Common table;
  ASSERT_TRUE(table.Load(dir.Path() + "m.dat"));
  // The names were converted during Load, so the locale can go back before they are read.
  Machine().startupLocale = saved;
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Record(0).name.str(), "\xB0\xEA");
  EXPECT_EQ(table.Record(1).name.str(), "abc");
  EXPECT_EQ(Value(table.Record(1).parameter3), 6);
  EXPECT_THROW(table.Record(2), ERangeError);
  EXPECT_EQ(CodePageToUtf8(kCodePageGb, MaterialNames[3]), "炭火");
  EXPECT_THROW(MaterialNames[4], ERangeError);
}

TEST(TeleportRequest, IsByteExactAndRangeChecked) {
  std::vector<std::string> queued;
  QueueClientMessageHook = nullptr;
  static std::vector<std::string>* sink;
  sink = &queued;
  // The lambda captures nothing and reaches the vector through a static pointer. The hook is
  // cleared at the end because that pointer outlives the local vector.
  QueueClientMessageHook = [](const std::string& m) -> int32_t {
    sink->push_back(m);
    return static_cast<int32_t>(m.size());
  };
  StartMessageFields();
  SendTeleportRequest(5, 12, 300, 400);
  ASSERT_EQ(queued.size(), 1u);
  // After seven leading bytes come the index in four bytes, the first parameter in two and the
  // others in four each, all low byte first: 300 is 2C 01 00 00. The length 21 is given because
  // the text contains zero bytes.
  EXPECT_EQ(queued[0],
            std::string(
                "\xC1\x03\x02\x68\x24\x57\x13\x05\x00\x00\x00\x0C\x00\x2C\x01\x00\x00\x90\x01\x00\x00", 21));
  struct Bad {
    int32_t index, p1, p2, p3;
  } bad[] = {{5, 65536, 0, 0}, {5, -1, 0, 0}, {-1, 0, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -1}};
  // The first parameter has 16 bits in the message, so 65536 is refused instead of being cut to 0.
  // A refused request must queue nothing, not even a part.
  for (const Bad& b : bad) EXPECT_THROW(SendTeleportRequest(b.index, b.p1, b.p2, b.p3), ERangeError);
  EXPECT_EQ(queued.size(), 1u);
  QueueClientMessageHook = nullptr;
}
