// The game master's messages through the stage controller's dispatch: the player record view (172/1)
// in the text window with its optional lines, its short records and the online-time overflow, the
// monitor file in the client folder, the life-skill record lines; chat bans and battle counts (140),
// the address notice (141) and the lock list (156) with its repeated reasons and cut-short records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/message_fields.h"
#include "handlers/message_handlers.h"
#include "hud/control_form.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/null_gm_tool_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

class GmViewRecordingTools : public TNullGmToolServices {
 public:
  void ShowAttributeLines(const std::vector<std::string>& list, int32_t lineCount) override {
    lines = list;
    count = lineCount;
    ++shown;
  }
  void ShowLockLines(const std::vector<std::string>& list, int32_t lineCount) override {
    lockLines = list;
    lockCount = lineCount;
    ++lockShown;
  }
  void QueueHideGmWindow() override { ++hidden; }
  int32_t GmMonitorIntervalMinutes() override { return interval; }
  bool GmMonitoringOn() override { return monitoring; }
  std::vector<std::string> lines;
  int32_t count = -1;
  int32_t shown = 0;
  std::vector<std::string> lockLines;
  int32_t lockCount = -1;
  int32_t lockShown = 0;
  int32_t hidden = 0;
  int32_t interval = 0;
  bool monitoring = false;
};

void GmPut(std::string& record, size_t at, const std::string& bytes) {
  record.replace(at, bytes.size(), bytes);
}

// A player record: id 77, a 20-byte name, scene 1201, a few values, two arts and two items.
std::string GmSampleRecord() {
  std::string record(5678, '\0');
  GmPut(record, 0, Int32ToLeBytes(77));
  GmPut(record, 4, std::string(1, '\x14') + "ABCDEFGHIJKLMNOPQRST");
  GmPut(record, 38, Int32ToLeBytes(1201));
  GmPut(record, 79, "\x09");
  GmPut(record, 137, Int32ToLeBytes(-5));
  GmPut(record, 187, Int32ToLeBytes(48));
  GmPut(record, 367 + 9 * 2, HexBytes("00 05 00 00 00 00 00 E9 03"));   // art 1001, level 5
  GmPut(record, 4646 + 9 * 3, HexBytes("00 02 00 00 00 00 00 EA 03"));  // art 1002, level 2
  GmPut(record, 645, HexBytes("64 00 00 00 32"));                       // item 100, preservation 50
  GmPut(record, 645 + 5 * 7, HexBytes("65 00 00 00 01"));
  GmPut(record, 3712 + 8 * 4, HexBytes("00 03 01 00") + Int32ToLeBytes(125));  // _织布 level 1
  return record;
}

bool GmHasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class GmRecordViewTest : public WorldHandlerTest {
 protected:
  std::string MonitorPath() const { return h.root / "ZEB_GM_monitor.txt"; }

  GmViewRecordingTools tools;
  NoticeRecordingHud hud;
  ScopedGlobal<TGmToolServices> toolGlobal{GmToolServices, &tools};
  ScopedGlobal<THudServices> hudGlobal{HudServices, &hud};
};

