// The second message panel: wrapping by kind, the line limit, scrolling with the view at the end, the
// top-edge resizing that carries the control panel's switches, the clear button with its own ticker,
// and the lines as drawn in their kind colours.
#include "hud/note_form2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/format.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "platform/streams.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"

namespace {

TEST(SecondPanelLines, MessagesWrapByKindWithoutSplittingACharacter) {
  const std::string han = GB("中");  // two bytes
  struct Case {
    std::string text;
    uint8_t kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // A system message (kind above 9) wraps at 23 bytes.
      {std::string(30, 'a'), 24, {std::string(23, 'a'), "    " + std::string(7, 'a')}},
      {std::string(23, 'a'), 24, {std::string(23, 'a')}},
      // Kinds up to 9 wrap at 27.
      {std::string(30, 'a'), 5, {std::string(27, 'a'), "    aaa"}},
      // A character across the cut moves to the next line whole.
      {std::string(22, 'a') + han + "b", 21, {std::string(22, 'a'), "    " + han + "b"}},
      {std::string(26, 'a') + han, 9, {std::string(26, 'a'), "    " + han}},
      // Continuations are wrapped again.
      {std::string(50, 'a'),
       22,
       {std::string(23, 'a'), "    " + std::string(19, 'a'), "    " + std::string(8, 'a')}},
      {"", 23, {""}},
  };
  for (const Case& c : cases) {
    Tqo_NoteForm2 panel;
    panel.AddLine(c.text, c.kind, 77);
    ASSERT_EQ(panel.LineCount(), static_cast<int32_t>(c.lines.size())) << c.text;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(panel.displayTexts[i], c.lines[i]) << c.text << " line " << i;
      EXPECT_EQ(panel.lineRecords[i].kind, c.kind);
      // The first line keeps its value (kind 9 never does); continuations carry -1.
      EXPECT_EQ(panel.lineRecords[i].value, i == 0 && c.kind != 9 ? 77 : -1) << c.text << " line " << i;
    }
  }
}

TEST(SecondPanelLines, TheHundredAndFirstLineDropsTheOldestAndTheEndStaysInView) {
  Tqo_NoteForm2 panel;
  for (int32_t i = 0; i < 101; ++i) panel.AddLine(Format("%d", i), 23, -1);
  ASSERT_EQ(panel.LineCount(), 100);
  EXPECT_EQ(panel.displayTexts.front(), "1");
  EXPECT_EQ(panel.displayTexts.back(), "100");
  EXPECT_EQ(panel.topLine, 96) << "four visible lines at the end";
  EXPECT_EQ(panel.thumb->top, panel.thumb->maxPosition);

  // Scrolled back, a new line leaves the view where it is.
  panel.ScrollUp();
  panel.ScrollUp();
  EXPECT_EQ(panel.topLine, 94);
  panel.AddLine("more", 23, -1);
  EXPECT_EQ(panel.topLine, 94);
  EXPECT_LT(panel.thumb->top, panel.thumb->maxPosition);

  // The thumb dragged to its minimum shows the first line.
  panel.thumb->top = panel.thumb->minPosition;
  panel.ThumbMoved();
  EXPECT_EQ(panel.topLine, 0);
  panel.ScrollUp();
  EXPECT_EQ(panel.topLine, 0);
}

TEST(SecondPanelLines, AMessageLongerThanThePanelHoldsFillsItWithItsStart) {
  // Kind 3 wraps at 27 bytes, its continuations after 4 blanks and 23 more: 100 lines and no more.
  Tqo_NoteForm2 panel;
  panel.AddLine("before", 3, -1);
  std::string flood;
  for (int32_t i = 0; flood.size() < 60000; ++i) flood += Format("%05d", i);
  panel.AddLine(flood, 3, 5);
  ASSERT_EQ(panel.LineCount(), 100);
  EXPECT_EQ(panel.displayTexts.front(), flood.substr(0, 27));
  EXPECT_EQ(panel.displayTexts.back(), "    " + flood.substr(27 + 98 * 23, 23));
}

