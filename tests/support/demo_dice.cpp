// The demo's dice table.
#include "support/demo_dice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "features/games/dice_tables.h"
#include "support/block_canvas.h"
#include "support/byte_builder.h"
#include "support/demo_world.h"
#include "support/hex_bytes.h"
#include "support/mrg_writer.h"
#include "support/scenario_file.h"

namespace {

constexpr Rgb kFelt{16, 96, 48};
constexpr Rgb kFeltLight{40, 128, 72};
constexpr Rgb kCupBrown{120, 64, 24};
constexpr Rgb kCupDark{72, 36, 12};
constexpr Rgb kPip{200, 24, 24};
constexpr Rgb kChipRed{208, 40, 40};

// The table: felt under a wooden rim, every betting area a lighter field with its rate, the money and
// stake boxes on the right.
std::string DemoDiceTable() {
  // The canvas starts as wood all over; the felt leaves 20 pixels of it bare on each side, and
  // that is the rim.
  Canvas table(800, 600, kWood);
  table.Fill(20, 20, 760, 560, kFelt);
  table.Frame(20, 20, 760, 560, 4, kGold);
  // The betting areas are read from a default-built layout instead of being repeated here, so a
  // changed rectangle or multiplier reaches the picture without an edit to this function.
  const TVO_DiceHandle layout;
  for (const DiceBetArea& area : layout.Areas) {
    const TRect& r = area.rect;
    table.Fill(r.Left, r.Top, r.Width(), r.Height(), kFeltLight);
    table.Frame(r.Left, r.Top, r.Width(), r.Height(), 1, kGold);
    const std::string rate = "1:" + std::to_string(area.multiplier);
    table.Text(r.Left + (r.Width() - table.TextWidth(rate, 1)) / 2, r.Top + r.Height() / 2 - 4, rate, 1,
               kPaper);
  }
  table.Text(640, 236, "MONEY", 2, kGold);
  table.Frame(650, 250, 110, 26, 2, kGold);
  table.Text(640, 325, "STAKE", 2, kGold);
  table.Frame(650, 339, 110, 26, 2, kGold);
  return table.Jpeg();
}

// Pressing swaps the face and frame colours and darkens the word; size and text position stay the
// same, so nothing shifts between the two looks.
std::string DemoDiceButton(const std::string& label, bool pressed) {
  Canvas button(138, 43, pressed ? kGold : kWood);
  button.Frame(0, 0, 138, 43, 3, pressed ? kWood : kGold);
  button.Text((138 - button.TextWidth(label, 2)) / 2, 15, label, 2, pressed ? kInk : kPaper);
  return button.Paletted8Entry();
}

// A die showing `face` pips.
std::string DemoDie(int face) {
  Canvas die(26, 26, kPaper);
  die.Frame(0, 0, 26, 26, 1, kInk);
  // Pip centres: 0 and 1 are the top corners, 2 to 4 the middle row from left to right, 5 and 6
  // the bottom corners. The lists below index this table, so face 2 with {0, 6} gets top left and
  // bottom right.
  const int places[7][2] = {{6, 6}, {18, 6}, {6, 12}, {12, 12}, {18, 12}, {6, 18}, {18, 18}};
  static const std::vector<std::vector<int>> pips{{3},          {0, 6},          {0, 3, 6},
                                                  {0, 1, 5, 6}, {0, 1, 3, 5, 6}, {0, 1, 2, 4, 5, 6}};
  // The face must be 1 to 6, as it indexes the lists unchecked. Faces 1 and 4 have red pips.
  for (const int pip : pips[static_cast<size_t>(face - 1)])
    die.Fill(places[pip][0] - 2, places[pip][1] - 2, 4, 4, face == 1 || face == 4 ? kPip : kInk);
  return die.Paletted8Entry();
}

// The cup, leaning `lean` pixels to one side while it is shaken.
std::string DemoCup(int lean) {
  Canvas cup(130, 110, Rgb{0, 0, 0});
  for (int row = 0; row < 100; ++row) {
    const int half = 30 + row / 4;
    // The shift shrinks down the cup, so the rim swings while the foot stays put: with a lean of
    // -8, row 0 moves 8 pixels left and row 99 gets -8 / 100, which is 0.
    const int shift = lean * (100 - row) / 100;
    cup.Fill(65 - half + shift, row, 2 * half, 1, row % 12 < 2 ? kCupDark : kCupBrown);
  }
  cup.Fill(25, 100, 80, 10, kCupDark);
  return cup.Paletted8Entry();
}

std::string DemoCupBase() {
  Canvas base(110, 40, Rgb{0, 0, 0});
  base.Fill(0, 10, 110, 24, kCupDark);
  base.Frame(0, 10, 110, 24, 2, kGold);
  return base.Paletted8Entry();
}

std::string DemoChip() {
  Canvas chip(52, 40, Rgb{0, 0, 0});
  for (int row = 0; row < 40; ++row) {
    const double dy = (row - 19.5) / 20.0;
    // Half the width of an ellipse at this row: 5 pixels at rows 0 and 39, 25 at rows 19 and 20.
    const int half = static_cast<int>(26.0 * std::sqrt(std::max(0.0, 1.0 - dy * dy)));
    chip.Fill(26 - half, row, 2 * half, 1, row % 8 < 2 ? kPaper : kChipRed);
  }
  return chip.Paletted8Entry();
}

}  // namespace

