// Log files: names, line formats, appending, the day roll-over, and the global logs with their writers.
#include "common/file_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/dirty_words.h"
#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/repeat_folder.h"
#include "common/timers.h"
#include "platform/clock.h"
#include "platform/code_pages.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "support/error_log_capture.h"
#include "support/test_dirs.h"

namespace {

const std::string kErrorMarker =
    "\xA1\xBE"
    "Error"
    "\xA1\xBF";

// Each test runs on a fake clock (so the 100 ms wait of a new log costs nothing) in a scratch folder.
class FileLogTest : public testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock_); }
  void TearDown() override {
    CloseLogsAndWordFilter();
    SetClockSource(nullptr);
  }
  void SetTime(TSystemTime t) { clock_.SetLocalTime(t); }
  std::vector<std::string> LogFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.Path() + "log")) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  FakeClock clock_;
  ScratchDir dir_;
};

}  // namespace

TEST_F(FileLogTest, NamesTheFileForTheMomentAndWritesStampedLines) {
  ForceDirectories(dir_ / "log");
  TFileLog log(false);
  EXPECT_TRUE(log.TimeInName());
  EXPECT_TRUE(log.RollOver());
  SetTime({2009, 3, 0, 7, 9, 5, 41, 62});
  log.SetFileName(dir_ / "log\\ErrorLog", "log");
  EXPECT_EQ(log.FileName(), dir_ / "log\\ErrorLog_2009_3_7_9_5_41_62.log");
  EXPECT_EQ(log.Day(), 7);
  log.OpenFile();
  SetTime({2009, 3, 0, 7, 23, 0, 9, 5});
  log.WriteLine("hello");
  log.WriteError(GB("读取失败"));
  log.WriteLine("");
  log.WriteError("");
  EXPECT_EQ(dir_.Read("log/ErrorLog_2009_3_7_9_5_41_62.log"),
            "[2009/3/7 23:0:9.5] hello\r\n"
            "[2009/3/7 23:0:9.5] " +
                kErrorMarker + GB("读取失败") +
                "\r\n"
                "[2009/3/7 23:0:9.5] \r\n"
                "[2009/3/7 23:0:9.5] " +
                kErrorMarker + "\r\n");
}

TEST_F(FileLogTest, PlainRepeatedLinesAreEachWritten) {
  ForceDirectories(dir_ / "log");
  SetTime({2009, 3, 0, 7, 9, 5, 41, 62});
  {
    TFileLog log;
    log.SetFileName(dir_ / "log\\Log", "log");
    log.OpenFile();
    for (int i = 0; i < 2; ++i) log.WriteLine("again");
    log.WriteError("bad");
    log.WriteError("bad");
  }
  const std::string again = "[2009/3/7 9:5:41.162] again\r\n";
  const std::string bad = "[2009/3/7 9:5:41.162] " + kErrorMarker + "bad\r\n";
  EXPECT_EQ(dir_.Read("log/Log_2009_3_7_9_5_41_162.log"), again + again + bad + bad);
}