TEST(SecondPanelLines, AFewLinesNeverScroll) {
  Tqo_NoteForm2 panel;
  for (int32_t i = 0; i < 3; ++i) panel.AddLine("x", 23, -1);
  panel.ScrollDown();
  EXPECT_EQ(panel.topLine, 0);
  panel.thumb->top = panel.thumb->maxPosition;
  panel.ThumbMoved();
  EXPECT_EQ(panel.topLine, 0);
}

TEST(SecondPanelResize, TheTopEdgeMovesWithinItsRangeAndCarriesThePanelSwitches) {
  Tqo_ControlForm control;
  ScopedGlobal<Tqo_ControlForm> installedControl(qo_ControlForm, &control);
  Tqo_NoteForm2 panel;
  ScopedGlobal<Tqo_NoteForm2> installedPanel(qo_NoteForm2, &panel);

  panel.MouseDown(0, 600, 495);  // within the top 10 pixels
  ASSERT_TRUE(panel.dragging);
  for (int32_t ignored : {401, 493, 100}) {
    panel.MouseDrag(0, 600, ignored);
    EXPECT_EQ(panel.top, 492) << ignored;
    EXPECT_EQ(panel.height, 108) << ignored;
  }
  panel.MouseDrag(0, 600, 402);
  EXPECT_EQ(panel.top, 402);
  EXPECT_EQ(panel.height, 198);
  EXPECT_EQ(panel.visibleLines, 9);
  EXPECT_EQ(panel.downButton->top, 166);
  EXPECT_EQ(panel.thumb->maxPosition, 152);
  EXPECT_EQ(control.noteSwitch->left, 761);
  EXPECT_EQ(control.noteSwitch->top, 402 - 657);
  EXPECT_EQ(control.mailSwitch->left, 743);
  EXPECT_EQ(control.mailSwitch->top, 402 - 652);
  panel.MouseUp(0, 600, 402);
  EXPECT_FALSE(panel.dragging);
  panel.MouseDrag(0, 600, 450);
  EXPECT_EQ(panel.top, 402) << "no longer dragging";

  // A press below the top edge starts no drag.
  panel.MouseDown(0, 600, 420);
  EXPECT_FALSE(panel.dragging);
}

TEST(SecondPanelResize, TheHeightIsStoredAsOneValueAndAWildOneIsLimited) {
  Tqo_NoteForm2 panel;
  panel.MouseDown(0, 600, 495);
  panel.MouseDrag(0, 600, 402);
  TMemoryStream stream;
  panel.SaveToStream(stream);
  ASSERT_EQ(stream.Size(), 4);
  Tqo_NoteForm2 restored;
  stream.SetPosition(0);
  restored.LoadFromStream(stream);
  EXPECT_EQ(restored.height, 198);
  EXPECT_EQ(restored.visibleLines, 9);
  EXPECT_EQ(restored.downButton->top, 166);
  EXPECT_EQ(restored.thumb->maxPosition, 152);
  for (int32_t wild : {-5000, 0, 100000}) {
    TMemoryStream bytes;
    bytes.WriteBuffer(&wild, sizeof wild);
    bytes.SetPosition(0);
    restored.LoadFromStream(bytes);
    EXPECT_GE(restored.height, 108) << wild;
    EXPECT_LE(restored.height, 198) << wild;
  }
}

TEST(SecondPanelClear, TheClearButtonEmptiesThePanelAndUsesItsOwnTicker) {
  Tqo_NoteForm chat;
  ScopedGlobal<Tqo_NoteForm> installedChat(qo_NoteForm, &chat);
  Tqo_NoteForm2 panel;
  for (int32_t i = 0; i < 10; ++i) panel.AddLine("x", 23, -1);
  panel.clearButton->MouseDown(0, 0, 0);
  EXPECT_EQ(panel.LineCount(), 0);
  EXPECT_EQ(panel.topLine, 0);
  EXPECT_EQ(panel.thumb->top, panel.thumb->minPosition);
  ASSERT_EQ(panel.tickerQueue.size(), 1u);
  EXPECT_EQ(panel.tickerQueue.front().text, GB("荧幕对话清除"));
  EXPECT_EQ(panel.tickerQueue.front().Blanks(), Tqo_NoteForm2::kCharsPerLine) << "starts at the line's end";
  EXPECT_TRUE(chat.tickerQueue.empty());
}

