// The command bar and its option list: the button cells by command, look and interface; the bar and
// the list drawn onto an 800 x 600 back surface under the null backend from fixture sheets, with the
// pointer's hits choosing the pointed button and option.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_command_table.h"
#include "battle/battle_input.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/command_bar.h"
#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/mrg_writer.h"
#include "support/null_fight_surroundings.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

TEST(CommandButtonCellTest, SheetAndCellByCommandLookAndInterface) {
  struct Case {
    int32_t command;
    TButtonLook look;
    bool traditional;
    int32_t mode;
    std::string sheet;  // empty: no button
    TRect source;
  };
  using enum TButtonLook;
  const Case cases[] = {
      {1, Normal, false, 0, "Table2", {0, 48, 50, 96}},
      {3, Pointed, true, 0, "Table2", {96, 96, 146, 144}},
      {6, Pressed, false, 0, "Table2", {720, 0, 770, 48}},
      {6, Pressed, true, 0, "Table2", {240, 0, 290, 48}},
      {8, Normal, true, 0, "Table2", {336, 48, 386, 96}},
      // Commands 15..27 take their normal look from row 1 and the others one pixel down.
      {15, Normal, false, 0, "Table4", {48, 48, 98, 96}},
      {15, Pressed, false, 0, "Table4", {48, 1, 98, 49}},
      {16, Pointed, true, 0, "Table4", {96, 97, 146, 145}},
      {19, Normal, false, 0, "Table7", {240, 48, 290, 96}},
      {18, Normal, true, 0, "Table7", {96, 48, 146, 96}},
      {21, Pressed, false, 0, "Table9", {48, 1, 98, 49}},
      {27, Normal, true, 0, "Table10", {0, 48, 50, 96}},
      {31, Normal, false, 0, "Table30s", {44, 48, 88, 96}},
      {33, Pointed, false, 0, "Table30s", {132, 96, 176, 144}},
      {34, Pointed, false, 2, "m9_004", {82, 66, 164, 99}},
      {34, Pressed, false, 1, "m9_004", {0, 33, 82, 66}},
      {22, Normal, false, 0, "", {}},
      {28, Pointed, false, 0, "", {}},
      {29, Normal, false, 0, "", {}},
      {0, Normal, false, 0, "", {}},
      {35, Normal, false, 0, "", {}},
  };
  for (const Case& c : cases) {
    const std::optional<TButtonCell> cell = CommandButtonCell(c.command, c.look, c.traditional, c.mode);
    SCOPED_TRACE(testing::Message() << c.command << " look " << static_cast<int>(c.look));
    ASSERT_EQ(cell.has_value(), !c.sheet.empty());
    if (!cell) continue;
    EXPECT_EQ(cell->Sheet, c.sheet);
    EXPECT_EQ(cell->Source, c.source);
  }
  EXPECT_EQ(OptionListOffsetX(630), 0);
  EXPECT_EQ(OptionListOffsetX(631), -150);
  EXPECT_EQ(OptionListOffsetY(260), 0);
  EXPECT_EQ(OptionListOffsetY(261), -200);
}

class BarSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return ownId; }
  std::string ArtName(int32_t artId) override { return artId == 0 ? std::string() : "D"; }
  int32_t ArtClassValue(int32_t /*artId*/) override { return mask; }
  int32_t SceneNumber() override { return 1; }
  int32_t ownId = 77, mask = 0xFF;
};

// Sheets whose every pixel tells where it was taken from: "Table2" (1700 x 144) carries the 48-pixel
// band of its column in the low bits and the 48-pixel band of its row in the high bits; "TalkWin2" is
// one colour. The fixture glyphs draw 'D' as one pixel at the text's start.
class CommandBarDrawTest : public DisplayBench {
 protected:
  static constexpr uint16_t kList = 0x4208;

