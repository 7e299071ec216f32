// The table-game widgets: the countdown's steps and digits, the two-frame button's look, delay and hint,
// where the emote bubbles start, the boxes' lines, both score boxes' contents and the blank trimming.
#include "features/games/table_widgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "support/given_record.h"
#include "support/mox_game_archive.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/widget_fixture.h"
#include "ui/strip_animation.h"

namespace {

// Each test gets a fresh in-memory archive and judges drawing by reading pixels back from
// FrameCanvas, so a test that draws twice clears the canvas in between, or old pixels could pass
// for new ones.
class ChipWidgetsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_NE(FrameCanvas, nullptr);
    // Str_Num supplies the digit cells, each recognised by its own MoxDigitColour. F_X2 is a solid
    // 2 by 2 picture in 0x0777, the value the card score test looks for as a multiplier mark.
    archive_ = std::make_unique<Tqo_MrgFile>(
        "MoxGame",
        MoxArchiveBytes({{"Str_Num", MoxDigitStripEntry()}, {"F_X2", MakeSolidPicture8Entry(2, 2, 0x0777)}}));
  }
  void ClearCanvas() {
    for (int32_t y = 0; y < FrameCanvas->height; ++y) std::fill_n(FrameCanvas->Row(y), FrameCanvas->width, 0);
  }
  // There is no bounds check, so x and y must lie inside the canvas.
  uint16_t At(int32_t x, int32_t y) { return FrameCanvas->Row(y)[x]; }
  // Points of the work picture holding the value, row by row.
  std::vector<std::pair<int32_t, int32_t>> CanvasPoints(uint16_t value) {
    std::vector<std::pair<int32_t, int32_t>> points;
    for (int32_t y = 0; y < FrameCanvas->height; ++y) {
      for (int32_t x = 0; x < FrameCanvas->width; ++x) {
        if (At(x, y) == value) points.emplace_back(x, y);
      }
    }
    return points;
  }

  // Widgets receive this as a raw pointer. They are locals of the test body and so are destroyed
  // before the fixture releases the archive.
  std::unique_ptr<Tqo_MrgFile> archive_;
};

TEST_F(ChipWidgetsTest, CountdownStepsAndEnds) {
  struct Case {
    const char* name;
    uint8_t mode;
    int32_t start;
    // Milliseconds put on the fake clock between Start and the first Tick.
    uint32_t wait;
    int32_t value;
    bool ended;
  };
  // A step needs more than 1000 ms, so 1000 leaves the value at 1 and 1001 takes it to 0. After
  // 3500 ms from 10, kWholeSeconds subtracts the three full seconds and gives 7, while kOnePerStep
  // subtracts one for the single Tick and gives 9. Going from 2 past 9000 ms stops at 0.
  const Case cases[] = {
      {"one second, not yet past", TMox_Num::kWholeSeconds, 1, 1000, 1, false},
      {"one second, past", TMox_Num::kWholeSeconds, 1, 1001, 0, true},
      {"started with 0", TMox_Num::kWholeSeconds, 0, 0, 0, true},
      {"whole seconds elapsed", TMox_Num::kWholeSeconds, 10, 3500, 7, false},
      {"one per step", TMox_Num::kOnePerStep, 10, 3500, 9, false},
      {"never below zero", TMox_Num::kWholeSeconds, 2, 9000, 0, true},
  };
  for (const Case& c : cases) {
    // The stepping needs no pictures, so a null archive is enough as long as nothing is drawn.
    TMox_Num num(c.mode, nullptr);
    int ends = 0;
    num.onEnd = [&](TObject*) { ++ends; };
    num.Start(c.start);
    Advance(c.wait);
    num.Tick();
    EXPECT_EQ(num.value, c.value) << c.name;
    EXPECT_EQ(ends, c.ended ? 1 : 0) << c.name;
    EXPECT_EQ(num.running, !c.ended) << c.name;
    // The clock has not moved since the last Tick, so a countdown still running must not end here,
    // and one that has ended must not call onEnd again.
    num.Tick();
    EXPECT_EQ(ends, c.ended ? 1 : 0) << c.name << ": a stopped countdown does nothing";
  }
}

