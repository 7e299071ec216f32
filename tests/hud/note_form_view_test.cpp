// The chat log window: display modes, scrolling with buttons and thumb, resizing, the rows as drawn per
// mode, the link tooltip, the work status line, and the clicks that pick a line's sender.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "link/server_link.h"
#include "platform/streams.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/null_growth_services.h"
#include "support/null_item_services.h"
#include "support/null_scene_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"

namespace {

class BattleScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return 2; }
};

TEST(ChatLogWindowModes, TheModeButtonCyclesAndSkipsTheBackgroundInBattle) {
  Tqo_NoteForm panel;
  const int32_t normal[] = {2, 3, 1, 2};
  for (int32_t expected : normal) {
    panel.CycleDisplayMode();
    EXPECT_EQ(panel.displayMode, expected);
    EXPECT_EQ(panel.backgroundFlag, expected == 2);
  }
  BattleScene battle;
  SceneServices = &battle;
  panel.CycleDisplayMode();  // 2 -> 3, the background flag kept
  EXPECT_EQ(panel.displayMode, 3);
  EXPECT_TRUE(panel.backgroundFlag);
  panel.CycleDisplayMode();
  panel.CycleDisplayMode();
  EXPECT_EQ(panel.displayMode, 3) << "1 goes to 3 in battle";
  panel.displayMode = 0;
  panel.CycleDisplayMode();
  EXPECT_EQ(panel.displayMode, 3) << "mode 0 counts as 1";
  SceneServices = nullptr;
}

TEST(ChatLogWindowScrolling, TheTopLineStaysWithinTheLog) {
  Tqo_NoteForm panel;
  for (int i = 0; i < 5; ++i) panel.AddChatLine("short", 2, -1, false);
  panel.ScrollDown();
  panel.ScrollUp();
  EXPECT_EQ(panel.topLine, 0) << "five lines fit: nothing to scroll";
  for (int i = 0; i < 20; ++i) panel.AddChatLine("more", 2, -1, false);
  panel.topLine = 0;
  for (int i = 0; i < 10; ++i) panel.ScrollDown();
  EXPECT_EQ(panel.topLine, 5) << "25 lines, 20 visible";
  panel.ScrollUp();
  EXPECT_EQ(panel.topLine, 4);
  EXPECT_EQ(panel.RowTop(0), 32);
  EXPECT_EQ(panel.RowTop(19), 32 + 19 * 16);
  EXPECT_EQ(panel.RowTop(20), -1);
  EXPECT_EQ(panel.LineUnderMouse(20, 64 + 32), 0);
  EXPECT_EQ(panel.LineUnderMouse(20, 64 + 32 + 16), 1);
  EXPECT_EQ(panel.LineUnderMouse(19, 64 + 32), -1);
  EXPECT_EQ(panel.LineUnderMouse(20, 64 + 32 + 20 * 16), -1);
}

class ChatLogWindowDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    panel_ = std::make_unique<Tqo_NoteForm>();
    manager_.AddWindow(panel_.get());
    panel_->SetVisible(true);
    panel_->AddChatLine("BBB", 12, -1, false);  // a system notice, row 0
    panel_->AddChatLine("BBB", 1, 7, false);    // a world line from player 7, row 1
  }
  void TearDown() override {
    panel_.reset();
    CloseDisplay();
  }
  // Whether anything is drawn in the row's text area.
  bool RowInked(int32_t row) {
    const int32_t y0 = 64 + panel_->RowTop(row);
    for (int32_t y = y0; y < y0 + 16; ++y) {
      for (int32_t x = 20; x < 60; ++x) {
        if (Pixel(x, y) != 0) return true;
      }
    }
    return false;
  }

  ScratchDir root_;
  std::unique_ptr<Tqo_NoteForm> panel_;
};

