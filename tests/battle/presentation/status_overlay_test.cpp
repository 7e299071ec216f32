// The status and result overlay: the special-art pictures (and the server values that would pick a
// picture outside the sixteen), the diagnostic block, the result line with its gains, the event
// countdowns, the watcher's line, and the result check the run-out countdown forces.
#include "battle/presentation/status_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_code_recorder.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "platform/display_surfaces.h"
#include "support/battle_sheet_writer.h"
#include "support/battle_test_director.h"
#include "support/bench_texts.h"
#include "support/pictures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// The canvas is filled with this colour before drawing, so a pixel still holding it was not
// painted.
constexpr uint16_t kGround = 0x0842;

struct Line {
  int32_t x, y;
  std::string text;
  uint16_t colour;
  bool operator==(const Line&) const = default;
};
// The stream goes back to decimal after the colour because std::hex sticks; otherwise the next
// line of a printed vector would show its coordinates in hex.
std::ostream& operator<<(std::ostream& out, const Line& l) {
  return out << "(" << l.x << "," << l.y << " " << std::hex << l.colour << std::dec << " \"" << l.text
             << "\")";
}

// Output is caught in two places: pictures land on canvas_ through FrameCanvas, while text goes to
// a callback that records position, bytes and colour. Tests change fight_, facts_ or the clock,
// call Draw() and compare both. Time moves only when a test advances clock_, so limits can be
// checked to the millisecond.
class StatusOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake clock goes in before the fight is built, so the fight's timers never start on
    // another clock.
    SetClockSource(&clock_);
    ResourceRoot = dir_.Path();
    WriteBattleSheets(dir_, StatusOverlaySheets());
    MakeBattleSurfaces();
    canvas_.SetSize(800, 600);
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = 1;
    Human& own = fight_->CampOne[0];
    own.InUse = 1;
    // The diagnostic block depends on this Id: the test below changes it to 1021 and the block
    // disappears.
    own.Id = own.Number = 1020;
    own.Life = 100;
    own.Side = 1;
    own.Placed = 1;
    fight_->CampOneCount = 1;
    BattleSendSource = &codes_;
  }
  // The send recorder and the fake clock are members of this fixture, so the globals pointing at
  // them are cleared here, before the members are destroyed. The clock goes last, after the fight
  // that holds the timers.
  void TearDown() override {
    BattleSendSource = nullptr;
    fight_.reset();
    FreeBattlePictureStore();
    ResourceRoot = savedRoot_;
    SetClockSource(nullptr);
  }

  TMyImage& Chip() { return *director_->Picture("Chip2"); }
  // One frame of the overlay on a cleared canvas; the lines it wrote.
  std::vector<Line> Draw() {
    for (int32_t i = 0; i < 800 * 600; ++i) canvas_.pixels[i] = kGround;
    std::vector<Line> lines;
    // Chip and facts_ are read anew on each call, so a test can change a frame counter or a fact
    // between two draws without rebuilding anything.
    DrawStatusOverlay(*fight_, Chip(), facts_,
                      [&lines](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
                        lines.push_back({x, y, text, colour});
                      });
    return lines;
  }
  uint16_t At(int32_t x, int32_t y) const { return canvas_.Row(y)[x]; }
  // A result that arrived `ms` ago.
  void Result(uint16_t code, uint64_t ms) {
    fight_->ResultCode = code;
    fight_->ResultTimer->Restart();
    clock_.Advance(ms);
  }
  static Line At300(const std::string& text, uint16_t colour) { return {300, 5, text, colour}; }

  FakeClock clock_;
  ScratchDir dir_;
  // Initialised before SetUp points ResourceRoot at the scratch directory, so it holds the value
  // TearDown has to put back.
  std::string savedRoot_ = ResourceRoot;
  ScopedBattleDirector director_;
  Tqo_PlainPic canvas_;
  // Declared after canvas_ and therefore destroyed before it, so the slot is gone while the canvas
  // still exists.
  ScopedGlobal<Tqo_PlainPic> canvasSlot_{FrameCanvas, &canvas_};
  std::unique_ptr<TQM_Fight> fight_;
  BattleCodeRecorder codes_;
  TStatusOverlayFacts facts_;
};