TEST_F(ChipWidgetsTest, CountdownDigits) {
  ClearCanvas();
  TMox_Num num(TMox_Num::kWholeSeconds, archive_.get());
  num.SetBounds(300, 100, 55, 55);
  num.value = 7;
  num.Draw();
  // A single digit is shifted left by 27, so its 55 pixels cover x 273 to 327 and y 100 to 154,
  // and columns 272 and 328 stay empty.
  EXPECT_EQ(At(273, 100), MoxDigitColour(7)) << "one digit 27 pixels left";
  EXPECT_EQ(At(272, 100), 0);
  EXPECT_EQ(At(327, 154), MoxDigitColour(7));
  EXPECT_EQ(At(328, 100), 0);
  ClearCanvas();
  num.value = 10;
  num.Draw();
  // Two digits meet at the widget's x: the tens cell starts at 300 - 55 = 245 and the ones cell at
  // 300.
  EXPECT_EQ(At(245, 100), MoxDigitColour(1));
  EXPECT_EQ(At(300, 100), MoxDigitColour(0));
  // These values lie outside what is drawn. Both 0 and 100 contain the digit 0, so looking for its
  // colour would reveal them; the 0 left from drawing 10 must be cleared first.
  for (int32_t value : {0, 100, -3}) {
    ClearCanvas();
    num.value = value;
    num.Draw();
    EXPECT_TRUE(CanvasPoints(MoxDigitColour(0)).empty()) << value;
  }
  // PaintFrame draws only while running.
  ClearCanvas();
  num.value = 5;
  // The value was assigned directly and Start was never called, so running is still false and the
  // 5 must not appear.
  num.PaintFrame(manager_);
  EXPECT_EQ(At(273, 100), 0);
}

TEST_F(ChipWidgetsTest, GameButtonLooksDelaysItsClickAndHints) {
  // The digit strip's cells 0 and 1 are the two frames.
  TMox_GameBtn button(archive_.get(), true, TRect{0, 0, 55, 55}, "Str_Num");
  button.SetBounds(100, 100, 55, 55);
  button.kind = TMox_GameBtn::kToggleLook;
  button.tag = 6;
  std::vector<int32_t> clicks;
  std::vector<int32_t> hints;
  button.onClick = [&](int32_t tag) { clicks.push_back(tag); };
  button.onHint = [&](int32_t tag) { hints.push_back(tag); };
  // One paint call both draws the button and updates the hover. Its top left pixel tells which of
  // the two cells was drawn.
  const auto paint = [&](int32_t mx, int32_t my) {
    MouseAt(mx, my);
    button.PaintAndHitTest(manager_);
    return At(100, 100);
  };
  EXPECT_EQ(paint(0, 0), MoxDigitColour(1)) << "at rest";
  EXPECT_EQ(paint(120, 120), MoxDigitColour(0)) << "under the pointer";
  EXPECT_EQ(manager_.Hover(), &button);
  EXPECT_TRUE(hints.empty()) << "no hint without the hint flag";
  button.hint = true;
  paint(120, 120);
  EXPECT_EQ(hints, std::vector<int32_t>{6});
  // The press only starts the delay; the click is delivered by a later paint once more than 250 ms
  // have passed. At exactly 250 the pressed cell still shows and no click has come, and one
  // millisecond more releases it.
  button.MouseDown();
  Advance(250);
  EXPECT_EQ(paint(0, 0), MoxDigitColour(1)) << "pressed";
  EXPECT_TRUE(clicks.empty());
  Advance(1);
  EXPECT_EQ(paint(120, 120), MoxDigitColour(0));
  EXPECT_EQ(clicks, std::vector<int32_t>{6});
  // A disabled button ignores presses; an immediate one clicks at the press.
  button.enabled = false;
  button.MouseDown();
  EXPECT_FALSE(button.pressing);
  button.enabled = true;
  button.kind = TMox_GameBtn::kImmediate;
  // No paint follows this press, so the second 6 must come from MouseDown itself.
  button.MouseDown();
  EXPECT_EQ(clicks, (std::vector<int32_t>{6, 6}));
  // Invisible: neither drawn nor hovered.
  button.visible = false;
  // Earlier paints left the button's colour at (100, 100), so a zero there proves nothing only
  // after clearing.
  ClearCanvas();
  MouseAt(120, 120);
  button.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), nullptr);
  EXPECT_EQ(At(100, 100), 0);
}