TEST_F(ChatLogWindowDrawingTest, ModeThreeDrawsOnlyTheNoticeKinds) {
  manager_.DrawWindows();
  EXPECT_TRUE(RowInked(0));
  EXPECT_TRUE(RowInked(1));
  panel_->SetDisplayMode(3, true);
  display_.Surface().Fill(0);
  manager_.DrawWindows();
  EXPECT_TRUE(RowInked(0));
  EXPECT_FALSE(RowInked(1));
  panel_->SetDisplayMode(1, false);
  display_.Surface().Fill(0);
  manager_.DrawWindows();
  EXPECT_FALSE(RowInked(0)) << "lines hidden";
}

// A line longer than its row (an item link's long name, a continuation line of the wide notice
// glyphs) is cut at the panel's right edge: it neither runs over the map beside the panel nor wraps
// into the row below.
TEST_F(ChatLogWindowDrawingTest, ALineLongerThanItsRowStaysInItsRowWithinThePanel) {
  const auto inked = [this](int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y) {
      for (int32_t x = left; x < right; ++x) {
        if (Pixel(x, y) != 0) return true;
      }
    }
    return false;
  };
  const int32_t row1 = 64 + panel_->RowTop(1), row2 = 64 + panel_->RowTop(2);
  for (const uint8_t kind : {uint8_t{1}, uint8_t{14}}) {
    panel_->lineRecords[1].kind = kind;
    panel_->displayTexts[1] = std::string(60, 'B');
    display_.Surface().Fill(0);
    manager_.DrawWindows();
    EXPECT_TRUE(inked(250, row1, 280, row1 + 16))
        << "kind " << int{kind} << ": the row is filled to the edge";
    EXPECT_FALSE(inked(280, 0, 800, 600)) << "kind " << int{kind} << ": nothing right of the panel";
    EXPECT_FALSE(inked(12, row2, 280, row2 + 16)) << "kind " << int{kind} << ": nothing in the row below";
  }
}

// Each row keeps what the text renderer noted of its text: once the log scrolls, every row shows its
// new line, as the row that showed that line before did, and none the line it noted.
TEST_F(ChatLogWindowDrawingTest, RowsShowTheirNewLinesOnceTheLogScrolls) {
  panel_->AddChatLine("CDC", 1, 7, false);
  panel_->AddChatLine("EFE", 2, -1, false);
  const auto row = [this](int32_t r) {
    std::vector<uint16_t> pixels;
    const int32_t y0 = 64 + panel_->RowTop(r);
    for (int32_t y = y0; y < y0 + 16; ++y) {
      for (int32_t x = 0; x < 200; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  };
  manager_.DrawWindows();
  const std::vector<std::vector<uint16_t>> before{row(1), row(2), row(3)};
  EXPECT_NE(before[0], before[1]);
  EXPECT_NE(before[1], before[2]);
  panel_->topLine = 1;
  display_.Surface().Fill(0);
  manager_.DrawWindows();
  for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(row(r), before[static_cast<size_t>(r)]) << "row " << r;
}

TEST_F(ChatLogWindowDrawingTest, ADoubleClickOnALineMakesItsSenderTheWhisperPartner) {
  Tqo_PlayerManager players;
  qo_PlayerManager = &players;
  players.AddPlayer(7);
  Tqo_ControlForm control;
  qo_ControlForm = &control;
  control.visible = true;
  manager_.MouseMove(0, 30, 64 + panel_->RowTop(0) + 2);
  panel_->DblClick();
  EXPECT_EQ(control.whisperTarget, 0) << "a notice line has no sender";
  manager_.MouseMove(0, 30, 64 + panel_->RowTop(1) + 2);
  panel_->DblClick();
  EXPECT_EQ(control.whisperTarget, 7);
  EXPECT_EQ(control.Channel(), 1);
  qo_ControlForm = nullptr;
  qo_PlayerManager = nullptr;
}

TEST(ChatLogWindowScrolling, TheThumbFollowsTheTopLineAndTheTopLineTheThumb) {
  Tqo_NoteForm panel;
  for (int i = 0; i < 5; ++i) panel.AddChatLine("short", 2, -1, false);
  EXPECT_EQ(panel.thumb->top, 36) << "all lines fit: the thumb stays at its minimum";
  for (int i = 0; i < 40; ++i) panel.AddChatLine("more", 2, -1, false);
  EXPECT_EQ(panel.topLine, 25);
  EXPECT_EQ(panel.thumb->top, 368 - 46) << "the view at the end: the thumb at its maximum";
  panel.thumb->top = 36 + (322 - 36) / 2;
  panel.ThumbMoved();
  EXPECT_EQ(panel.topLine, 12);  // 25 × 143 / 286
  panel.scrollUpButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel.topLine, 11);
  EXPECT_EQ(panel.thumb->top, 36 + 286 * 11 / 25);
  panel.clearButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel.LineCount(), 0);
  EXPECT_EQ(panel.thumb->top, 36);
  ASSERT_EQ(panel.tickerQueue.size(), 1u);
  EXPECT_EQ(panel.tickerQueue.front().text, GB("荧幕对话清除"));
}