  static uint16_t SheetColour(int32_t x, int32_t y) {
    return static_cast<uint16_t>(((y / 48 + 1) << 11) | (x / 48 + 1));
  }
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    std::vector<uint16_t> table(1700 * 144);
    for (int32_t y = 0; y < 144; ++y)
      for (int32_t x = 0; x < 1700; ++x) table[static_cast<size_t>(y * 1700 + x)] = SheetColour(x, y);
    UsePictures({{"Table2", MakePicture16Entry(1700, 144, table)},
                 {"TalkWin2", MakePicture16Entry(178, 227, std::vector<uint16_t>(178 * 227, kList))}});
    fight_ = std::make_unique<TQM_Fight>();
    // Commands 1..3 at three places; every other command off. The fighter is ready at a new turn.
    for (TableStructure& entry : fight_->Commands) entry.Enabled = 0;
    for (int32_t c = 1; c <= 3; ++c) {
      TableStructure& entry = fight_->Commands[static_cast<size_t>(c)];
      entry.Enabled = 1;
      entry.ButtonX = 100 * c;
      entry.ButtonY = 400;
      entry.Name.assign("D");
      entry.OptionCount = 2;
      entry.Options[1].Value = 1001;
      entry.Options[2].Value = 1002;
    }
    fight_->CampOne[0].Id = 77;
    fight_->CampOne[0].ActionGauge = 50;
    fight_->ReadyPrompt = 1;
  }
  void TearDown() override {
    fight_.reset();
    CloseDisplay();
  }

  int32_t DrawnPixels() {
    int32_t n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += Pixel(x, y) != 0 ? 1 : 0;
    return n;
  }
  void Draw() {
    display_.Surface().Fill(0);
    sheet_.DrawCommandPanels(*fight_);
  }
  // The colour of command c's button in a look at its top-left corner.
  static uint16_t Button(int32_t c, TButtonLook look) {
    return SheetColour(48 * (c - 1), 48 * static_cast<int32_t>(look));
  }

  ScratchDir root_;
  TMyImage sheet_;
  BarSurroundings around_;
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  std::unique_ptr<TQM_Fight> fight_;
};

TEST_F(CommandBarDrawTest, ANewTurnOpensTheBarAndThePointerPicksTheButtonWithItsHint) {
  Draw();
  EXPECT_EQ(fight_->CommandArmed, 1) << "the new turn opens the panel on the bar";
  EXPECT_EQ(fight_->CurrentOption, 1);
  EXPECT_EQ(fight_->ReadyPrompt, 0);
  for (int32_t c = 1; c <= 3; ++c) {
    EXPECT_EQ(Pixel(100 * c, 400), Button(c, TButtonLook::Normal)) << c;
    EXPECT_EQ(Pixel(100 * c + 49, 447), SheetColour(48 * (c - 1) + 49, 95)) << c;
  }
  EXPECT_EQ(DrawnPixels(), 3 * 50 * 48);

  // The pointer over button 2 (its centre within 24 pixels) points it; no hint before 500 ms.
  TrackPointer(*fight_, 224, 424);
  EXPECT_EQ(fight_->LastCommand, 2);
  Draw();
  EXPECT_EQ(Pixel(200, 400), Button(2, TButtonLook::Pointed));
  EXPECT_EQ(Pixel(100, 400), Button(1, TButtonLook::Normal));
  EXPECT_EQ(DrawnPixels(), 3 * 50 * 48);
  clock_.Advance(501);
  Draw();
  EXPECT_GT(DrawnPixels(), 3 * 50 * 48) << "the hint under the button";
  EXPECT_NE(Pixel(200 - 2 + 15 + 1, 448), 0);
  // Hints off: the button stays pointed without its hint.
  fight_->HintsOff = 1;
  Draw();
  EXPECT_EQ(DrawnPixels(), 3 * 50 * 48);
  fight_->HintsOff = 0;

  // Pressed: the pressed look; the pointer leaving clears the hint's start.
  fight_->Commands[2].Pressed = 1;
  Draw();
  EXPECT_EQ(Pixel(200, 400), Button(2, TButtonLook::Pressed));
  fight_->Commands[2].Pressed = 0;
  TrackPointer(*fight_, 10, 10);
  Draw();
  EXPECT_EQ(Pixel(200, 400), Button(2, TButtonLook::Normal));
  EXPECT_EQ(fight_->Commands[2].PanelByte, 0);
}