TEST_F(ChipWidgetsTest, EmotesStartOverTheirSeats) {
  TMox_Feeling feeling(1, nullptr);
  feeling.CreateButtons(681, 419, nullptr);
  // The first button sits at offset (3, 4) and the pitch is 25 both ways, so index 5 is one step
  // right and one step down.
  EXPECT_EQ(feeling.buttons[5]->x, 681 + 3 + 25);
  EXPECT_EQ(feeling.buttons[5]->y, 419 + 4 + 25);
  std::vector<int32_t> emotes;
  feeling.onEmote = [&](int32_t emote) { emotes.push_back(emote); };
  feeling.ButtonClick(3);
  EXPECT_EQ(emotes, std::vector<int32_t>{3});

  struct Case {
    int32_t seat, emote, x, y;
    uint32_t interval, duration;
  };
  const Case cases[] = {
      {1, 1, 430, 297, 100, 3000},   // (418, 287) + (8, 0) + (4, 10)
      {3, 4, 549, 125, 100, 3000},   // (495, 110) + (2, 10) + (52, 5)
      {2, 6, 579, 244, 3000, 3000},  // (566, 231) + (2, 0) + (11, 13)
      {4, 9, 382, 127, 100, 1000},   // (347, 130) + (8, 10) + (27, -13)
  };
  for (const Case& c : cases) {
    feeling.ShowFeeling(c.seat, c.emote);
    // The returned animation is the one ShowFeeling has just placed and started, so its fields can
    // be checked without painting.
    const TMox_Ani* ani = feeling.Animation(c.seat, c.emote);
    ASSERT_NE(ani, nullptr);
    EXPECT_TRUE(ani->running) << c.seat << "/" << c.emote;
    EXPECT_EQ(ani->x, c.x) << c.seat << "/" << c.emote;
    EXPECT_EQ(ani->y, c.y) << c.seat << "/" << c.emote;
    EXPECT_EQ(ani->interval, c.interval) << c.seat << "/" << c.emote;
    EXPECT_EQ(ani->duration, c.duration) << c.seat << "/" << c.emote;
  }
  EXPECT_EQ(feeling.Animation(1, 1)->endMode, TMox_Ani::kEndsAtLastColumn);
  // Emote 5 is never shown in this test, so its end mode cannot come from ShowFeeling.
  EXPECT_EQ(feeling.Animation(1, 5)->endMode, TMox_Ani::kEndsAfterDuration);
  // Values outside show nothing.
  feeling.ShowFeeling(1, 10);
  feeling.ShowFeeling(5, 1);
  feeling.ShowFeeling(0, 2);
  // Seat 0 must not fall through to a neighbouring seat's emote 2. For emote 10 and seat 5 it is
  // enough that the calls return.
  EXPECT_FALSE(feeling.Animation(1, 2)->running);
}

TEST_F(ChipWidgetsTest, EmoteHintStaysOnTheScreen) {
  TMox_Feeling feeling(1, nullptr);
  // The fourth place in the row is three pitches along: 760 + 3 + 3 * 25 = 838.
  feeling.CreateButtons(760, 0, nullptr);  // button 4 at (838, 4), beyond the right edge
  ClearCanvas();
  feeling.DrawButtonHint(4);
  const auto yellow = CanvasPoints(0xFFE0);
  ASSERT_FALSE(yellow.empty());
  // The extremes start at the opposite screen edges so that the first point found replaces them.
  int32_t left = 800;
  int32_t right = 0;
  int32_t top = 600;
  for (const auto& [x, y] : yellow) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
  }
  // "哈哈  舍我其谁" is 14 bytes: the box is 116 wide and ends at 800, the text 2 pixels in from its left.
  EXPECT_LE(right, 797);
  // At 8 pixels a byte the text is 112 wide. It starts at 800 - 116 + 2 = 686 and so can reach
  // column 797 at most; the lower limit allows for blank columns in the last glyph.
  EXPECT_GE(right, 790);
  EXPECT_GE(left, 800 - 116 + 2);
  EXPECT_GE(top, 2) << "a box above the screen starts at 0";
}

