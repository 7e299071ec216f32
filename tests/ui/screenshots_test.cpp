// Screenshots: names and their cleaning, side-file names, server names from server.ini, and Alt+P
// writing numbered 24-bit bitmap files with the origin mark, also as a game master's battle record.
#include "ui/screenshots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "media/resource_root.h"
#include "media/server_list_file.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/machine_facts.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/error_log_capture.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_hud_services.h"
#include "support/null_list_window_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/widget_fixture.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kKeyP = 80;

TEST(ScreenshotNames, CleaningKeepsANameInsideItsFolder) {
  struct Case {
    std::string text;
    std::string clean;
  };
  // Only separators, control characters and broken characters go; dots stay, so "../../etc"
  // becomes one name without folders. The text with a zero byte needs its length given, since a
  // plain literal would end at that byte.
  const std::vector<Case> cases = {
      {"Server1", "Server1"},
      {"a/b\\c", "abc"},
      {std::string("a\0b", 3), "ab"},
      {"\x01tab\tline\r\n\x7f", "tabline"},
      {"../../etc", "....etc"},
      {GB("青龙服"), GB("青龙服")},
      // A GB character whose second byte is a separator goes whole; so does a lead byte at the end.
      {"x\x81\\y", "xy"},
      {"z\xB0", "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CleanNameText(c.text), c.clean);
  }
}

TEST(ScreenshotNames, RecordNamesFileNamesAndSideFiles) {
  // The third field is the day of the week, so these are 7 March and 31 December. Month and day go
  // into the name without leading zeros.
  const TSystemTime march7{2009, 3, 0, 7, 9, 5, 41, 62};
  const TSystemTime december31{2009, 12, 0, 31, 23, 59, 59, 0};
  EXPECT_EQ(BattleRecordName(march7, "Sv", 12345), "3-7-Sv-12345");
  // The server name is cleaned inside BattleRecordName, so a caller can pass it as it was read.
  EXPECT_EQ(BattleRecordName(december31, "a/..\\b", 0), "12-31-a..b-0");
  // The battle number is written as unsigned: the largest 32-bit value must not turn into -1.
  EXPECT_EQ(BattleRecordName(march7, "WCG_PKServer", 4294967295u), "3-7-WCG_PKServer-4294967295");
  EXPECT_EQ(ScreenshotFileName("bmp", 10001), "bmp10001.bmp");

  struct SideCase {
    std::string picture;
    std::string side;
  };
  // The ending starts at the first dot of the last path part, not at the last one:
  // "3-7-a.b-1_10001.bmp" leaves "3-7-a". Dots in folder names do not count, both kinds of slash
  // part folders, and a name without a dot just gets the ending added.
  const std::vector<SideCase> sides = {
      {"/root/bmp10001.bmp", "/root/bmp10001.txt"},
      {"/root/3-7-a.b-1/3-7-a.b-1_10001.bmp", "/root/3-7-a.b-1/3-7-a.txt"},
      {"/root.d/picture", "/root.d/picture.txt"},
      {"dat\\x.y\\shot", "dat\\x.y\\shot.txt"},
      {"shot.1.bmp", "shot.txt"},
      {"/a.b/shot.1.bmp", "/a.b/shot.txt"},
  };
  for (const SideCase& c : sides) EXPECT_EQ(ScreenshotSideFilePath(c.picture, ".txt"), c.side) << c.picture;
}

TEST(ScreenshotNames, TheFirstFreeNumberIsTakenAndNoneWhenAllAreTaken) {
  // The callback answers whether a number is taken. Numbers run from 10001 to 99999, and 0 means
  // that none is free, so a caller has to check for it before making a file name.
  EXPECT_EQ(FirstFreeScreenshotNumber([](int32_t) { return false; }), 10001);
  EXPECT_EQ(FirstFreeScreenshotNumber([](int32_t n) { return n == 10001; }), 10002);
  EXPECT_EQ(FirstFreeScreenshotNumber([](int32_t n) { return n != 10001; }), 10001);
  EXPECT_EQ(FirstFreeScreenshotNumber([](int32_t n) { return n < 99999; }), 99999);
  EXPECT_EQ(FirstFreeScreenshotNumber([](int32_t) { return true; }), 0);
}

struct ScreenshotShell : TNullShellServices {
  bool crossServer = false;
  int32_t Stage() override { return 3; }
  bool CrossServerState() override { return crossServer; }
  // This address picks the line of server.ini whose name goes into a battle record's folder.
  std::string SocketAddress() override { return "10.0.0.7"; }
};
struct ScreenshotActors : TNullActorServices {
  bool gm = false;
  int32_t id = 1;
  bool GmFlag() override { return gm; }
  int32_t OwnPersonId() override { return id; }
};
struct ScreenshotBattle : TNullBattleServices {
  bool inBattle = false;
  bool InBattle() override { return inBattle; }
  int32_t BattleKind() override { return 6; }
  uint32_t BattleNumber() override { return 77; }
};
// Notes the call instead of writing a file, so the tests can compare path, kind and date. Kind is
// 1 for an ordinary screenshot and 2 for a battle record.
struct SideFiles : TNullListWindowServices {
  std::vector<std::string> written;
  void WriteScreenshotSideFile(const std::string& path, int32_t kind, const TSystemTime& time) override {
    written.push_back(Format("%s %d %u/%u", path.c_str(), kind, time.month, time.day));
  }
};

struct TickerLines : TNullHudServices {
  std::vector<std::string> lines;
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { lines.push_back(text); }
};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
    // Both roots are global and are kept here before they are pointed at the scratch folders, so
    // TearDown can put them back.
    savedRoots_ = {ResourceRoot, ClientRoot};
    ResourceRoot = data_.Path();
    ClientRoot = client_.Path();
    // The server list is kept in memory after its first reading. It is dropped here and again in
    // TearDown, so that no test sees the server.ini of another.
    ForgetServerListFile();
    display_.Initialize(800, 600);
    display_.Primary().Fill(0xF800);
  }
  void TearDown() override {
    display_.Finalize();
    ResourceRoot = savedRoots_.resourceRoot;
    ClientRoot = savedRoots_.clientRoot;
    ForgetServerListFile();
    SetClockSource(nullptr);
  }
  void BecomeRecordingReferee() {
    actors_.gm = true;
    actors_.id = 110;
    battle_.inBattle = true;
  }

  FakeClock clock_;  // local time 2009-03-07
  ScratchDir data_;
  ScratchDir client_;
  ResourceRoots savedRoots_;
  TDXDraw display_;
  Tqo_MenuHandler manager_;
  ScreenshotShell shell_;
  TNullSceneServices scene_;
  ScreenshotActors actors_;
  ScreenshotBattle battle_;
  SideFiles sideFiles_;
  // Each slot is declared after the object it points to. Members are destroyed in reverse order,
  // so a slot goes before its object does; keep that order when adding one.
  ScopedGlobal<TDXDraw> displaySlot_{DXDraw, &display_};
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TActorServices> actorsSlot_{ActorServices, &actors_};
  ScopedGlobal<TBattleServices> battleSlot_{BattleServices, &battle_};
  ScopedGlobal<TListWindowServices> sideFilesSlot_{ListWindowServices, &sideFiles_};
  TickerLines ticker_;
  ScopedGlobal<THudServices> tickerSlot_{HudServices, &ticker_};
};