TEST(ChatLogWindowResizing, EitherEdgeDragsWithinItsRange) {
  struct Case {
    int32_t grabY, dragY;
    int32_t top, height;  // afterwards
  };
  const Case cases[] = {
      {64, 200, 200, 242},  // the top edge: the bottom stays at 442
      {64, 73, 64, 368},    // above its range: ignored
      {64, 343, 64, 368},   // below it: ignored
      {64, 342, 342, 100},  // the lowest top
      {431, 264, 64, 210},  // the bottom edge: 10 pixels below the mouse
      {431, 163, 64, 368},  // less than 100 below the top: ignored
  };
  for (const Case& c : cases) {
    Tqo_NoteForm panel;
    panel.MouseDown(0, 30, c.grabY);
    panel.MouseDrag(0, 30, c.dragY);
    panel.MouseUp(0, 30, c.dragY);
    panel.MouseDrag(0, 30, c.dragY + 5);  // released: no more resizing
    EXPECT_EQ(panel.top, c.top) << c.grabY << " to " << c.dragY;
    EXPECT_EQ(panel.height, c.height) << c.grabY << " to " << c.dragY;
    EXPECT_EQ(panel.visibleLines, (c.height - 44) / 16);
    EXPECT_EQ(panel.scrollDownButton->top, c.height - 32);
    EXPECT_EQ(panel.thumb->maxPosition, c.height - 46);
  }
}

TEST(ChatLogWindowResizing, TheHeightIsStoredAndAWildOneIsLimited) {
  Tqo_NoteForm panel;
  panel.MouseDown(0, 30, 64);
  panel.MouseDrag(0, 30, 200);
  TMemoryStream stream;
  panel.SaveToStream(stream);
  ASSERT_EQ(stream.Size(), 4);
  Tqo_NoteForm restored;
  stream.SetPosition(0);
  restored.LoadFromStream(stream);
  EXPECT_EQ(restored.height, 242);
  EXPECT_EQ(restored.visibleLines, 12);
  for (int32_t wild : {-5000, 0, 100000}) {
    TMemoryStream bytes;
    bytes.WriteBuffer(&wild, sizeof wild);
    bytes.SetPosition(0);
    restored.LoadFromStream(bytes);
    EXPECT_GE(restored.height, 100) << wild;
    EXPECT_LE(restored.height, 368) << wild;
    EXPECT_GT(restored.visibleLines, 0) << wild;
  }
}