TEST_F(StatusOverlayTest, SpecialArtPicturesAreDrawnOnlyForIndexesOfTheSixteenPictures) {
  // A solid block of the expected picture, clipped to the canvas.
  struct Block {
    int32_t x, y, width, height;
    uint16_t colour;
  };
  const auto e = EffectSheetColour;
  const auto name = [&] { return Block{670, 140, 96, 30, e(11)}; };
  // The digit's picture is 16 less the digit: 3 gives 13, 0 gives 16 and 15 gives 1. From 16 on
  // the result drops below picture 1 (255 gives -239) and no digit is drawn, though the name still
  // is.
  const auto digit = [&](int32_t k) { return Block{770, 140, 20, 30, e(k)}; };
  // The art's picture is the value divided by 100, less 4124: 412503 gives 4125 and so picture 1,
  // 414000 gives picture 16. The last two digits do not matter. Values giving 0, 17 or a negative
  // number draw nothing.
  const auto art = [&](int32_t k) { return Block{560, 100, 240, 120, e(k)}; };
  // The second picture is the byte plus 6, so 1 to 10 reach pictures 7 to 16, and 0 draws none.
  // The sum must not wrap at eight bits: 255 gives 261, which is outside the range, whereas a
  // wrapped 5 would draw a picture.
  const auto second = [&](int32_t k) { return Block{610, 100, 240, 120, e(k)}; };
  struct Case {
    const char* name;
    int32_t value;
    uint8_t mode, digit, second;
    uint16_t frameOfThree;
    std::vector<Block> drawn;  // in drawing order
  };
  // Mode 0 shows name and digit, mode 1 the art, mode 2 neither. The second picture is independent
  // of the mode's art and lies over it: in the combined case columns 560 to 609 keep picture 6 and
  // those from 610 on show picture 7.
  const Case cases[] = {
      {"name and digit 3", 412500, 0, 3, 0, 0, {name(), digit(13)}},
      {"digit 0 is picture 16", 412500, 0, 0, 0, 0, {name(), digit(16)}},
      {"digit 15 is picture 1", 412500, 0, 15, 0, 0, {name(), digit(1)}},
      {"digit 16 picks 0", 412500, 0, 16, 0, 0, {name()}},
      {"digit 255 picks -239", 412500, 0, 255, 0, 0, {name()}},
      {"art 4125 is picture 1", 412503, 1, 0, 0, 0, {art(1)}},
      {"art 4140 is picture 16", 414000, 1, 0, 0, 0, {art(16)}},
      {"art 4141 picks 17", 414100, 1, 0, 0, 0, {}},
      {"art 4124 picks 0", 412400, 1, 0, 0, 0, {}},
      {"a negative value", -99999, 1, 0, 0, 0, {}},
      {"the art's frame is picture 3's", 413000, 1, 0, 0, 1, {}},
      {"mode 2 shows nothing", 413000, 2, 0, 0, 0, {}},
      {"second 1 is picture 7, over the art", 413000, 1, 0, 1, 0, {art(6), second(7)}},
      {"second 10 is picture 16", 0, 0, 0, 10, 0, {second(16)}},
      {"second 11 picks 17", 0, 0, 0, 11, 0, {}},
      {"second 255 picks 261", 412500, 0, 2, 255, 0, {name(), digit(14)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Human& own = fight_->CampOne[0];
    own.SpecialArtValue = c.value;
    own.SpecialArtMode = c.mode;
    own.SpecialArtDigit = c.digit;
    own.SecondSpecialPicture = c.second;
    // Set in each case, so the one case with frame 1 cannot affect those after it. There, value
    // 413000 would otherwise give picture 6, yet nothing is drawn.
    director_->Picture(EffectPictureName(3))->FrameCounter = c.frameOfThree;
    EXPECT_TRUE(Draw().empty());
    // The whole canvas is compared, so a stray pixel outside the expected blocks fails too. The
    // second picture would end at column 850 and is cut at 800, leaving 190 of its 240 columns.
    PixelRows expected(600, std::vector<uint16_t>(800, kGround));
    for (const Block& b : c.drawn)
      for (int32_t y = b.y; y < b.y + b.height; ++y)
        for (int32_t x = b.x; x < std::min(b.x + b.width, 800); ++x)
          expected[static_cast<size_t>(y)][static_cast<size_t>(x)] = b.colour;
    EXPECT_TRUE(PictureIs(canvas_, expected, "status_special_art"));
  }
}

TEST_F(StatusOverlayTest, TheDiagnosticBlockShowsForTheTestAccountOfAGameMasterInKindsThirteenToFifteen) {
  fight_->WarKind = 14;
  fight_->FighterCount = 250;
  fight_->MouseX = 412;
  fight_->MouseY = 37;
  fight_->CursorCellX = 9;
  fight_->CursorCellY = 201;
  fight_->NpcHost = 1;
  fight_->NpcCount = 17;
  fight_->MaxSide = 3;
  // A negative view offset must keep its sign in the text, as in "-40,96".
  fight_->ViewX = -40;
  fight_->ViewY = 96;
  facts_.gameMaster = true;
  const std::vector<Line> expected = {
      {20, 30, GB("总人数:") + "250", kColourWhite}, {20, 50, "(mx,my):412,37", kColourRed},
      {20, 70, "(j,i):9,201", kColourYellow},        {20, 90, GB("思考人:") + "True", kColourWhite},
      {20, 110, GB("玩家数:") + "1", kColourWhite},  {20, 130, GB("Npc 计:") + "17", kColourWhite},
      {20, 150, GB("阵营数:") + "3", kColourWhite},  {20, 170, "(gx,gy):-40,96", kColourWhite},
  };
  EXPECT_EQ(Draw(), expected);

  // One condition is broken at a time and put back before the next, so each empty result has a
  // single cause.
  facts_.gameMaster = false;
  EXPECT_TRUE(Draw().empty()) << "not a game master";
  facts_.gameMaster = true;
  fight_->CampOne[0].Id = 1021;
  EXPECT_TRUE(Draw().empty()) << "another fighter";
  fight_->CampOne[0].Id = 1020;
  fight_->WarKind = 12;
  EXPECT_TRUE(Draw().empty()) << "kind 12";
}

TEST_F(StatusOverlayTest, AWonResultShowsItsGainsAndTheLeaveHintAfterASecondWithItsCountdown) {
  // Gains are the present value less the value at the start: 295 - 300 shows as -5, and 4005000000
  // - 5000 as 4004995000. The latter does not fit a signed 32-bit integer, so narrowing it would
  // show a wrong number.
  fight_->LearnPointsAtStart = 300;
  fight_->ExperienceAtStart = 5000;
  facts_.learningPoints = 295;  // the points fell during the battle
  facts_.combatExperience = 4'005'000'000;

  // The limit is exclusive: at exactly 1000 ms nothing shows, one millisecond later everything
  // does. The countdown runs from 15 s and drops fractions, so 15 - 1.001 = 13.999 reads 13.
  Result(22, 1000);
  EXPECT_TRUE(Draw().empty());
  EXPECT_EQ(At(310, 210), kGround);

  clock_.Advance(1);
  const std::vector<Line> won = {
      {335, 230, GB("得到学点: ") + "-5", kColourYellow},
      {335, 250, GB("累积学点: ") + "295", kColourYellow},
      {335, 270, GB("得到实战经验: ") + "4004995000", kColourYellow},
      At300(GB("按键盘任何键离开战场 ") + "13" + GB(" 秒"), kColourWhite),
  };
  EXPECT_EQ(Draw(), won);
  // The two sampled pixels are opposite corners of a panel 188 wide and 144 high, from (306, 206)
  // to (493, 349). The first text line sits 24 below its top.
  EXPECT_EQ(At(306, 206), kGainsSheetColour);
  EXPECT_EQ(At(493, 349), kGainsSheetColour);
  EXPECT_EQ(At(300, 10), kGround) << "no leave strip without the mouse on it";

  // The mouse on the strip: the strip and the blue hint; the blink's dark phase leaves the hint out.
  fight_->MouseX = 301;
  fight_->MouseY = 21;
  std::vector<Line> lines = Draw();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], At300(GB("点选滑鼠左键离开战场 ") + "13" + GB(" 秒"), kColourBlue));
  EXPECT_EQ(At(290, 1), kStripSheetColour);
  // The blink affects the hint alone: the three gains lines and the strip picture stay.
  Chip().FrameCounter = 15;  // 15 mod 9 = 6
  EXPECT_EQ(Draw().size(), 3u);
  EXPECT_EQ(At(290, 1), kStripSheetColour);
  Chip().FrameCounter = 0;
  // The strip's edges are outside it.
  fight_->MouseX = 300;
  EXPECT_EQ(Draw()[3].colour, kColourWhite);
}