uint32_t Le32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  // The lowest byte comes first: 36 00 00 00 in hexadecimal gives 54. The cast to uint8_t keeps a
  // byte above 0x7F from being widened as a negative number. The caller sees to it that four bytes
  // follow the offset.
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

TEST_F(ScreenshotTest, AltPWritesNumbered24BitFilesWithTheOriginMark) {
  // The name alone makes a number taken, whatever the file holds, so the first picture gets 10002.
  data_.Write("bmp10001.bmp", "taken");
  manager_.KeyDown(kKeyP, ssAlt);
  ASSERT_TRUE(FileExists(data_ / "bmp10002.bmp"));
  const std::string file = data_.Read("bmp10002.bmp");
  // 54 bytes of headers and 800 × 3 = 2400 bytes a row, which is a multiple of 4 and needs no
  // padding. The size is asserted first because the checks below index into the file.
  ASSERT_EQ(file.size(), 54u + 800u * 600u * 3u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(Le32(file, 2), file.size());
  // Offsets in the bitmap headers: 10 holds the start of the pixels, 18 the width, 22 the height
  // and 28 the bits per pixel. The positive height means that the rows are stored from the bottom
  // up.
  EXPECT_EQ(Le32(file, 10), 54u);
  EXPECT_EQ(Le32(file, 18), 800u);
  EXPECT_EQ(Le32(file, 22), 600u);
  EXPECT_EQ(static_cast<uint8_t>(file[28]), 24);
  // The last row of the screen (red) comes first; even columns carry 1, 0, 1, odd ones 0, 1, 0 in the
  // lowest bits of blue, green and red.
  EXPECT_EQ(file.substr(54, 6), std::string("\x01\x00\xFF\x00\x01\xFE", 6));
  // The ticker names the file the picture went to.
  EXPECT_EQ(ticker_.lines, std::vector<std::string>{GB("截图已保存: bmp10002.bmp")});
  // Every screenshot gets its side file.
  manager_.KeyDown(kKeyP, ssAlt);
  EXPECT_TRUE(FileExists(data_ / "bmp10003.bmp"));
  EXPECT_EQ(sideFiles_.written,
            (std::vector<std::string>{data_ / "bmp10002.bmp 1 3/7", data_ / "bmp10003.bmp 1 3/7"}));
  // Without a scene controller Alt+P takes no picture.
  SceneServices = nullptr;
  manager_.KeyDown(kKeyP, ssAlt);
  EXPECT_FALSE(FileExists(data_ / "bmp10004.bmp"));
}

TEST_F(ScreenshotTest, RefereesKeepBattlesOfKind6AsRecordsInAFolderOfTheirOwn) {
  BecomeRecordingReferee();
  // The second line matches the shell's address 10.0.0.7. Its name loses the slashes and becomes
  // "West....", and with the date 3-7 and battle number 77 it names both the folder and the file.
  client_.Write("server.ini", "East*10.0.0.5*x\r\nWest/../..*10.0.0.7*y\r\n");
  manager_.KeyDown(kKeyP, ssAlt);
  EXPECT_TRUE(FileExists(data_ / "3-7-West....-77/3-7-West....-77_10001.bmp"));
  EXPECT_EQ(ticker_.lines, std::vector<std::string>{GB("截图已保存: 3-7-West....-77_10001.bmp")});
  EXPECT_EQ(sideFiles_.written,
            (std::vector<std::string>{data_ / "3-7-West....-77/3-7-West....-77_10001.bmp 2 3/7"}));
  // In the cross-server state a fixed name takes the place of the one from server.ini. That makes
  // another folder, so its numbers start at 10001 again.
  shell_.crossServer = true;
  manager_.KeyDown(kKeyP, ssAlt);
  EXPECT_TRUE(FileExists(data_ / "3-7-WCG_PKServer-77/3-7-WCG_PKServer-77_10001.bmp"));
  // Every other screenshot stays in the root.
  actors_.id = 75;
  // The game master flag and the battle are unchanged, so the person id alone turns this into an
  // ordinary screenshot. The two records in their folders have used up no number in the root.
  manager_.KeyDown(kKeyP, ssAlt);
  EXPECT_TRUE(FileExists(data_ / "bmp10001.bmp"));
}

TEST_F(ScreenshotTest, ABattleRecordWithoutServerIniIsNotMade) {
  ErrorLogCapture errors;
  BecomeRecordingReferee();
  // The server name cannot be read without the file. The failure ends in the error log instead of
  // leaving KeyDown, and it comes before any folder is made, so the data folder stays empty.
  manager_.KeyDown(kKeyP, ssAlt);
  EXPECT_TRUE(ListDirectory(data_.Path()).empty());
  EXPECT_NE(errors.Text().find("screenshot not made"), std::string::npos);
  EXPECT_TRUE(ticker_.lines.empty()) << "no notice for a picture not saved";
}

TEST_F(ScreenshotTest, ServerNamesComeFromTheFirstLineWithTheAddress) {
  // The lines end in both ways, one has no star and is skipped, and the first and last share an
  // address, of which the first wins.
  client_.Write("server.ini",
                "Alpha*10.0.0.1*more*fields\r\n"
                "no star here\n"
                "Beta*10.0.0.2\n"
                "Gamma*10.0.0.1\n");
  struct Case {
    std::string address;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"10.0.0.1", "Alpha"}, {"10.0.0.2", "Beta"}, {"10.0.0.9", "unchanged"}, {"", "unchanged"}};
  for (const Case& c : cases) {
    std::string name = "unchanged";
    // An address that is not in the list leaves the name untouched, so a caller sets its fallback
    // text before the call.
    Tqo_MenuHandler::LookupServerName(c.address, name);
    EXPECT_EQ(name, c.name) << c.address;
  }
  // The list is read once: a changed file counts only once the kept list is dropped.
  DeleteFileNamed(client_ / "server.ini");
  std::string name;
  Tqo_MenuHandler::LookupServerName("10.0.0.2", name);
  EXPECT_EQ(name, "Beta");
  ForgetServerListFile();
  // With the kept list gone the file is read again, and a missing file throws; it is not treated
  // like an unknown address.
  EXPECT_THROW(Tqo_MenuHandler::LookupServerName("10.0.0.1", name), EInOutError);
}

