// The demo's drinking contest.
#include "support/demo_drink.h"

#include <string>

#include "support/block_canvas.h"
#include "support/demo_world.h"
#include "support/mrg_writer.h"

namespace {

constexpr Rgb kDrinkKey{0, 0, 0};
constexpr Rgb kDrinkSkin{232, 190, 150};
constexpr Rgb kDrinkHair{24, 20, 20};
constexpr Rgb kDrinkOpponentRobe{150, 36, 32};
constexpr Rgb kDrinkPlayerRobe{40, 64, 150};
constexpr Rgb kDrinkSash{224, 184, 96};
constexpr Rgb kDrinkPorcelain{236, 236, 226};
constexpr Rgb kDrinkWine{214, 160, 48};
constexpr Rgb kDrinkTableTop{150, 92, 44};
constexpr Rgb kDrinkTableDark{92, 52, 24};
constexpr Rgb kDrinkLantern{208, 40, 32};

// A seated or standing drinker seen from the front: a robe widening downwards from the shoulders at
// `neckY`, a sash, the head with its hair above, and the drinking arm from the right shoulder to the cup
// held at (cupX, cupY).
void DrinkerFigure(Canvas& c, int cx, int neckY, int bottom, int head, Rgb robe, int cupX, int cupY,
                   int cup) {
  for (int y = neckY; y < bottom; ++y) {
    const int half = head + (y - neckY) * head / (bottom - neckY);
    c.Fill(cx - half, y, 2 * half, 1, robe);
  }
  c.Fill(cx - head - 2, neckY + (bottom - neckY) / 3, 2 * head + 4, head / 3 + 2, kDrinkSash);
  c.Disc(cx, neckY - head, head, kDrinkSkin);
  c.Fill(cx - head, neckY - 2 * head - 2, 2 * head, head / 2 + 2, kDrinkHair);
  c.Disc(cx, neckY - 2 * head, head / 3, kDrinkHair);  // the knot
  // The arm: a sleeve from the shoulder to the hand, the hand under the cup.
  const int shoulderX = cx + head;
  const int shoulderY = neckY + head / 2;
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    const int x = shoulderX + (cupX - shoulderX) * i / steps;
    const int y = shoulderY + (cupY + cup - shoulderY) * i / steps;
    c.Disc(x, y, head / 3, robe);
  }
  c.Disc(cupX, cupY + cup, head / 3, kDrinkSkin);
  c.Fill(cupX - cup, cupY, 2 * cup, cup, kDrinkPorcelain);
  c.Fill(cupX - cup + 2, cupY + 2, 2 * cup - 4, cup / 2, kDrinkWine);
}

// A cup of `w` × `h` whose walls and bottom are porcelain; `inside` fills the rest (the key colour
// leaves it open, so that the wine drawn over it shows).
void DrinkCup(Canvas& c, int x, int y, int w, int h, Rgb inside) {
  c.Fill(x, y, w, h, kDrinkPorcelain);
  c.Fill(x + 4, y, w - 8, h - 4, inside);
}

// "Drink01": the opponent's three gulps (119 x 145 each) along the top, the column of its cup's wine
// (111..144) beside its idle pose (145..290) and the table (290..557) below.
std::string DrinkOpponentSheet() {
  Canvas sheet(557, 297, kDrinkKey);
  const int raised[3][2] = {{88, 88}, {82, 62}, {72, 40}};
  for (int f = 0; f < 3; ++f)
    DrinkerFigure(sheet, f * 119 + 54, 62, 145, 20, kDrinkOpponentRobe, f * 119 + raised[f][0], raised[f][1],
                  10);
  // The wine column, in the cup's shape: porcelain walls round the wine.
  DrinkCup(sheet, 111, 200, 33, 90, kDrinkWine);
  // Idle: seated behind the table, the cup in front of it at sheet (256..289, 236..290).
  DrinkerFigure(sheet, 200, 212, 290, 20, kDrinkOpponentRobe, 236, 250, 8);
  DrinkCup(sheet, 256, 236, 33, 54, kDrinkKey);
  // The table: its top from sheet row 174 (screen 350), two legs.
  sheet.Fill(290, 174, 267, 22, kDrinkTableTop);
  sheet.Fill(290, 196, 267, 6, kDrinkTableDark);
  sheet.Fill(300, 202, 18, 95, kDrinkTableDark);
  sheet.Fill(529, 202, 18, 95, kDrinkTableDark);
  return sheet.Paletted8Entry();
}

