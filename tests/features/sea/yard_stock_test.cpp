// The shipyard's stock window: the bench time bars and their reports, the done button, the stock and
// browse buttons with their ends, and the channel commands and talk-partner names it takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_channel.h"
#include "hud/command_menu.h"
#include "shell/live_command_world.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/sea_yard_fixture.h"
#include "support/test_dirs.h"

namespace {

// Drives the yard's stock window by feeding it server messages, moving the clock by hand and
// comparing the bytes that go out. A test opens the yard, reaches the window through the global
// Dox_BuildStock and calls its paint and button methods directly. Window and yard share state: the
// captain, the first shown group, the selected cell and a running drag decide what a button does.
// Sent() hands over what was sent since its last call, so a check covers just the steps before it.
// The last test paints on a bench display and counts pixels instead.
class YardStockTest : public ::testing::Test, public YardFixture {
 protected:
  // The bench bars run out.
  void RunOutBars() { FrameTick += 121000; }
};

TEST_F(YardStockTest, AHiredWorkerReportsARunOutBarOnceAndTheCaptainCleansUp) {
  TDox_BuildShip& yard = OpenYard(2);
  AddPlayer(kYardOtherId, GB("木匠"));
  ASSERT_EQ(qo_Role->GetOwnName(), GB("船长"));
  yard.captainId = kYardOtherId;
  Send(YardBenchStartBody(kYardOwnId, 2, 20));
  Send(YardBenchStartBody(kYardOtherId + 1, 3, 20));  // neither captain nor worker: no bar
  TDox_BuildStock& stock = *Dox_BuildStock;
  ASSERT_NE(stock.timeBars[2], nullptr);
  EXPECT_EQ(stock.timeBars[3], nullptr);
  stock.Paint();
  EXPECT_TRUE(Sent().empty());
  RunOutBars();
  // Three paints after the run-out must give a single report, so the window has to remember that
  // it was made. The last byte, 02, is the bench.
  for (int frame = 0; frame < 3; ++frame) stock.Paint();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9C 04 03 02"});
  EXPECT_NE(stock.timeBars[2], nullptr);  // kept until the server answers
  Send(YardBenchLeftBody(kYardOtherId + 1, 2));
  EXPECT_EQ(stock.timeBars[2], nullptr);

  yard.captainId = kYardOwnId;
  Send(YardBenchStartBody(kYardOtherId, 1, 20));
  ASSERT_EQ(yard.ownWorkerSlot, 0);
  // The other player's start left the own slot at 0. It is set by hand so that the clean-up below
  // has something to clear.
  yard.ownWorkerSlot = 1;
  yard.Animate();
  RunOutBars();
  // For the captain the paint that reports bench 1 also drops its bar, so the second paint has
  // nothing left to report.
  stock.Paint();
  stock.Paint();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9C 04 03 01"});
  EXPECT_EQ(stock.timeBars[1], nullptr);
  EXPECT_EQ(yard.animation[1].stage, 0);
  EXPECT_EQ(yard.ownWorkerSlot, 0);
}

TEST_F(YardStockTest, TheDoneButtonIsTheCaptainsAlone) {
  TDox_BuildShip& yard = OpenYard(2);
  TDox_BuildStock& stock = *Dox_BuildStock;
  stock.FinishClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9C 07 03"});
  yard.partWindowMark = 1;
  stock.FinishClick();
  // Put back to 0 so that the next click is refused on account of the captain alone. The empty
  // list below covers both clicks.
  yard.partWindowMark = 0;
  yard.captainId = kYardOtherId;
  stock.FinishClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(YardStockTest, StockAndBrowseButtonsStopAtTheirEndsAndWaitForADrag) {
  TDox_BuildShip& yard = OpenYard(2);
  std::vector<std::pair<uint8_t, uint8_t>> parts;
  // Parts are grouped by tens: 10 to 90 give nine groups, and 21 and 22 join 20 in the second.
  for (uint8_t kind = 1; kind <= 9; ++kind) parts.push_back({static_cast<uint8_t>(kind * 10), 5});
  parts.push_back({21, 6});
  parts.push_back({22, 7});
  Send(YardStockBody(parts));
  TDox_BuildStock& stock = *Dox_BuildStock;
  stock.GroupsLeft();
  EXPECT_FALSE(stock.stockLeft->visible);
  EXPECT_EQ(yard.firstShownGroup, 1);
  // Five presses take the first shown group from 1 to 6, which leaves 6 to 9 in view; the other
  // three must change nothing.
  for (int i = 0; i < 8; ++i) stock.GroupsRight();
  EXPECT_EQ(yard.firstShownGroup, 6);
  EXPECT_FALSE(stock.stockRight->visible);
  EXPECT_TRUE(stock.stockLeft->visible);
  for (int i = 0; i < 5; ++i) stock.GroupsLeft();
  ASSERT_EQ(yard.firstShownGroup, 1);

  // The guns' group (20, 21, 22) is the second: browse it.
  yard.PickUp(yard.cellRects[1].Left + 5, yard.cellRects[1].Top + 5);
  yard.MouseUp(0, 0);
  // The rectangles count from 0 and selectedCell from 1, so rectangle 1 is cell 2.
  ASSERT_EQ(yard.selectedCell, 2);
  stock.NextItem();
  stock.NextItem();
  EXPECT_EQ(stock.shownNumber, 3);
  EXPECT_EQ(yard.CellPart(2)->partId, 22);
  stock.NextItem();
  EXPECT_EQ(stock.shownNumber, 3);
  EXPECT_FALSE(stock.downButton->visible);
  for (int i = 0; i < 3; ++i) stock.PreviousItem();
  EXPECT_EQ(stock.shownNumber, 1);
  EXPECT_FALSE(stock.upButton->visible);

  // Both lists have room to move on, so it is the drag that must hold the two buttons back.
  yard.dragState = 3;
  stock.GroupsRight();
  stock.NextItem();
  EXPECT_EQ(yard.firstShownGroup, 1);
  EXPECT_EQ(stock.shownNumber, 1);
}

TEST_F(YardStockTest, ChannelCommandsAndTalkPartnersReachTheStockWindow) {
  OpenYard(2);
  TDox_BuildStock& stock = *Dox_BuildStock;
  InstallLiveCommandWorld();
  TCommandWorld& world = LiveCommandWorld();
  EXPECT_TRUE(world.ShipyardStockOpen());
  world.SelectStockChannel(3);
  EXPECT_EQ(stock.channelButton->channel, 3);
  SelectOwnerChannel(kChannelOwnerStock, 5);
  EXPECT_EQ(stock.channelButton->channel, 5);

  stock.SetWhisperTargetByName(GB("无名"));
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB(" 不在游戏中")});
  EXPECT_EQ(stock.channelButton->channel, 5);
  AddPlayer(kYardOtherId, GB("木匠"));
  stock.SetWhisperTargetByName(GB("木匠"));
  EXPECT_EQ(stock.channelButton->channel, 1);