TEST_F(CommandBarDrawTest, NoBarInTheHeroBattleWhileActingOrOnTheListPage) {
  for (int k = 0; k < 3; ++k) {
    fight_->CommandArmed = 1;
    fight_->CurrentOption = 1;
    fight_->WarKind = k == 0 ? 19 : 1;
    fight_->CampOne[0].ActionKind = k == 1 ? 2 : 0;
    if (k == 2) fight_->CommandArmed = 0;
    fight_->ReadyPrompt = 0;
    Draw();
    EXPECT_EQ(DrawnPixels(), 0) << k;
  }
}

TEST_F(CommandBarDrawTest, TheOptionListStandsBesideItsButtonAndMarksTheOptionUnderThePointer) {
  fight_->ReadyPrompt = 0;
  fight_->CommandArmed = 1;
  fight_->CurrentOption = 2;
  fight_->LastCommand = 3;
  fight_->Selection[1] = 3;
  // Button 3 at (300, 400): the list goes up 200 (480 - 400 is below 220).
  fight_->MouseX = 330;
  fight_->MouseY = 200 + 15 + 20 + 5;  // over row 2
  Draw();
  EXPECT_EQ(fight_->OptionListDX, 0);
  EXPECT_EQ(fight_->OptionListDY, -200);
  EXPECT_EQ(fight_->ChosenOption, 2);
  EXPECT_EQ(Pixel(300, 200), kList);
  EXPECT_EQ(Pixel(477, 426), kList);
  // "D" centred on x + 85: row 1 yellow, row 2 (current) white.
  EXPECT_EQ(Pixel(300 + 81, 215), kColourYellow);
  EXPECT_EQ(Pixel(300 + 81, 235), kColourWhite);

  // A button near the right edge puts the list 150 to the left.
  fight_->Commands[3].ButtonX = 700;
  fight_->Commands[3].ButtonY = 100;
  Draw();
  EXPECT_EQ(fight_->OptionListDX, -150);
  EXPECT_EQ(fight_->OptionListDY, 0);
  EXPECT_EQ(Pixel(550, 100), kList);
  EXPECT_EQ(Pixel(549, 100), 0);
}

TEST(CommandBarOptionsTest, InnerForceAndMercenaryTextsAndTheInnerForceMask) {
  BarSurroundings around;
  ScopedGlobal<TFightSurroundings> slot{FightSurroundings, &around};
  const auto fight = std::make_unique<TQM_Fight>();
  TableStructure& inner = fight->Commands[kCommandInnerForce];
  inner.OptionCount = 7;
  inner.Options[1].Value = 1001;
  fight->CampOne[0].Id = 77;
  around.mask = 0b0000101;  // options 1 and 3 allowed
  std::vector<TOptionLine> lines = OptionLinesOf(*fight, kCommandInnerForce);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].Text, GB("   内力逼毒   "));
  EXPECT_EQ(lines[6].Text, GB("     取消     "));
  const bool enabled[] = {true, false, true, false, false, false, true};
  for (size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(lines[k].Enabled, enabled[k]) << k;
    EXPECT_EQ(lines[k].Colour, enabled[k] ? kColourYellow : kColourBlue) << k;
  }
  // Fighter 1069 as the own person has the two arts of its own before the cancel.
  fight->CampOne[0].Id = around.ownId = 1069;
  inner.OptionCount = 9;
  around.mask = 0xFF;
  lines = OptionLinesOf(*fight, kCommandInnerForce);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6].Text, GB("   菩提结界   "));
  EXPECT_EQ(lines[8].Text, GB("     取消     "));
  // A sealed fighter sees options 1 and 3..6 in blue, still enabled.
  fight->CampOne[0].Status[6] = 1;
  lines = OptionLinesOf(*fight, kCommandInnerForce);
  EXPECT_EQ(lines[0].Colour, kColourBlue);
  EXPECT_EQ(lines[1].Colour, kColourYellow);
  EXPECT_TRUE(lines[0].Enabled);
  // The mercenary orders; an art list of a count past the table stops at 16.
  fight->Commands[kCommandMercenary].OptionCount = 10;
  lines = OptionLinesOf(*fight, kCommandMercenary);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[8].Text, GB("   玩家控制   "));
  fight->Commands[kCommandSpecialAttack].OptionCount = 200;
  EXPECT_EQ(OptionLinesOf(*fight, kCommandSpecialAttack).size(), 16u);
}

}  // namespace
