// The control panel: gauge fills, the position text, the chat line's messages, throttle, repeat guard and
// history, and the panel as drawn.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "support/catalogue_test.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/hex_bytes.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/editor.h"

namespace {

TEST(ControlPanelGauges, FillLengthIsClampedToTheGaugeWidth) {
  struct Case {
    int64_t current, maximum;
    int32_t expected;
  };
  const Case cases[] = {
      {0, 0, 0},        // no maximum: empty even when current reaches it
      {5, 0, 0},        // a maximum below 1 is drawn empty
      {0, 10, 0},       //
      {5, 10, 68},      // 5 × 136 / 10
      {10, 10, 136},    // current reaching a positive maximum: full
      {25, 10, 136},    // and beyond it
      {-5, 10, 0},      // a negative current never gives a negative length
      {INT32_MIN, 1, 0},
      {INT32_MAX - 1, INT32_MAX, 135},  // worked in 64 bits: no overflow
      {3, -7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GaugeFillLength(c.current, c.maximum, 136), c.expected) << c.current << "/" << c.maximum;
}

TEST(ControlPanelGauges, PositionTextRightAlignsBothValues) {
  EXPECT_EQ(PositionText(123, 45), "  123,   45");
  EXPECT_EQ(PositionText(5, 12345), "    5,12345");
  EXPECT_EQ(PositionText(123456, 7), "123456,    7");
}

// A chat line through the panel onto the link's queues; the persons manager holds the own person and
// two others, one of them outside the 800 × 600 view.
class ControlPanelChatTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    CreateOwnRole(10);
    qo_ManManager = &men_;
    qo_PlayerManager = &players_;
    ASSERT_NE(men_.EnterScene(100, 100), nullptr);
    Tqo_Man* near = men_.GetMan(men_.FindOrAddMan(0x0102));
    Tqo_Man* far = men_.GetMan(men_.FindOrAddMan(0x0304));
    near->X = 300;
    near->Y = 200;
    far->X = 900;
    far->Y = 200;
    FrameTick = 50000;
    panel_ = std::make_unique<Tqo_ControlForm>();
    qo_ControlForm = panel_.get();
  }
  void TearDown() override {
    panel_.reset();
    FreeOwnRole();
    men_.LeaveScene();
    qo_ManManager = nullptr;
    qo_PlayerManager = nullptr;
    qo_MsgSender = nullptr;
    ChatAllowed = PublicChatAllowed = true;
    CatalogueTest::TearDown();
  }
  void Type(const std::string& text) { panel_->chatEditor->SetText(text); }

  Tqo_PlayerManager players_;
  Tqo_ManManager men_;
  TickerNotices notices_;
  std::unique_ptr<Tqo_ControlForm> panel_;
};

TEST_F(ControlPanelChatTest, ANearbyLineCarriesTheIdsInViewTheLinkBlockAndTheText) {
  panel_->SelectChannel(2);
  FrameTick += 2000;
  Type("hi");
  panel_->SendChatLine();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("04 01 02 01 00 00 00 68 69")));
  EXPECT_TRUE(panel_->chatEditor->Text().empty());
  EXPECT_EQ(panel_->history[0], "hi");
  EXPECT_EQ(panel_->historyIndex, 1);
}

TEST_F(ControlPanelChatTest, ASecondEnterWithinTwoSecondsSendsNothingAndKeepsTheText) {
  panel_->SelectChannel(2);
  Type("first");
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty()) << "the creation tick counts as the last line";
  FrameTick += 2000;
  panel_->SendChatLine();
  EXPECT_EQ(Sent().size(), 1u);
  Type("second");
  FrameTick += 1999;
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(panel_->chatEditor->Text(), "second");
  FrameTick += 1;
  panel_->SendChatLine();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ControlPanelChatTest, AMutedLineStillRestartsTheInterval) {
  ChatAllowed = false;
  panel_->SelectChannel(0);
  FrameTick += 2000;
  Type("quiet");
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(panel_->chatEditor->Text(), "quiet");
  ChatAllowed = true;
  FrameTick += 1000;
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ControlPanelChatTest, TheThirdRepetitionOfAWorldLineIsRefused) {
  panel_->SelectChannel(0);
  auto send = [&](const std::string& text) {
    FrameTick += 2000;
    Type(text);
    panel_->SendChatLine();
    return Sent().size();
  };
  EXPECT_EQ(send("same"), 1u);
  EXPECT_EQ(send("same"), 1u);
  EXPECT_EQ(send("same "), 1u) << "the trimmed line counts as the same";
  EXPECT_EQ(send("same"), 0u);
  EXPECT_EQ(panel_->chatEditor->Text(), "same") << "a refused line stays in the editor";
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("换个话题吧")});
  EXPECT_EQ(send("other"), 1u);
  EXPECT_EQ(send("same"), 1u) << "a different line in between starts the count again";
}

TEST_F(ControlPanelChatTest, APrivateLineWithoutTargetIsKeptInTheHistory) {
  panel_->SelectChannel(1);
  FrameTick += 2000;
  Type("psst");
  panel_->SendChatLine();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("未选定交谈对象")});
  EXPECT_TRUE(panel_->chatEditor->Text().empty());
  EXPECT_EQ(panel_->history[0], "psst");
  panel_->HistoryBack();
  EXPECT_EQ(panel_->historyIndex, 0);
  EXPECT_EQ(panel_->chatEditor->Text(), "psst");
  panel_->HistoryBack();
  EXPECT_EQ(panel_->historyIndex, 19);
}