// Repeats of one kind (head and reason) cost one full line and then a count line a second of the game
// clock; any other line, and the close, first writes the counts not yet told.
TEST_F(FileLogTest, RepeatsAreFoldedIntoCountsOnTheGameClock) {
  ForceDirectories(dir_ / "log");
  SetTime({2009, 3, 0, 7, 9, 5, 41, 0});
  const uint32_t frameTick = FrameTick;
  FrameTick = 5000;
  const TRepeatedLine shortBody{"message 39", 1, "Read past end"};
  const TRepeatedLine longerBody{"message 39", 4, "Read past end"};
  const TRepeatedLine other{"message 169", 3, "count past the body"};
  std::string text;
  {
    TFileLog log;
    log.SetFileName(dir_ / "log\\ErrorLog", "log");
    log.OpenFile();
    for (int i = 0; i < 1000; ++i) log.WriteRepeatableError(i % 3 == 0 ? longerBody : shortBody);
    FrameTick += 999;
    log.WriteDueCounts();  // not a second yet
    log.WriteRepeatableError(other);
    log.WriteRepeatableError(shortBody);  // still folded: a kind counted this second
    FrameTick += 1;
    log.WriteDueCounts();
    for (int i = 0; i < 5; ++i) log.WriteRepeatableError(other);
    log.WriteError("the link broke");
    FrameTick += 1000;
    log.WriteDueCounts();  // the first kind did not repeat in this second: forgotten
    log.WriteRepeatableError(shortBody);
    log.WriteRepeatableError(shortBody);
    text = dir_.Read("log/" + LogFiles().front());
  }
  const std::string stamp = "[2009/3/7 9:5:41.100] " + kErrorMarker;
  const std::string expected = stamp + "message 39 (4 bytes): Read past end\r\n" +                     //
                               stamp + "message 39 (1-4 bytes): Read past end [999 more times]\r\n" +  //
                               stamp + "message 169 (3 bytes): count past the body\r\n" +              //
                               stamp + "message 39 (1 bytes): Read past end [1 more times]\r\n" +      //
                               stamp + "message 169 (3 bytes): count past the body [5 more times]\r\n" +
                               stamp + "the link broke\r\n" +  //
                               stamp + "message 39 (1 bytes): Read past end\r\n";
  EXPECT_EQ(text, expected);
  // The count still waiting is written at close.
  EXPECT_EQ(dir_.Read("log/" + LogFiles().front()),
            expected + stamp + "message 39 (1 bytes): Read past end [1 more times]\r\n");
  FrameTick = frameTick;
}

// However much is written, the file stays within its cap, keeps its first lines and ends with the last
// line written.
TEST_F(FileLogTest, AFullFileKeepsItsFirstAndNewestLines) {
  ForceDirectories(dir_ / "log");
  SetTime({2009, 3, 0, 7, 9, 5, 41, 62});
  TFileLog log;
  log.SetFileName(dir_ / "log\\Full", "log");
  log.OpenFile();
  const std::string name = "log/Full_2009_3_7_9_5_41_162.log";
  log.WriteText("first");
  const std::string filler(1000, 'x');
  size_t most = 0;
  for (size_t i = 0; i < TFileLog::kMaxFileBytes / 1000 + 600; ++i) {
    log.WriteText(Format("%zu ", i) + filler);
    if (i % 211 == 0) most = std::max(most, dir_.Read(name).size());
  }
  log.WriteError("the last error");
  const std::string text = dir_.Read(name);
  EXPECT_LE(std::max(most, text.size()), TFileLog::kMaxFileBytes);
  EXPECT_EQ(text.rfind("first\r\n", 0), 0u);
  const size_t full = text.find("log file full (");
  ASSERT_NE(full, std::string::npos);
  const std::string fullLine = text.substr(full, text.find("\r\n", full) - full);
  EXPECT_TRUE(fullLine.ends_with("bytes): from here on only the newest lines are kept")) << fullLine;
  const size_t dropped = text.find(" older lines dropped here: the newest follow\r\n", full);
  ASSERT_NE(dropped, std::string::npos);
  EXPECT_GT(text.size() - dropped, TFileLog::kTailBytes / 2 - 2000);
  EXPECT_EQ(text.substr(text.size() - 16), "the last error\r\n");
  const size_t last = TFileLog::kMaxFileBytes / 1000 + 599;
  EXPECT_NE(text.find(Format("\r\n%zu x", last)), std::string::npos);
  // The lines kept behind the note follow one another without a gap.
  const size_t firstKept = text.find("\r\n", dropped) + 2;
  const size_t keptFrom = std::stoul(text.substr(firstKept));
  for (size_t i = keptFrom; i <= last; ++i) {
    ASSERT_NE(text.find(Format("\r\n%zu x", i), firstKept - 2), std::string::npos) << i;
  }
}