// "Drink02": the player's three gulps and the sip (193 x 289 each), the idle pose (772..944), and the
// cup's column: its wine (rows 0..53), the empty cup (53..106) and the two spill pictures (106..242).
std::string DrinkPlayerSheet() {
  Canvas sheet(1012, 289, kDrinkKey);
  const int raised[4][2] = {{150, 150}, {140, 110}, {124, 72}, {120, 76}};
  for (int f = 0; f < 4; ++f) {
    DrinkerFigure(sheet, f * 193 + 90, 110, 289, 34, kDrinkPlayerRobe, f * 193 + raised[f][0], raised[f][1],
                  f == 3 ? 10 : 14);
  }
  DrinkerFigure(sheet, 772 + 96, 110, 289, 34, kDrinkPlayerRobe, 772 + 150, 190, 0);
  DrinkCup(sheet, 944, 0, 61, 53, kDrinkWine);
  DrinkCup(sheet, 944, 53, 61, 53, kDrinkKey);
  // Running over: the wine above the brim and down both sides, then a puddle round the cup.
  for (int s = 0; s < 2; ++s) {
    const int top = 106 + s * 68;
    DrinkCup(sheet, 944 + 3, top + 14, 61, 53, kDrinkWine);
    sheet.Disc(944 + 34, top + 14, 14, kDrinkWine);
    sheet.Fill(944 + 1, top + 16, 4, 30 + s * 20, kDrinkWine);
    sheet.Fill(944 + 63, top + 18, 4, 28 + s * 20, kDrinkWine);
    if (s == 1) sheet.Fill(944, top + 62, 68, 6, kDrinkWine);
  }
  return sheet.Paletted8Entry();
}

// "WineQty": the bars' frame (0..40 x 0..236) and the full bar (42..69, rows 7..228), yellow at the top
// running to red at the bottom.
std::string DrinkBarSheet() {
  Canvas sheet(69, 236, kDrinkKey);
  sheet.Fill(0, 0, 40, 236, Rgb{40, 28, 16});
  sheet.Frame(0, 0, 40, 236, 3, kGold);
  for (int y = 7; y < 228; ++y) {
    const auto g = static_cast<uint8_t>(40 + 180 * (228 - y) / 221);
    sheet.Fill(42, y, 27, 1, Rgb{230, g, 32});
  }
  return sheet.Paletted8Entry();
}

// "DrinkBG": a tavern wall of boards with two lanterns over a floor, inside an 11-pixel gold frame.
std::string DrinkBackground() {
  Canvas wall(640, 480, kWood);
  wall.VerticalBlend(Rgb{96, 60, 36}, Rgb{56, 34, 20});
  for (int x = 40; x < 640; x += 80) wall.Fill(x, 11, 3, 320, Rgb{44, 26, 14});
  wall.Fill(0, 330, 640, 150, Rgb{110, 84, 56});
  for (int y = 350; y < 480; y += 26) wall.Fill(0, y, 640, 2, Rgb{84, 62, 40});
  for (const int x : {200, 440}) {
    wall.Fill(x - 1, 11, 2, 40, kInk);
    wall.Disc(x, 70, 22, kDrinkLantern);
    wall.Fill(x - 12, 46, 24, 4, kGold);
    wall.Fill(x - 12, 90, 24, 4, kGold);
  }
  wall.CentredText(16, "DRINKING CONTEST", 2, kPaper);
  wall.Frame(0, 0, 640, 480, 11, kGold);
  return wall.Jpeg();
}

}  // namespace

void WriteDemoDrink(const ScratchDir& resources) {
  resources.Write("pic/DoxGB.mrg", MakeMrgArchive({{"DrinkBG", DrinkBackground()}}));
  resources.Write("pic/DoxGame.mrg", MakeMrgArchive({{"Drink01", DrinkOpponentSheet()},
                                                     {"Drink02", DrinkPlayerSheet()},
                                                     {"WineQty", DrinkBarSheet()}}));
}

std::string DemoDrinkText(const LoginScenarioValues& values, int32_t rounds) {
  // 169/180's words A, B, C: game 61 + (B + C) mod 4, so B = 1 and C = 0 give the contest (62).
  const std::string start = "send 169 B4 01 00 01 00 00 00\n";
  // The contest is held in the demo world: between two contests its scene stands, with the own figure.
  std::string text = DemoWorldScenarioText(values, 0) + "wait 1000\nsend 169 64 01 00 03\n" + start;
  for (int32_t round = 0; round < rounds; ++round) text += "await-type 49\nwait 4000\n" + start;
  return text;
}