TEST_F(ControlPanelChatTest, TheChannelButtonCyclesThroughTheFirstSevenChannels) {
  panel_->SelectChannel(7);
  EXPECT_EQ(panel_->channelButton->caption, GB("客服中心"));
  panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel_->Channel(), 0) << "a press on channel 7 goes back to 0";
  for (int i = 0; i < 6; ++i) panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel_->Channel(), 6);
  panel_->channelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel_->Channel(), 0);
  panel_->SetChannel(8);
  EXPECT_EQ(panel_->Channel(), 0);
}

TEST_F(ControlPanelChatTest, TheChannelListReachesEveryChannelTheButtonSkips) {
  Tqo_ChannelPop& list = *panel_->channelPop;
  list.MouseDown(0, 160 + 12, 412 + 14 + 18 * 7 + 1);
  EXPECT_EQ(panel_->Channel(), 7);
  EXPECT_EQ(panel_->channelButton->caption, GB("客服中心"));
  list.MouseDown(0, 160 + 12, 412 + 14 + 18 * 3);
  EXPECT_EQ(panel_->Channel(), 3);
  list.MouseDown(0, 160 + 76, 412 + 14);  // right of the rows' hit boxes
  list.MouseDown(0, 160 + 12, 412 + 14 + 18 * 8);  // below the last row
  EXPECT_EQ(panel_->Channel(), 3);
}

TEST_F(ControlPanelChatTest, TheChannelListFreedFirstLeavesThePanelWithoutIt) {
  delete panel_->channelPop;  // as the toolkit's shut-down frees the registered windows
  EXPECT_EQ(panel_->channelPop, nullptr);
  panel_->ShowChannelList();
}

TEST(ControlPanelNearby, AtMostTwoHundredFiftyIdsAreCollected) {
  CreateOwnRole(1);
  Tqo_ManManager men;
  ASSERT_NE(men.EnterScene(0, 0), nullptr);
  for (int32_t id = 2; id < 300; ++id) men.GetMan(men.FindOrAddMan(id))->X = 10;
  const std::vector<uint32_t> ids = men.CollectNearbyIds(0, 0, 800, 600);
  ASSERT_EQ(ids.size(), Tqo_ManManager::kMaxNearbyIds);
  EXPECT_EQ(ids.front(), 2u) << "slot order, the own person left out";
  men.LeaveScene();
  FreeOwnRole();
}

constexpr uint16_t kBack = 0x1111, kTop = 0x2222, kGaugeLeft = 0x3333, kGaugeRight = 0x4444, kFrame = 0x5555,
                   kClock = 0x6666;

class ControlPanelDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"zav009", MakeHalvesPicture16Entry(160, 108, kBack, kBack)},
                 {"zav010", MakeHalvesPicture16Entry(160, 66, kTop, kTop)},
                 {"zav022", MakeHalvesPicture16Entry(4, 4, kFrame, kFrame)},
                 {"zav016", MakeHalvesPicture16Entry(136, 15, kGaugeLeft, kGaugeRight)},
                 {"zav020", MakeHalvesPicture16Entry(31, 18, kGaugeLeft, kGaugeRight)},
                 {"zav008", MakeHalvesPicture16Entry(250, 60, kClock, kClock)}});
    CreateOwnRole(1);
    panel_ = std::make_unique<Tqo_ControlForm>();
    manager_.AddWindow(panel_.get());
    panel_->SetVisible(true);
  }
  void TearDown() override {
    panel_.reset();
    FreeOwnRole();
    CloseDisplay();
  }

  ScratchDir root_;
  std::unique_ptr<Tqo_ControlForm> panel_;
};

TEST_F(ControlPanelDrawingTest, TheFullGaugeShowsThePictureRightPartForItsFill) {
  qo_Role->Energy = 50;
  qo_Role->MaxEnergy = 100;
  manager_.DrawWindows();
  // The 精 gauge at (13, 503): half full shows the picture's right half over 68 pixels.
  EXPECT_EQ(Pixel(13, 503), kGaugeRight);
  EXPECT_EQ(Pixel(13 + 67, 503 + 14), kGaugeRight);
  EXPECT_EQ(Pixel(13 + 68, 503), kBack);
  EXPECT_EQ(Pixel(8, 500), kFrame);
  EXPECT_EQ(Pixel(0, 426), kTop);
  EXPECT_EQ(Pixel(548, 534), kClock);
  // The time "hh:mm" at (690, 558) on near black.
  EXPECT_EQ(Pixel(690, 558), 0x0841);
}

TEST_F(ControlPanelDrawingTest, ANegativeOrMissingValueDrawsAnEmptyGauge) {
  qo_Role->Energy = 0;
  qo_Role->MaxEnergy = 0;
  qo_Role->Health = -40;
  qo_Role->MaxHealth = 100;
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(13, 503), kBack);
  EXPECT_EQ(Pixel(13, 526), kBack);
}

TEST_F(ControlPanelDrawingTest, TheCompactLayoutDrawsSmallGaugesAtTheBottom) {
  panel_->ToggleGauges();
  EXPECT_EQ(panel_->gaugeSwitch->top, -58);
  qo_Role->Energy = 7;
  qo_Role->MaxEnergy = 7;
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(6, 576), kGaugeLeft) << "full: the whole picture from its left edge";
  EXPECT_EQ(Pixel(6 + 30, 576), kGaugeRight);
  EXPECT_EQ(Pixel(0, 534), kTop);
  EXPECT_EQ(Pixel(0, 500), 0) << "no full-layout background";
}

}  // namespace