TEST_F(ChipWidgetsTest, BoxLinesByLayout) {
  TMox_MsgForm box;
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(box.x, 302);
  EXPECT_EQ(box.height, 144);
  box.SetBounds(100, 50, 370, 270);
  box.AddLine("abc", "x", 1);
  box.AddLine("de", "y", 1);
  box.AddLine("f", "z", 2);
  box.AddLine("g", "w", 3);
  ASSERT_EQ(box.lines.size(), 4u);
  const int32_t expected[4][4] = {{175, 81, 32, 22}, {175, 107, 24, 22}, {0, 80, 16, 22}, {0, 0, 0, 0}};
  for (size_t i = 0; i < 4; ++i) {
    const TMox_StrList& line = box.lines[i];
    EXPECT_EQ((std::vector<int32_t>{line.x, line.y, line.width, line.height}),
              (std::vector<int32_t>(expected[i], expected[i] + 4)))
        << i;
  }
  EXPECT_EQ(box.lines[3].text, "g");
  // The second column is filled in step with the lines, so one index serves both, and ClearLines
  // must empty the two together.
  EXPECT_EQ(box.secondColumn[2].text, "z");
  box.ClearLines();
  EXPECT_TRUE(box.lines.empty());
  EXPECT_TRUE(box.secondColumn.empty());
}

TEST_F(ChipWidgetsTest, ChessMahjongScoreListsThePatternsAndCountsDownToOver) {
  TMox_ScoreForm score(nullptr);
  score.SetBounds(347, 108, 370, 270);
  score.CreateButtons(nullptr);
  score.baseStake = 100;
  score.stakePerPoint = 50;
  int overs = 0;
  score.onOver = [&] { ++overs; };
  // The 3 is the point total and is not added up from the patterns, whose own values here come to
  // 10.
  score.ShowScore(TMox_ScoreForm::kWonOnDiscard, 3, 0b1100101);  // bits 0, 2, 5 and 6
  EXPECT_TRUE(score.visible);
  ASSERT_EQ(score.patterns.size(), 7u);
  const std::string texts[] = {GB("将帅同国 2台"), GB("五卒连锁 5台"), GB("天    胡 2台"),
                               GB("自    摸 1台")};
  // Three lines fill a column at steps of 26, then the fourth starts again at y 89, 150 further
  // right.
  const int32_t places[4][2] = {{10, 89}, {10, 115}, {10, 141}, {160, 89}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(score.patterns[k].text, texts[k]) << k;
    EXPECT_EQ(score.patterns[k].x, places[k][0]) << k;
    EXPECT_EQ(score.patterns[k].y, places[k][1]) << k;
    EXPECT_EQ(score.patterns[k].width, 300) << k;
  }
  EXPECT_TRUE(score.patterns[4].text.empty());
  // The amount is the base stake plus points times the stake per point: 100 + 3 * 50 = 250.
  EXPECT_EQ(score.totalText, GB("总计:3台 250两"));

  // A drawn game lists nothing and still counts down 15 seconds to Over.
  TMox_ScoreForm drawn(nullptr);
  drawn.SetBounds(347, 108, 370, 270);
  drawn.CreateButtons(nullptr);
  drawn.onOver = [&] { ++overs; };
  // All eight low pattern bits are set to show that a drawn game ignores them.
  drawn.ShowScore(TMox_ScoreForm::kDrawnGame, 0, 0xFF);
  EXPECT_TRUE(drawn.patterns.empty());
  EXPECT_TRUE(drawn.totalText.empty());
  ASSERT_NE(drawn.countdown, nullptr);
  EXPECT_EQ(drawn.countdown->value, 15);
  // Each round passes the 1000 ms limit by one, so fifteen ticks bring 15 down to 0.
  for (int i = 0; i < 15; ++i) {
    Advance(1001);
    drawn.Tick();
  }
  // The counter is shared with the first box, but that one is never ticked, so the single call
  // comes from the drawn game.
  EXPECT_EQ(overs, 1);
  EXPECT_FALSE(drawn.visible);
}