TEST_F(GmRecordViewTest, LifeSkillRecordsFormatTheirMarkKindAndPercent) {
  struct Case {
    const char* record;
    std::string line;
  };
  const Case cases[] = {
      {"00 03 01 00 7D 00 00 00", GB("_织布") + GB(" 等级:") + "1/50%"},
      {"02 0B 00 00 A0 00 00 00", GB("(月)_厨师") + GB(" 等级:") + "0/100%"},
      {"03 00 06 00 FF FF FF 7F", GB("(星)") + GB(" 等级:") + "6/214748364%"},
      {"00 00 05 00 10 00 00 00", ""},
      {"04 0C 05 00 10 00 00 00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(FormatLifeSkillRecord(HexBytes(c.record)), c.line);
  }
}

TEST_F(GmRecordViewTest, RecordViewListsTheRecordWithItsOptionalLines) {
  ASSERT_TRUE(Send(172, "\x01" + GmSampleRecord()));
  ASSERT_EQ(tools.shown, 1);
  EXPECT_EQ(tools.hidden, 1);
  const std::vector<std::string>& lines = tools.lines;
  EXPECT_EQ(lines.front(), GB("玩家姓名:") + "ABCDEFGHIJKLMNOP");
  EXPECT_TRUE(GmHasLine(lines, GB("玩家ID:") + "77"));
  EXPECT_TRUE(GmHasLine(lines, GB("累计上线时间:") + "3600"));
  EXPECT_TRUE(GmHasLine(lines, GB("窥:") + "-5"));
  EXPECT_TRUE(GmHasLine(lines, GB("_织布") + GB(" 等级:") + "1/50%"));
  EXPECT_TRUE(GmHasLine(lines, GB("特殊武功") + "1:1001 "));
  EXPECT_TRUE(GmHasLine(lines, GB("特殊武功") + "2" + GB("等级:") + "2"));
  EXPECT_TRUE(GmHasLine(lines, GB("=== 拥有武功数量累计:") + "2"));
  EXPECT_TRUE(GmHasLine(lines, ":100" + GB("   保存度:") + "50"));
  EXPECT_FALSE(GmHasLine(lines, GB("可怀孕时间:")));
  // 400 item lines, also the empty ones; the count: 64 + 2 items + 1 skill record + 2 arts.
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find(GB("   保存度:")) != std::string::npos; }),
      400);
  EXPECT_EQ(tools.count, 64 + 2 + 1 + 2);

  // A date of conception adds its line; a record cut short leaves the rest 0.
  std::string record = GmSampleRecord();
  const double day = 40000.5;
  std::string dayBytes(8, '\0');
  std::memcpy(dayBytes.data(), &day, 8);
  GmPut(record, 3840, dayBytes);
  ASSERT_TRUE(Send(172, "\x01" + record));
  EXPECT_EQ(tools.count, 64 + 2 + 1 + 2 + 1);
  ASSERT_TRUE(Send(172, HexBytes("01 2A 00 00 00")));
  EXPECT_TRUE(GmHasLine(tools.lines, GB("玩家ID:") + "42"));
  EXPECT_TRUE(GmHasLine(tools.lines, GB("玩家姓名:")));
  EXPECT_EQ(tools.count, 64);
}

TEST_F(GmRecordViewTest, OnlineTimeBeyondThirtyTwoBitsEndsTheViewAndOtherSubCodesGoToTheSecondLevel) {
  std::string record = GmSampleRecord();
  GmPut(record, 187, Int32ToLeBytes(2386093));  // x 900 leaves the signed 32-bit range
  EXPECT_FALSE(Send(172, "\x01" + record));
  EXPECT_EQ(tools.shown, 0);
  GmPut(record, 187, Int32ToLeBytes(2386092));
  EXPECT_TRUE(Send(172, "\x01" + record));
  EXPECT_EQ(tools.shown, 1);
  ASSERT_TRUE(Send(172, "\x02" + GmSampleRecord()));
  EXPECT_FALSE(Send(172, ""));  // no sub-code: malformed
  EXPECT_EQ(tools.shown, 1);
}