// The caption lines are drawn in blue on the picture, never on the screen.
class ScreenshotCaptionTest : public WidgetTest {};

TEST_F(ScreenshotCaptionTest, TwoBlueLinesAtTheTopOfThePictureOnly) {
  // A black screen, so that any blue in the picture comes from the caption.
  display_.Primary().Fill(0);
  const TBitmap picture = MakeScreenshotBitmap(display_, "AB", "AB");
  int32_t blueAbove = 0;
  int32_t blueBelow = 0;
  int32_t firstLineRows = 0;
  int32_t secondLineRows = 0;
  for (int32_t y = 0; y < kScreenshotHeight; ++y) {
    const uint8_t* row = picture.ScanLine(y);
    bool rowHasBlue = false;
    for (int32_t x = 0; x < kScreenshotWidth; ++x) {
      // The bytes of a pixel are blue, green, red. The limits leave room for a changed lowest bit
      // and for a blue that does not reach 0xFF.
      const bool blue = row[3 * x] >= 0xF0 && row[3 * x + 1] <= 1 && row[3 * x + 2] <= 1;
      if (!blue) continue;
      rowHasBlue = true;
      (y < 2 * 16 ? blueAbove : blueBelow) += 1;
    }
    // Row 0 of ScanLine is the top of the picture here, so the first caption line takes rows 0 to
    // 15 and the second 16 to 31.
    if (rowHasBlue && y < 16) ++firstLineRows;
    if (rowHasBlue && y >= 16 && y < 32) ++secondLineRows;
  }
  EXPECT_GT(firstLineRows, 0);
  EXPECT_GT(secondLineRows, 0);
  EXPECT_GT(blueAbove, 0);
  EXPECT_EQ(blueBelow, 0);
  TSurfaceDesc screen;
  ASSERT_TRUE(display_.Primary().Lock(screen));
  EXPECT_EQ(screen.pixels[0], 0);
  display_.Primary().Unlock();
}

}  // namespace