constexpr uint16_t kPanel2Back = 0x3186, kPanel2Track = 0x4208;

class SecondPanelDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"zav005", MakeHalvesPicture16Entry(252, 108, kPanel2Back, kPanel2Back)},
                 {"scr004", MakeHalvesPicture16Entry(10, 300, kPanel2Track, kPanel2Track)}});
    panel_ = std::make_unique<Tqo_NoteForm2>();
    manager_.AddWindow(panel_.get());
    panel_->SetVisible(true);
    manager_.mouseX = 0;
    manager_.mouseY = 0;
  }
  void TearDown() override {
    panel_.reset();
    CloseDisplay();
  }
  // The small 'D' inks only its top-left pixel: the rest of its cell shows the cell's background (style 1
  // shades the pixels next to the ink).
  static constexpr int32_t kRowX = 548 + 20;
  static int32_t RowY(int32_t row) { return 492 + 32 + 16 * row; }

  ScratchDir root_;
  std::unique_ptr<Tqo_NoteForm2> panel_;
};

TEST_F(SecondPanelDrawingTest, LinesTakeTheirKindColours) {
  panel_->AddLine("D", 21, -1);  // green on blue, filled
  panel_->AddLine("D", 3, -1);   // its text colour, transparent
  panel_->AddLine("D", 14, -1);  // yellow on its second colour, filled
  panel_->AddLine("D", 20, -1);  // a kind without colours is not drawn
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(kRowX, RowY(0)), 0x07E0);
  EXPECT_EQ(Pixel(kRowX + 5, RowY(0) + 5), 0x001F);
  EXPECT_EQ(Pixel(kRowX, RowY(1)), 0x07D2);
  EXPECT_EQ(Pixel(kRowX + 1, RowY(1)), kPanel2Back);
  EXPECT_EQ(Pixel(kRowX, RowY(2)), 0xFFE0);
  EXPECT_EQ(Pixel(kRowX + 5, RowY(2) + 5), 0x001F);
  EXPECT_EQ(Pixel(kRowX, RowY(3)), kPanel2Back);
  // The scroll track's top part at (779, y + 44) and the background from the panel's top.
  EXPECT_EQ(Pixel(779, 492 + 44), kPanel2Track);
  EXPECT_EQ(Pixel(548, 492), kPanel2Back);
}

TEST_F(SecondPanelDrawingTest, TheRowUnderTheMouseIsLitAndModeThreeHidesPlainKinds) {
  panel_->AddLine("D", 21, -1);
  panel_->AddLine("D", 10, -1);
  manager_.mouseX = kRowX + 30;
  manager_.mouseY = RowY(1) + 3;
  manager_.DrawWindows();
  // Kind 10 hovered: its second colour (red) on the panel's background colour, filled.
  EXPECT_EQ(Pixel(kRowX, RowY(1)), 0xF800);
  EXPECT_EQ(Pixel(kRowX + 1, RowY(1)), 0);

  panel_->displayMode = 3;
  panel_->backgroundFlag = false;
  display_.Surface().Fill(0);
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(kRowX, RowY(0)), 0x07E0) << "system kinds stay";
  EXPECT_EQ(Pixel(kRowX, RowY(1)), 0) << "plain kinds are left out";
}

TEST_F(SecondPanelDrawingTest, ATallerPanelKeepsItsPictureTopOnItsTopEdge) {
  panel_->DragTopTo(402);
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(560, 402), kPanel2Back) << "the picture's first 98 rows at the new top";
  EXPECT_EQ(Pixel(560, 402 + 97), kPanel2Back);
  EXPECT_EQ(Pixel(560, 402 + 98), kPanel2Back) << "the whole picture stays at 492";
  EXPECT_EQ(Pixel(560, 599), kPanel2Back);
  EXPECT_EQ(Pixel(779, 402 + 44 + 117), kPanel2Track) << "the track grows with the panel";
}

}  // namespace