TEST_F(FileLogTest, LogsMadeBackToBackGetDifferentNames) {
  ForceDirectories(dir_ / "log");
  TFileLog first;
  first.SetFileName(dir_ / "log\\Log", "log");
  TFileLog second;
  second.SetFileName(dir_ / "log\\Log", "log");
  EXPECT_NE(first.FileName(), second.FileName());
}

TEST_F(FileLogTest, AppendsToAnExistingFile) {
  SetTime({2010, 1, 0, 2, 3, 4, 5, 6});
  dir_.Write("log/Log_2010_1_2_3_4_5_6.log", "earlier\r\n");
  TFileLog log;
  SetTime({2010, 1, 0, 2, 3, 4, 5, 6});
  log.SetFileName(dir_ / "log\\Log", "log");
  log.OpenFile();
  log.WriteText("later");
  EXPECT_EQ(dir_.Read("log/Log_2010_1_2_3_4_5_6.log"), "earlier\r\nlater\r\n");
}

TEST_F(FileLogTest, DayChangeStartsAFileNamedForTheMomentOfTheChange) {
  ForceDirectories(dir_ / "log");
  SetTime({2009, 3, 0, 7, 23, 59, 59, 800});
  TFileLog log;  // the wait moves the clock to 23:59:59.900
  log.SetFileName(dir_ / "log\\ErrorLog", "log");
  log.OpenFile();
  log.WriteText("before");
  clock_.Advance(200);  // 00:00:00.100 on the 8th
  log.WriteText("after");
  EXPECT_EQ(log.Day(), 8);
  EXPECT_EQ(LogFiles(), (std::vector<std::string>{"ErrorLog_2009_3_7_23_59_59_900.log",
                                                  "ErrorLog_2009_3_8_0_0_0_100.log"}));
  EXPECT_EQ(dir_.Read("log/ErrorLog_2009_3_7_23_59_59_900.log"), "before\r\n");
  EXPECT_EQ(dir_.Read("log/ErrorLog_2009_3_8_0_0_0_100.log"), "after\r\n");
}

TEST_F(FileLogTest, OnlyTheDayOfTheMonthDecidesTheRollOver) {
  ForceDirectories(dir_ / "log");
  SetTime({2009, 3, 0, 5, 10, 0, 0, 0});
  TFileLog log;
  log.SetFileName(dir_ / "log\\Log", "txt");
  log.OpenFile();
  SetTime({2009, 4, 0, 5, 11, 0, 0, 0});
  log.WriteText("a month later, same day");
  EXPECT_EQ(LogFiles(), (std::vector<std::string>{"Log_2009_3_5_10_0_0_100.txt"}));
  SetTime({2009, 4, 0, 6, 0, 0, 0, 0});
  log.WriteText("next day");
  // The new file keeps the extension the log was named with.
  EXPECT_EQ(LogFiles(),
            (std::vector<std::string>{"Log_2009_3_5_10_0_0_100.txt", "Log_2009_4_6_0_0_0_0.txt"}));
}

TEST_F(FileLogTest, FileOperationsThatFailRaiseInOutError) {
  TFileLog log;
  log.SetFileName(dir_ / "missing\\folder\\Log", "log");
  EXPECT_THROW(log.OpenFile(), EInOutError);
  EXPECT_THROW(log.WriteLine("not open"), EInOutError);
}