TEST(ChatLogWindowWorkStatus, PracticeItemsAndPercentages) {
  struct PracticeCase {
    uint16_t item;
    int32_t index;
  };
  const PracticeCase items[] = {{63182, 5}, {63191, 5},      {63192, 6}, {63252, 0}, {63291, 10},
                                {63292, 5}, {63402 + 90, 1}, {63512, 0}, {63181, 0}, {0, 0}};
  for (const PracticeCase& c : items) EXPECT_EQ(Tqo_NoteForm::PracticeIndexOfItem(c.item), c.index) << c.item;
  struct PercentCase {
    int64_t experience, level;
    int64_t percent;
  };
  const PercentCase percents[] = {
      {125, 1, 50},                // 125 × 100 / (5 × 5 × 10)
      {-40, 1, -16},               // shown as the server's value gives it
      {500, 1, 200},               // beyond the level: not capped at 100
      {INT32_MAX, 0, 1342177279},  // worked in 64 bits
      {INT32_MAX, 65535, 4},       // the largest level: its divisor needs 64 bits too
  };
  for (const PercentCase& c : percents)
    EXPECT_EQ(Tqo_NoteForm::SkillPercent(c.experience, c.level), c.percent) << c.experience << "/" << c.level;
}

// The item tooltip that the window shows for the hovered link.
class ChatLogTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    shown.push_back(Format("%u %u %u %d %d %d", item, secondValue, grade, x, y, price));
  }
  std::vector<std::string> shown;
};

// The row under the mouse while the background shows: kinds 0, 2 and 8 take the second colour of their
// look (none: 0), not their text colour; in mode 3 (the background kept from before a battle) the row
// stays empty while the rows around it are drawn.
TEST_F(ChatLogWindowDrawingTest, TheHoveredRowTakesItsOwnLook) {
  panel_->AddChatLine("BBB", 2, -1, false);  // row 2, yellow text
  const auto yellowIn = [this](int32_t row) {
    const int32_t y0 = 64 + panel_->RowTop(row);
    for (int32_t y = y0; y < y0 + 16; ++y) {
      for (int32_t x = 20; x < 60; ++x) {
        if (Pixel(x, y) == 0xFFE0) return true;
      }
    }
    return false;
  };
  manager_.DrawWindows();
  EXPECT_TRUE(yellowIn(2)) << "not hovered: its text colour";
  panel_->SetDisplayMode(2, true);
  manager_.MouseMove(0, 30, 64 + panel_->RowTop(2) + 2);
  display_.Surface().Fill(0);
  manager_.DrawWindows();
  EXPECT_FALSE(yellowIn(2)) << "hovered: the look's second colour";
  panel_->displayMode = 3;
  manager_.MouseMove(0, 30, 64 + panel_->RowTop(1) + 2);
  display_.Surface().Fill(0);
  manager_.DrawWindows();
  EXPECT_TRUE(RowInked(0));
  EXPECT_FALSE(RowInked(1)) << "the hovered row in mode 3";
  EXPECT_TRUE(RowInked(2)) << "a row not hovered, the background on";
}

TEST_F(ChatLogWindowDrawingTest, TheHoveredLinkShowsItsTooltipOncePerVisit) {
  ChatLogTooltips tooltips;
  ItemServices = &tooltips;
  // A line with a link at 16 pixels: item 0x0201, attribute 0x0403, 5 uses.
  std::array<rItemFocus, Tqo_NoteForm::kLinkSlots> slots{};
  slots[0] = {.text = "[ab]", .link = {0x01, 0x02, 0x03, 0x04}, .uses = 5, .x = 16};
  panel_->displayTexts.push_back("  [ab]");
  panel_->lineRecords.push_back({.kind = 1, .value = 7, .messageIndex = 0});
  panel_->linkSlots.push_back(slots);
  const int32_t rowY = 64 + panel_->RowTop(2);
  manager_.MouseMove(0, 20 + 16 + 3, rowY + 2);
  panel_->MouseEnter();
  manager_.DrawWindows();
  manager_.DrawWindows();
  EXPECT_EQ(tooltips.shown, std::vector<std::string>{Format("513 1027 5 300 %d -1", rowY + 2)});
  manager_.MouseMove(0, 20 + 100, rowY + 2);
  manager_.DrawWindows();
  EXPECT_FALSE(panel_->linkHovered);
  manager_.MouseMove(0, 20 + 16 + 3, rowY + 2);
  manager_.DrawWindows();
  EXPECT_EQ(tooltips.shown.size(), 2u) << "back on the link: shown again";
  panel_->MouseLeave();
  EXPECT_FALSE(panel_->tooltipArmed);
  ItemServices = nullptr;
}