TEST_F(GmRecordViewTest, MonitorFileIsWrittenInTheClientFolderWhileMonitoring) {
  ASSERT_TRUE(Send(172, "\x01" + GmSampleRecord()));
  EXPECT_FALSE(std::filesystem::exists(MonitorPath()));

  tools.monitoring = true;
  tools.interval = 5;
  ASSERT_TRUE(Send(172, "\x01" + GmSampleRecord()));
  ASSERT_TRUE(std::filesystem::exists(MonitorPath()));
  const std::vector<std::string> lines = ReadTextLines(MonitorPath());
  EXPECT_EQ(lines[0].rfind(GB("今天是2009年3月7日现在是9时5分41.62秒"), 0), 0u) << lines[0];
  EXPECT_EQ(lines[2], GB("玩家姓名：") + "ABCDEFGHIJKLMNOP");
  EXPECT_TRUE(GmHasLine(lines, GB("玩家ID：") + "77"));
  EXPECT_TRUE(GmHasLine(lines, GB("机敏: ") + "9"));
  EXPECT_TRUE(GmHasLine(lines, GB("窥_") + "-5"));
  EXPECT_TRUE(GmHasLine(lines, GB("特殊武功３：") + "1001"));
  EXPECT_TRUE(GmHasLine(lines, GB("特殊武功16等级：") + "0"));
  // The first two item entries (the number of filled ones), then two full-width blanks.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[lines.size() - 5], "----- " + GB("物品") + " -----");
  EXPECT_NE(lines[lines.size() - 4].find(":100"), std::string::npos);
  EXPECT_NE(lines[lines.size() - 3].find(":0"), std::string::npos);
  EXPECT_EQ(lines[lines.size() - 2], GB("　"));
  EXPECT_EQ(lines.back(), GB("　"));
  const size_t once = lines.size();
  ASSERT_TRUE(Send(172, "\x01" + GmSampleRecord()));
  EXPECT_EQ(ReadTextLines(MonitorPath()).size(), 2 * once);

  // An interval of 0 empties the file.
  tools.interval = 0;
  ASSERT_TRUE(Send(172, "\x01" + GmSampleRecord()));
  EXPECT_EQ(std::filesystem::file_size(MonitorPath()), 0u);
}

TEST_F(GmRecordViewTest, ChatBansSetThePermissionsAndBattleCountsFillTheWindow) {
  ChatAllowed = true;
  PublicChatAllowed = true;
  ASSERT_TRUE(Send(140, HexBytes("01")));
  EXPECT_FALSE(ChatAllowed);
  ASSERT_TRUE(Send(140, HexBytes("03")));
  EXPECT_FALSE(PublicChatAllowed);
  ASSERT_TRUE(Send(140, HexBytes("02")));
  EXPECT_TRUE(ChatAllowed && PublicChatAllowed);
  EXPECT_EQ(hud.notices,
            (std::vector<std::string>{GB("您已经被禁言了"), GB("您已经被禁言了"), GB("您已经被解言了")}));

  ASSERT_TRUE(Send(140, HexBytes("05 03 00 01 04 00 02")));
  ASSERT_EQ(tools.lines.size(), 8u);
  EXPECT_EQ(tools.lines[0], GB("获得实战:") + "3" + GB(" 场次") + "1");
  EXPECT_EQ(tools.lines[5], GB("获得实战:") + "0" + GB(" 场次") + "0");
  EXPECT_EQ(tools.lines[6], "");
  EXPECT_EQ(tools.lines[7], GB("获得总实战:") + "7");
  EXPECT_EQ(tools.count, 8);
  // More than six records, or a record cut short, stop before the window is filled.
  EXPECT_FALSE(Send(140, HexBytes("05") + std::string(21, '\x01')));
  EXPECT_FALSE(Send(140, HexBytes("05 01 00")));
  ASSERT_TRUE(Send(140, HexBytes("05")));
  EXPECT_EQ(tools.shown, 1);
}

TEST_F(GmRecordViewTest, AddressNoticeAndLockList) {
  ASSERT_TRUE(Send(141, Int32ToLeBytes(9001) + "10.0.0.1"));
  EXPECT_EQ(hud.notices, std::vector<std::string>{"9001 IP: 10.0.0.1"});

  ASSERT_TRUE(Send(156, Int32ToLeBytes(5) + HexBytes("02 0A 00") + Int32ToLeBytes(6) + HexBytes("63 0B 00")));
  EXPECT_EQ(tools.lockLines, (std::vector<std::string>{"5    " + GB("太多命令") + "   10",
                                                       "6    " + GB("太多命令") + "   11"}));
  EXPECT_EQ(tools.lockCount, 2);
  ASSERT_TRUE(Send(156, Int32ToLeBytes(7) + HexBytes("00 01 00")));
  EXPECT_EQ(tools.lockLines, std::vector<std::string>{"7       1"});
  ASSERT_TRUE(Send(156, ""));
  EXPECT_EQ(tools.lockCount, 0);
  EXPECT_EQ(tools.lockShown, 3);
  EXPECT_FALSE(Send(156, Int32ToLeBytes(7) + HexBytes("0C 01")));
  EXPECT_EQ(tools.lockShown, 3);
}

}  // namespace