TEST_F(FileLogTest, StartUpMakesTheFilterAndThreeLogsThatTheWritersUse) {
  WriteErrorLog("before start-up");  // no log yet: nothing happens
  WriteInfoLog("before start-up");
  EXPECT_EQ(DirtyWordFilter, nullptr);

  SetTime({2009, 3, 0, 7, 9, 5, 41, 0});
  OpenLogsAndWordFilter(dir_.Path());
  ASSERT_NE(DirtyWordFilter, nullptr);
  EXPECT_EQ(DirtyWordFilter->Count(), 0u);
  ASSERT_NE(ErrorLog, nullptr);
  ASSERT_NE(WarningLog, nullptr);
  ASSERT_NE(GeneralLog, nullptr);
  // Made in this order, each 100 ms after the one before.
  EXPECT_EQ(LogFiles(),
            (std::vector<std::string>{"ErrorLog_2009_3_7_9_5_41_100.log", "Log_2009_3_7_9_5_41_300.log",
                                      "WarningLog_2009_3_7_9_5_41_200.log"}));

  WriteErrorLog("bad");
  WriteInfoLog("fine");
  MessageBoxCapture = [](const std::string&) {};
  uint16_t locale = Machine().startupLocale;
  Machine().startupLocale = 0x0804;
  ShowMessageBox(GB("请重新登录"));
  Machine().startupLocale = locale;
  MessageBoxCapture = nullptr;
  EXPECT_EQ(dir_.Read("log/ErrorLog_2009_3_7_9_5_41_100.log"), "[2009/3/7 9:5:41.300] " + kErrorMarker +
                                                                   "bad\r\n" + "[2009/3/7 9:5:41.300] " +
                                                                   kErrorMarker + GB("请重新登录") + "\r\n");
  EXPECT_EQ(dir_.Read("log/Log_2009_3_7_9_5_41_300.log"), "[2009/3/7 9:5:41.300] fine\r\n");
  EXPECT_EQ(dir_.Read("log/WarningLog_2009_3_7_9_5_41_200.log"), "");

  CloseLogsAndWordFilter();
  EXPECT_EQ(DirtyWordFilter, nullptr);
  EXPECT_EQ(ErrorLog, nullptr);
  EXPECT_EQ(MessageBoxLogHook, nullptr);
  WriteErrorLog("after exit");  // nothing happens
  EXPECT_EQ(dir_.Read("log/ErrorLog_2009_3_7_9_5_41_100.log").find("after exit"), std::string::npos);
}

TEST_F(FileLogTest, MessageBoxesAreLoggedInTheClientsOwnGbTextUnderEitherLocale) {
  // The client's text goes to the box in the locale's form (traditional Big5 under 0x0404) and comes
  // back to the log as the GB text it was, whatever the locale.
  OpenLogsAndWordFilter(dir_.Path());
  MessageBoxCapture = [](const std::string&) {};
  const uint16_t locale = Machine().startupLocale;
  const bool simplified = SimplifiedLocale;
  const std::string text = GB("网路传输中断，游戏即将结束");
  for (const uint16_t shownIn : {uint16_t{0x0404}, uint16_t{0x0804}}) {
    Machine().startupLocale = shownIn;
    SimplifiedLocale = shownIn == 0x0804;
    ShowDisplayMessage(text);
  }
  Machine().startupLocale = locale;
  SimplifiedLocale = simplified;
  MessageBoxCapture = nullptr;
  const std::string log = dir_.Read("log/" + LogFiles().front());
  const std::string line = kErrorMarker + text + "\r\n";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos);
  // The second box logs the same bytes on the next line.
  const size_t second = log.find(kErrorMarker, first + line.size());
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(log.substr(second), line) << "the boxes logged different bytes";
}

// A refused start over a table the log named already shows its box but adds no line: each data file is
// named once. A box about any other file is logged as every box is.
TEST(MessageBoxLog, ABoxAboutADataFileTheLogNamedAlreadyAddsNoLine) {
  const ErrorLogCapture log;
  MessageBoxCapture = [](const std::string&) {};
  NoteUnreadableFile("/data/share/dat\\Effect.dat", "missing");
  ShowMessageBox("do not find <dat\\EFFECT.DAT>");
  ShowMessageBox("do not find <dat\\DayLoginItem.dat>");
  MessageBoxCapture = nullptr;
  const std::string text = log.Text();
  const size_t effect = text.find("Effect.dat");
  EXPECT_NE(effect, std::string::npos) << text;
  EXPECT_EQ(text.find("EFFECT.DAT"), std::string::npos) << text;
  EXPECT_NE(text.find("do not find <dat\\DayLoginItem.dat>"), std::string::npos) << text;
}
