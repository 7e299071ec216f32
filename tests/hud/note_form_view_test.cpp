// The chat log window: display modes, scrolling, the rows as drawn per mode, and the double click that
// picks the whisper partner.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/directories/player_manager.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/test_dirs.h"
#include "ui/scene_services.h"

namespace {

class BattleScene : public TSceneServices {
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

}  // namespace