TEST_F(ChipWidgetsTest, CardScoreReadsTheWinnerAndLosers) {
  Tqo_PlayerManager players;
  // The score box looks up names through this global. The scope is declared after the directory
  // and so ends before it is destroyed.
  ScopedGlobal<Tqo_PlayerManager> scope(qo_PlayerManager, &players);
  for (const auto& [id, name] :
       std::vector<std::pair<int32_t, std::string>>{{11, "Ann"}, {22, "Bob"}, {44, "Cy"}}) {
    Given(players.GetPlayer(players.AddPlayer(id))).SetName(name);
  }
  const auto le = [](int32_t v) { return Int32ToLeBytes(v); };
  TMox_PScoreForm score(archive_.get());
  score.SetBounds(347, 108, 370, 270);
  score.CreateButtons(nullptr);
  // Winner 11 wins 300; Bob keeps 5 cards at multiplier 4, Cy 1 card at 3; then a stranger ends the list.
  std::string data = le(11) + le(300) + le(22) + "\x05\x04" + le(100) + le(44) + std::string("\x01\x03", 2) +
                     le(20) + le(99) + std::string("\x02\x08", 2) + le(7);
  // The data is the winner's id and winnings, then ten bytes per loser: id, one byte of cards
  // left, one byte of multiplier, and the amount. Numbers are little-endian.
  score.ShowScore(data);
  ASSERT_EQ(score.lines.size(), 8u);
  const std::vector<std::string> names{"Ann", GB("获胜"), "Bob", GB("剩余5张"), "Cy", GB("剩余1张"), "", ""};
  // Each player takes two lines, a name and a remark. Id 99 is not in the directory, so the last
  // pair stays empty.
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(score.lines[k].text, names[k]) << k;
  EXPECT_EQ(score.lines[0].colour, 0x07FFu);
  EXPECT_EQ(score.lines[1].colour, 0xF800u);
  // The second column has one entry per player: a sign, then the amount right-aligned in 12
  // characters.
  EXPECT_EQ(score.secondColumn[0].text, "+         300");
  EXPECT_EQ(score.secondColumn[1].text, "-         100");
  EXPECT_EQ(score.secondColumn[2].text, "-          20");
  EXPECT_EQ(score.secondColumn[3].text, "");
  // Multiplier 4 gives two marks and 3 gives one. The stranger's 8 gives none, because reading
  // stopped at that record.
  EXPECT_EQ(score.doubleMarks, (std::array<int32_t, 3>{2, 1, 0}));
  // Bob's two marks at (x + 94 + 26m, y + 37 + 54).
  ClearCanvas();
  score.Paint();
  // Marks count from m = 1, so Bob's stand at x 467 and 493, and the next place, 519, must not
  // hold the mark's colour.
  EXPECT_EQ(At(347 + 94 + 26, 108 + 91), 0x0777);
  EXPECT_EQ(At(347 + 94 + 52, 108 + 91), 0x0777);
  EXPECT_NE(At(347 + 94 + 78, 108 + 91), 0x0777);

  // A winner the directory does not know leaves empty lines; the box still shows and counts down.
  score.Hide();
  score.ShowScore(le(12345) + le(1));
  EXPECT_TRUE(score.visible);
  EXPECT_TRUE(score.countdown->running);
  // The names from the previous result must not survive into this one.
  for (const TMox_StrList& line : score.lines) EXPECT_TRUE(line.text.empty());
  // Empty data has not even a winner's id; the call must cope and leave the box showing.
  score.ShowScore("");
  EXPECT_TRUE(score.visible);
}

TEST(ChipWidgetsText, TrimBlankText) {
  // The byte pair A1 40 counts as one blank and is removed only whole, so a lone A1 stays. Blanks
  // inside the text are kept. The literal is split before "ab" because a and b would otherwise be
  // read as part of the hex escape.
  const std::pair<std::string, std::string> cases[] = {
      {"  ", ""},
      {"\xA1\x40"
       "ab",
       "ab"},
      {" \tab\xA1\x40\r\n", "ab"},
      {"a b", "a b"},
      {"\xA1\x40\xA1\x40", ""},
      {"\xA1", "\xA1"},
      {"", ""},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimBlankText(text), trimmed) << text;
}

}  // namespace