void WriteDemoDice(const ScratchDir& resources) {
  const std::string table = DemoDiceTable();
  resources.Write("pic/GambleBG.mrg", MakeMrgArchive({{"DiceBG1s", table}, {"DiceBG", table}}));
  std::vector<MrgFixtureEntry> pictures;
  // Both interface variants: the simplified names first.
  const struct {
    const char* label;
    const char* names[4];  // normal, pressed (simplified), normal, pressed (traditional)
  } buttons[] = {{"BET", {"BtnDice1bs", "BtnDice1as", "BtnDice1a", "BtnDice1b"}},
                 {"AGAIN", {"BtnDice2bs", "BtnDice2as", "BtnDice2a", "BtnDice2b"}},
                 {"LEAVE", {"Leaveas", "Leavebs", "Leavea", "Leaveb"}}};
  for (const auto& button : buttons) {
    // The position in the list decides the look, not the name's ending: "BtnDice1as" at 1 is
    // pressed, "Leaveas" at 0 is normal.
    for (int i = 0; i < 4; ++i)
      pictures.push_back({button.names[i], DemoDiceButton(button.label, i % 2 == 1)});
  }
  const int leans[6] = {-8, -4, 0, 4, 8, 4};
  for (int face = 1; face <= 6; ++face) {
    pictures.push_back({"Dice" + std::to_string(face), DemoDie(face)});
    pictures.push_back({"Cup" + std::to_string(face), DemoCup(leans[face - 1])});
  }
  pictures.push_back({"Cup", DemoCup(0)});
  pictures.push_back({"CupBase", DemoCupBase()});
  pictures.push_back({"5o", DemoChip()});
  resources.Write("pic/Gamble1.mrg", MakeMrgArchive(std::move(pictures)));
}

std::string DemoDiceText(const LoginScenarioValues& values) {
  // The table stands in the demo world: leaving it gives back that scene with the own figure in it.
  std::string text = DemoWorldScenarioText(values, 0) + "wait 500\n";
  // 7E is 126, the bet's type byte. The reply is set up before the table opens, so that the first
  // bet already finds it. The money is a fixed total, so later throws report the same sum instead
  // of adding another 300.
  text += "reply 7E : 155 01 02 03 " + ToHex(Le32(kWorldEntryMoney + 300)) + "\n";
  text += "send 154 01\n";
  return text;
}