TEST_F(ChatLogWindowDrawingTest, TheWorkStatusLineShowsOnlyEntriesItsTablesHold) {
  CreateOwnRole(1);
  auto statusInked = [&] {
    display_.Surface().Fill(0);
    manager_.DrawWindows();
    for (int32_t x = 60; x < 200; ++x) {
      if (Pixel(x, 428 + 2) != 0) return true;
    }
    return false;
  };
  EXPECT_FALSE(statusInked()) << "no work";
  qo_Role->WorkKind = 1;
  qo_Role->LifeSkills[0] = {.level = 3, .proficiency = 40};
  EXPECT_TRUE(statusInked());
  for (uint8_t kind : {12, 150, 212}) {  // beyond the 11 work entries and the 16 advanced skills
    qo_Role->WorkKind = kind;
    EXPECT_FALSE(statusInked()) << static_cast<int>(kind);
  }
  qo_Role->WorkKind = 115;
  EXPECT_TRUE(statusInked());
  FreeOwnRole();
}

TEST_F(ChatLogWindowDrawingTest, ARightClickSelectsTheLineAndItsSender) {
  manager_.MouseMove(0, 30, 64 + panel_->RowTop(1) + 2);
  EXPECT_EQ(panel_->GetCursorKind(), panel_->cursorKind);
  panel_->RightMouseDown(0, 30, 64 + panel_->RowTop(1) + 2);
  EXPECT_EQ(panel_->selectedLine, 1);
  EXPECT_EQ(panel_->selectedPlayer, 7);
  EXPECT_TRUE(panel_->menuOpen);
  manager_.MouseMove(0, 30, 64 + 3);
  EXPECT_EQ(panel_->GetCursorKind(), -7) << "the top edge resizes";
  Tqo_Commute link;
  ScopedGlobal<Tqo_Commute> linkSlot(qo_Commute, &link);
  link.MaskedChatFlag = true;
  panel_->menuOpen = false;
  panel_->RightMouseDown(0, 30, 64 + panel_->RowTop(0) + 2);
  EXPECT_FALSE(panel_->menuOpen) << "masked chat: no player menu";
  EXPECT_EQ(panel_->selectedLine, 1);
}

// The background and the scroll track from pictures whose every row has its own value (row r: 1 + r for
// the background, 1000 + r for the track), so that a pixel tells which row of which picture it shows.
class ChatLogDoubledGrowth : public TNullGrowthServices {
 public:
  THighSkillState* HighSkill() override { return &skill; }
  THighSkillState skill;
};

// Once a minute, while fast point spending runs or the proficiency is doubled (1..4), its reminder goes
// to the ticker; with both on, both go, the fast one first.
TEST_F(ChatLogWindowDrawingTest, EachBonusStateIsRemindedOnceAMinute) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  ChatLogDoubledGrowth growth;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  const std::string fast = GB("你现在是快速消点状态下.....");
  const std::string doubled = GB("你现在是熟练度加倍加成状态下.....");
  auto tickerAfter = [&](uint32_t ms) {
    clock_.Advance(ms);
    panel_->tickerQueue.clear();
    panel_->PaintAndHitTest(manager_);
    std::vector<std::string> texts;
    for (const auto& entry : panel_->tickerQueue) texts.push_back(entry.text);
    return texts;
  };
  commands.quickPointRemoval = 1;
  EXPECT_TRUE(tickerAfter(0).empty()) << "the minute starts";
  EXPECT_TRUE(tickerAfter(59999).empty());
  EXPECT_EQ(tickerAfter(1), std::vector<std::string>{fast});
  growth.skill.doubleProficiency = 4;
  EXPECT_TRUE(tickerAfter(0).empty()) << "the next minute starts";
  EXPECT_EQ(tickerAfter(60000), (std::vector<std::string>{fast, doubled}));
  commands.quickPointRemoval = 0;
  growth.skill.doubleProficiency = 5;
  EXPECT_TRUE(tickerAfter(0).empty());
  EXPECT_TRUE(tickerAfter(60000).empty()) << "value 5 is no doubling";
}