TEST_F(StatusOverlayTest, TheGainsStandClearOfTheOwnFighter) {
  // The own fighter's feet (the combatant point 130 right of and 100 below its screen place, scrolled by
  // the view): in the middle of the screen the panel would hide it from its win mark (115 above the
  // feet) down to its shadow.
  struct Case {
    const char* name;
    int32_t feetX, feetY;
    int32_t top;  // the panel's top
  };
  // With the feet at 284 the fighter spans 169 to 292, so the panel moves up to 169 - 144 = 25.
  // With the feet at 200 the mark is at 85, too little room for 144 rows, so the panel starts at
  // 200 + 8 = 208. With the feet at 197 the shadow ends at 205, just clear of the usual top 206.
  for (const Case& c :
       {Case{"beside the panel", 100, 284, 206}, Case{"under the panel: above it", 448, 284, 25},
        Case{"no room above: below its feet", 448, 200, 208},
        Case{"its shadow just above the panel", 448, 197, 206}}) {
    SCOPED_TRACE(c.name);
    fight_->ViewX = 10;
    fight_->ViewY = -20;
    // Undoes the feet calculation for the chosen view: feet at (448, 284) need a screen place of
    // (308, 204), since 308 + 130 + 10 = 448 and 204 + 100 - 20 = 284.
    fight_->CampOne[0].ScreenX = c.feetX - 130 - 10;
    fight_->CampOne[0].ScreenY = c.feetY - 100 + 20;
    Result(22, 1001);
    const std::vector<Line> lines = Draw();
    // An assertion that stops the test, because the loop below indexes the first three lines.
    ASSERT_EQ(lines.size(), 4u);
    for (int32_t i = 0; i < 3; ++i)
      EXPECT_EQ(std::pair(lines[i].x, lines[i].y), std::pair(335, c.top + 24 + 20 * i));
    EXPECT_EQ(At(306, c.top), kGainsSheetColour);
    EXPECT_EQ(At(493, c.top + 143), kGainsSheetColour);
  }
}