  CloseBuildStock();
  EXPECT_FALSE(world.ShipyardStockOpen());
  // Takes the installed world out of the global again, so that a later test does not find it.
  SetLiveCommandWorld(nullptr);
}

// The yard's texts give their colours background first: 0 for none, else the glyph cells are filled.
class StockTextsOnScreen : public DisplayBench {
 protected:
  // The glyph files must lie in the directory before the display is opened on it.
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
  }
  // The yard goes first, while the display is still open.
  void TearDown() override {
    DestroyBuildShip();
    CloseDisplay();
  }
  // The right and bottom edges are left out: 75 to 213 by 19 to 39 is 138 * 20 = 2760 pixels.
  int32_t Count(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += Pixel(x, y) == colour ? 1 : 0;
    return n;
  }
  ScratchDir root_;
};

TEST_F(StockTextsOnScreen, TheShipNameIsYellowAndAWorkerNameWhiteOnGreen) {
  TDox_BuildShip& yard = EnsureBuildShip();
  yard.shipName = GB("中文");
  yard.benches[1].partId = 20;
  yard.benches[1].workerName = "AB";
  TDox_BuildStock stock;
  stock.Paint();
  // The name, centred in the 138-pixel box from x 75 at y 19, on no background.
  EXPECT_GT(Count(75, 19, 213, 39, 0xFFE0), 0);
  // Yellow and 0 must add up to the whole box, so one pixel of another colour would fail this.
  EXPECT_EQ(Count(75, 19, 213, 39, 0), 138 * 20 - Count(75, 19, 213, 39, 0xFFE0));
  // Bench 1's worker at 730, 148: white glyphs in green cells.
  EXPECT_GT(Count(730, 148, 800, 164, 0xFFFF), 0);
  // In 5-6-5 bits 0x0540 is red 0, green 42, blue 0.
  EXPECT_GT(Count(730, 148, 800, 164, 0x0540), 0);
}

}  // namespace