class ChatLogWindowPictureTest : public DisplayBench {
 protected:
  static std::string RowsPicture(int32_t width, int32_t height, uint16_t first) {
    std::vector<uint16_t> pixels;
    for (int32_t row = 0; row < height; ++row)
      pixels.insert(pixels.end(), static_cast<size_t>(width), first + row);
    return MakePicture16Entry(width, height, pixels);
  }
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"add015", RowsPicture(280, 368, 1)}, {"scr004", RowsPicture(10, 296, 1000)}});
    panel_ = std::make_unique<Tqo_NoteForm>();
    manager_.AddWindow(panel_.get());
    panel_->SetVisible(true);
    panel_->SetDisplayMode(2, true);
  }
  void TearDown() override {
    panel_.reset();
    CloseDisplay();
  }
  uint16_t Drawn(int32_t x, int32_t y) {
    display_.Surface().Fill(0);
    manager_.DrawWindows();
    return Pixel(x, y);
  }

  ScratchDir root_;
  std::unique_ptr<Tqo_NoteForm> panel_;
};

TEST_F(ChatLogWindowPictureTest, TheBackgroundKeepsItsFootAtTheDraggedEdge) {
  EXPECT_EQ(Drawn(270, 64 + 100), 1 + 100);
  EXPECT_EQ(Drawn(270, 64 + 357), 1 + 357);
  EXPECT_EQ(Drawn(5, 64 + 44), 1000) << "the track from its first row";
  EXPECT_EQ(Drawn(5, 64 + 368 - 36), 1000 + 288) << "and its foot above the bottom";
  // The bottom edge up to y 264: 200 rows of the picture, then its last 10.
  panel_->MouseDown(0, 30, 64 + 367);
  panel_->MouseDrag(0, 30, 264);
  EXPECT_EQ(Drawn(270, 64 + 199), 1 + 199);
  EXPECT_EQ(Drawn(270, 64 + 200), 1 + 358);
  EXPECT_EQ(Drawn(270, 64 + 209), 1 + 367);
  EXPECT_EQ(Drawn(270, 64 + 210), 0) << "nothing below the panel";
  EXPECT_EQ(Drawn(5, 64 + 210 - 36), 1000 + 288);
  // The top edge down to y 200 (a fresh panel, 368 high): its first 10 rows, then the picture's lower
  // rows up to the fixed bottom at 442.
  panel_ = std::make_unique<Tqo_NoteForm>();
  manager_.AddWindow(panel_.get());
  panel_->SetVisible(true);
  panel_->SetDisplayMode(2, true);
  panel_->MouseDown(0, 30, 64);
  panel_->MouseDrag(0, 30, 200);
  EXPECT_EQ(Drawn(270, 199), 0);
  EXPECT_EQ(Drawn(270, 200 + 9), 1 + 9);
  EXPECT_EQ(Drawn(270, 200 + 10), 1 + 368 - 242 + 10);
  EXPECT_EQ(Drawn(270, 441), 1 + 367);
}

TEST_F(ChatLogWindowPictureTest, ThePanelUsesTheSecondFrameSetAndTextColour31) {
  UsePictures({{"brd201", RowsPicture(8, 8, 5)}, {"brd211", RowsPicture(8, 8, 6)}});
  const Tqo_NoteForm panel;
  EXPECT_EQ(panel.framePictures[0], FindInterfacePictureId("brd201"));
  EXPECT_EQ(panel.framePictures[8], FindInterfacePictureId("brd211"));
  EXPECT_NE(panel.framePictures[8], -1);
  EXPECT_EQ(panel.textColor, 31);
}

}  // namespace