TEST_F(StatusOverlayTest, TheResultLineByCodeAndKind) {
  struct Case {
    const char* name;
    uint8_t kind;
    uint16_t code;
    std::vector<Line> lines;  // 5 s after the result
    bool gains;
  };
  // Five of the fifteen seconds have passed. The line for code 1 carries no seconds at all and has
  // its own leading blanks.
  const std::string seconds = "10" + GB(" 秒");
  // Codes 11, 111, 22 and 222 give the line with seconds, but gains need a win as well as a
  // suitable kind: kinds 13 and 17 show the line without the panel, and kind 14 shows neither.
  const Case cases[] = {
      {"own fighter lost", 1, 1, {At300(GB("   按键盘任何键离开战场 "), kColourWhite)}, false},
      {"own side lost", 1, 11, {At300(GB("按键盘任何键离开战场 ") + seconds, kColourWhite)}, false},
      {"own side lost, 111", 1, 111, {At300(GB("按键盘任何键离开战场 ") + seconds, kColourWhite)}, false},
      {"the other side lost, 222",
       1,
       222,
       {At300(GB("按键盘任何键离开战场 ") + seconds, kColourWhite)},
       true},
      {"kind 14 shows no result", 14, 22, {}, false},
      {"kind 17 shows no gains", 17, 22, {At300(GB("按键盘任何键离开战场 ") + seconds, kColourWhite)}, false},
      {"kind 13 shows no gains", 13, 22, {At300(GB("按键盘任何键离开战场 ") + seconds, kColourWhite)}, false},
      {"6 is no result", 1, 6, {}, false},
      {"33 is no result", 1, 33, {}, false},
      {"a reported result is no result", 1, 1022, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fight_->WarKind = c.kind;
    Result(c.code, 5000);
    std::vector<Line> lines = Draw();
    if (c.gains) {
      ASSERT_EQ(lines.size(), 4u);
      // The three gains lines come first and are checked elsewhere; removing them leaves the leave
      // line to compare with the table.
      lines.erase(lines.begin(), lines.begin() + 3);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(At(306, 206), c.gains ? kGainsSheetColour : kGround);
  }
  // Five seconds is well before the countdown runs out, so drawing must not have sent any code.
  EXPECT_EQ(codes_.Joined(), "");
}

TEST_F(StatusOverlayTest, TheRunOutCountdownForcesTheResultCheckOnEveryFrame) {
  // The other side has fallen, and the judge agrees on 22 for this lone fighter.
  fight_->SceneBattleSettings[26] = 1;
  Human& npc = fight_->CampTwo[0];
  npc.InUse = 1;
  npc.Id = NpcFighterId(0, 50001);
  npc.Number = 50001;
  npc.Side = 2;
  npc.Down = 1;
  fight_->CampTwoCount = 1;
  // Both camps are complete before these two calls, which work on the fight as it stands; a
  // fighter added later would not be in their outcome.
  CollectFighters(*fight_);
  CountCampOneSides(*fight_);
  // The text reads 0 at both ages below, so it cannot tell the moment of the check. The sent code
  // and the changed ResultCode do.
  const Line hint = At300(GB("按键盘任何键离开战场 ") + "0" + GB(" 秒"), kColourWhite);

  // At 15999 ms the remainder is -0.999 s, which truncates to 0, and nothing is forced yet.
  Result(22, 15999);
  EXPECT_EQ(Draw().back(), hint);
  EXPECT_EQ(codes_.Joined(), "");
  EXPECT_EQ(fight_->ResultCode, 22);

  // At 16000 ms the remainder is a full -1 s and the check runs within the draw: code 229 goes out
  // and the result becomes 1022, which is 22 plus 1000. The table above shows that such a reported
  // code draws no line, so this frame's hint comes from the code as it was before the check.
  clock_.Advance(1);
  EXPECT_EQ(Draw().back(), hint);
  EXPECT_EQ(codes_.Joined(), "229(0,0)");
  EXPECT_EQ(fight_->ResultCode, 1022);
  EXPECT_EQ(fight_->JudgeNow, 0);
}

TEST_F(StatusOverlayTest, EventCountdownsByKindWhileTheCountdownRuns) {
  struct Case {
    uint8_t warKind, countdownKind, finished;
    uint64_t ms;
    std::vector<Line> lines;
  };
  const std::string ends = GB(" 秒即将结束");
  // Countdown kinds 0, 1 and 3 run from 15 s, kinds 2, 4, 5 and 6 from 12 s. Fractions are
  // dropped, so 2500 ms gives 12 of 15 or 9 of 12, and an age past the end stays at 0. Kind 6
  // speaks only once the outcome is fixed.
  const Case cases[] = {
      {11, 1, 0, 2500, {At300(GB("总坛攻防战再过 ") + "12" + ends, kColourWhite)}},
      {13, 0, 0, 0, {At300(GB("霁川总坛战再过 ") + "15" + ends, kColourWhite)}},
      {15, 3, 0, 20000, {At300(GB(" 门派竞技再过 ") + "0" + ends, kColourWhite)}},
      {1, 2, 0, 2500, {At300(GB("武林大会擂台战再过 ") + "9" + ends, kColourWhite)}},
      {12, 4, 0, 0, {At300(GB("霁川玩家大对决再过 ") + "12" + ends, kColourWhite)}},
      {12, 5, 0, 0, {At300(GB("跨伺服器擂台战再过 ") + "12" + ends, kColourWhite)}},
      {11, 6, 0, 0, {}},
      {5, 6, 1, 1000, {At300(GB("圣兽毁灭,总坛攻防战结束 ") + "11" + GB(" 秒"), kColourWhite)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warKind) + " " + std::to_string(c.countdownKind));
    fight_->WarKind = c.warKind;
    fight_->CountdownKind = c.countdownKind;
    fight_->OutcomeFixed = c.finished;
    fight_->CountdownRunning = 1;
    // No result code is set, so the countdown is the sole source of a line at this place.
    Result(0, c.ms);
    EXPECT_EQ(Draw(), c.lines);
    Chip().FrameCounter = 6;
    EXPECT_TRUE(Draw().empty()) << "blinking";
    // Ends the dark phase, so the next empty draw is due to the stopped countdown and not to
    // blinking; it also leaves the counter ready for the next case.
    Chip().FrameCounter = 0;
    fight_->CountdownRunning = 0;
    EXPECT_TRUE(Draw().empty()) << "not running";
  }
}

TEST_F(StatusOverlayTest, TheWatchersLineAndTheTimedText) {
  fight_->ViewMode = 6;
  facts_.sceneNumber = 17050;
  // The scene number chooses between the plain watching note and the line naming the key that ends
  // it.
  EXPECT_EQ(Draw(), std::vector<Line>{At300(GB("观战"), kColourWhite)});
  facts_.sceneNumber = 17091;
  EXPECT_EQ(Draw(), std::vector<Line>{At300(GB("  按<F11> 键结束观战 "), kColourWhite)});
  EXPECT_EQ(At(290, 1), kGround);
  fight_->MouseX = 316;
  fight_->MouseY = 21;
  // With the mouse on the strip the click hint replaces the key hint and the strip picture
  // appears.
  EXPECT_EQ(Draw(), std::vector<Line>{At300(GB(" 点选滑鼠左键离开战场"), kColourBlue)});
  EXPECT_EQ(At(290, 1), kStripSheetColour);

  // A mock duel's closing caption runs for its second, before the watcher's line.
  fight_->CountdownText->Start(1, 30);
  std::string caption;
  // The expected words are taken from the timed text itself, so this test fixes the place, colour
  // and order of the caption and not its wording.
  fight_->CountdownText->Caption(caption);
  EXPECT_EQ(Draw(), (std::vector<Line>{At300(caption, kColourWhite),
                                       At300(GB(" 点选滑鼠左键离开战场"), kColourBlue)}));
  clock_.Advance(1001);
  EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(StatusOverlayTest, TheBattleScreenStepDrawsOnChip2WithTheDirectorsPictures) {
  // The steps are a global table that InstallStatusOverlay changes, so a copy is kept and put back
  // at the end.
  TBattleScreenSteps saved = BattleScreenSteps;
  InstallStatusOverlay();
  ASSERT_TRUE(BattleScreenSteps.StatusOverlay);
  fight_->CampOne[0].SecondSpecialPicture = 2;
  // Leaves picture 8 (2 + 6) on the canvas. The step must then paint picture 9 over it, so the
  // pixel below cannot be a leftover of this draw.
  Draw();
  fight_->CampOne[0].SecondSpecialPicture = 3;
  BattleScreenSteps.StatusOverlay(*fight_);
  EXPECT_EQ(At(615, 105), EffectSheetColour(9));
  BattleScreenSteps = saved;
}

// The frame of a won result with the mouse on the leave strip, through the battle screen's step and the
// battle texts (glyphs of noise): the gains panel with its three yellow lines, the strip and the blue hint.
TEST_F(StatusOverlayTest, AWonResultFrameThroughTheBattleTexts) {
  const int16_t savedGlyphType = GlyphChineseType;
  TDirectDraw ddraw;
  auto texts = std::make_unique<BenchTextRenderer>(ddraw);
  TBattleScreenSteps savedSteps = BattleScreenSteps;
  InstallStatusOverlay();
  fight_->LearnPointsAtStart = 0;
  fight_->MouseX = 400;
  fight_->MouseY = 10;
  Result(22, 5000);
  // Cleared by hand because Draw() would send the text to the recording callback and skip the real
  // text path.
  for (int32_t i = 0; i < 800 * 600; ++i) canvas_.pixels[i] = kGround;
  BattleScreenSteps.StatusOverlay(*fight_);
  // The checksum covers the finished canvas, so a change to a glyph, a colour or a position in
  // this frame alters it.
  EXPECT_TRUE(PictureChecksumIs(canvas_, 0x977056f9dfb7ac78, "status_won_result_frame"));
  BattleScreenSteps = savedSteps;
  // The renderer goes before the glyph type is restored and before ddraw, which it was built on,
  // leaves scope.
  texts.reset();
  GlyphChineseType = savedGlyphType;
}

}  // namespace
