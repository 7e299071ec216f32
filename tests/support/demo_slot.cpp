// The demo's online slot machine: its pictures, prizes and scenario.
#include "support/demo_slot.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/format.h"
#include "features/minigames/online_laba.h"
#include "support/block_canvas.h"
#include "support/box_bodies.h"
#include "support/hex_bytes.h"
#include "support/item_file_writer.h"

namespace {

constexpr Rgb kSlotKey{0, 0, 0};
constexpr Rgb kSlotLacquerTop{160, 34, 28};
constexpr Rgb kSlotLacquerBottom{112, 22, 20};
constexpr Rgb kSlotDarkGold{150, 110, 48};
constexpr Rgb kSlotSunk{34, 20, 16};
constexpr Rgb kSlotPanel{static_cast<uint8_t>(kDemoSlotPanel[0]), static_cast<uint8_t>(kDemoSlotPanel[1]),
                         static_cast<uint8_t>(kDemoSlotPanel[2])};
constexpr Rgb kSlotLight{static_cast<uint8_t>(kDemoSlotLight[0]), static_cast<uint8_t>(kDemoSlotLight[1]),
                         static_cast<uint8_t>(kDemoSlotLight[2])};
constexpr Rgb kSlotTakeGold{static_cast<uint8_t>(kDemoSlotTakeGold[0]),
                            static_cast<uint8_t>(kDemoSlotTakeGold[1]),
                            static_cast<uint8_t>(kDemoSlotTakeGold[2])};
constexpr Rgb kSlotRuby{static_cast<uint8_t>(kDemoSlotRuby[0]), static_cast<uint8_t>(kDemoSlotRuby[1]),
                        static_cast<uint8_t>(kDemoSlotRuby[2])};

// The window's corner on the screen, from which its pictures are laid out.
constexpr int kSlotLeft = 310;
constexpr int kSlotTop = 150;
constexpr int kSlotWidth = 313;
constexpr int kSlotHeight = 264;
// The panel inside the ring of cells, in the window.
constexpr int kPanelX = 56, kPanelY = 51, kPanelW = 200, kPanelH = 159;
// The start button's middle in the window (the button at (136, 102) of the client area, border 8).
constexpr int kStartMiddleX = 8 + 136 + 12, kStartMiddleY = 8 + 102 + 12;

// A square-holed coin: the panel's corner ornaments.
void SlotCoin(Canvas& c, int cx, int cy) {
  c.Disc(cx, cy, 6, kSlotDarkGold);
  c.Disc(cx, cy, 5, kGold);
  c.Fill(cx - 1, cy - 1, 3, 3, kSlotPanel);
}

// "trbox03": the lacquer body in a gold frame, a sunken slot with a gold edge under each of the 22 cells,
// and the dark blue panel in the middle with a socket for the start button.
std::string SlotFrame() {
  Canvas c(kSlotWidth, kSlotHeight, kSlotLacquerTop);
  c.VerticalBlend(kSlotLacquerTop, kSlotLacquerBottom);
  c.Frame(0, 0, kSlotWidth, kSlotHeight, 3, kGold);
  c.Frame(3, 3, kSlotWidth - 6, kSlotHeight - 6, 1, kSlotDarkGold);
  for (const TPoint& cell : OnlineLabaCellPositions) {
    const int x = cell.X - kSlotLeft, y = cell.Y - kSlotTop;
    c.Fill(x - 2, y - 2, 40, 40, kSlotDarkGold);
    c.Fill(x - 2, y - 2, 40, 1, kGold);
    c.Fill(x - 2, y - 2, 1, 40, kGold);
    c.Fill(x - 1, y - 1, 38, 38, kSlotSunk);
  }
  c.Fill(kPanelX - 1, kPanelY - 1, kPanelW + 2, kPanelH + 2, kSlotSunk);
  c.Fill(kPanelX, kPanelY, kPanelW, kPanelH, kSlotPanel);
  c.Frame(kPanelX, kPanelY, kPanelW, kPanelH, 2, kSlotDarkGold);
  c.Frame(kPanelX + 4, kPanelY + 4, kPanelW - 8, kPanelH - 8, 1, Rgb{60, 58, 80});
  for (const auto& [x, y] : {std::pair{kPanelX + 12, kPanelY + 12},
                             {kPanelX + kPanelW - 13, kPanelY + 12},
                             {kPanelX + 12, kPanelY + kPanelH - 13},
                             {kPanelX + kPanelW - 13, kPanelY + kPanelH - 13}})
    SlotCoin(c, x, y);
  c.Disc(kStartMiddleX, kStartMiddleY, 16, kSlotDarkGold);
  c.Disc(kStartMiddleX, kStartMiddleY, 14, kSlotSunk);
  return c.PictureEntry();
}

// "trbox04": a round red button in a gold rim: as it stands, pressed (darker, its shine lower) and lit.
std::string SlotStartButton() {
  Canvas c(72, 24, kSlotKey);
  const Rgb faces[3] = {{200, 36, 32}, {140, 22, 20}, {236, 70, 56}};
  for (int frame = 0; frame < 3; ++frame) {
    const int cx = frame * 24 + 12, cy = 12;
    c.Disc(cx, cy, 11, kGold);
    c.Disc(cx, cy, 9, faces[frame]);
    c.Disc(cx - 3, cy - (frame == 1 ? 1 : 3), 3, Rgb{255, 170, 150});
  }
  return c.PictureEntry();
}

// "trbox05": the running light, a bright frame round a cell that leaves the cell's prize showing.
std::string SlotLight() {
  Canvas c(38, 38, kSlotKey);
  c.Frame(0, 0, 38, 38, 3, kSlotLight);
  c.Frame(3, 3, 32, 32, 1, Rgb{255, 150, 40});
  return c.PictureEntry();
}

// "trbox06" (idle: a dim plate) and "trbox07" (ready: gold with red letters), each 70 x 30.
std::string SlotTakeButton(bool ready) {
  const Rgb plate = ready ? kSlotTakeGold : Rgb{96, 84, 72};
  Canvas c(70, 30, plate);
  c.Frame(0, 0, 70, 30, 2, ready ? Rgb{255, 236, 170} : Rgb{120, 108, 96});
  c.Fill(2, 27, 66, 1, ready ? kSlotDarkGold : Rgb{70, 60, 52});
  c.Fill(67, 2, 1, 26, ready ? kSlotDarkGold : Rgb{70, 60, 52});
  const char* label = "TAKE";
  c.Text((70 - c.TextWidth(label, 2)) / 2, 8, label, 2, ready ? Rgb{150, 20, 20} : Rgb{150, 140, 128});
  return c.PictureEntry();
}

// The prizes: item number (also their picture number), name and a line of description.
struct SlotPrizeItem {
  uint16_t id;
  const char* name;
  const char* description;
};
constexpr uint16_t kGoldIngot = 3201, kSilver = 3202, kPearl = 3203, kRuby = 3204, kJade = 3205,
                   kPouch = 3206, kGourd = 3207, kManual = 3208;
constexpr SlotPrizeItem kSlotPrizeItems[] = {
    {kGoldIngot, "金元宝", "足金铸成的元宝"},     {kSilver, "银锭", "十足纹银"},
    {kPearl, "夜明珠", "夜里自放光华的宝珠"},     {kRuby, "红宝石", "色如鸽血的宝石"},
    {kJade, "翡翠玉佩", "温润的翡翠佩饰"},        {kPouch, "锦囊", "绣着祥云的锦缎小囊"},
    {kGourd, "金创药", "葫芦里装着止血的金创药"}, {kManual, "武功秘籍", "记着一路拳法的旧书"},
};

// A boat-shaped ingot with a dome in the middle.
void Ingot(Canvas& c, Rgb body, Rgb shade, Rgb shine) {
  for (int y = 18; y <= 28; ++y) {
    const int half = 15 - (y - 18) * 6 / 10;
    c.Fill(18 - half, y, 2 * half, 1, y > 25 ? shade : body);
  }
  c.Disc(5, 17, 3, body);
  c.Disc(30, 17, 3, body);
  c.Disc(18, 16, 7, body);
  c.Disc(16, 13, 2, shine);
  c.Fill(8, 20, 20, 1, shine);
}

// The prize's 36 x 36 icon (black is the key colour).
Canvas PrizeIcon(uint16_t id) {
  Canvas c(36, 36, kSlotKey);
  switch (id) {
    case kGoldIngot:
      Ingot(c, Rgb{236, 190, 60}, Rgb{176, 128, 30}, Rgb{255, 240, 160});
      break;
    case kSilver:
      Ingot(c, Rgb{204, 208, 218}, Rgb{140, 144, 158}, Rgb{250, 250, 255});
      break;
    case kPearl:
      c.Disc(18, 18, 13, Rgb{90, 140, 210});
      c.Disc(18, 18, 11, Rgb{200, 224, 250});
      c.Disc(14, 14, 4, Rgb{255, 255, 255});
      break;
    case kRuby:
      for (int dy = -13; dy <= 13; ++dy) {
        const int half = 13 - std::abs(dy);
        c.Fill(18 - half, 18 + dy, 2 * half + 1, 1, dy < 0 ? Rgb{236, 70, 86} : kSlotRuby);
      }
      c.Fill(14, 16, 9, 5, kSlotRuby);
      c.Fill(16, 10, 3, 3, Rgb{255, 190, 200});
      break;
    case kJade:
      c.Fill(17, 2, 2, 6, Rgb{200, 30, 30});
      c.Disc(18, 20, 13, Rgb{40, 140, 80});
      c.Disc(18, 20, 11, Rgb{80, 190, 120});
      c.Disc(18, 20, 4, kSlotKey);
      c.Disc(13, 15, 2, Rgb{180, 240, 200});
      break;
    case kPouch:
      c.Disc(18, 22, 11, Rgb{190, 30, 40});
      c.Fill(12, 6, 12, 8, Rgb{190, 30, 40});
      c.Fill(10, 4, 16, 3, Rgb{190, 30, 40});
      c.Fill(11, 12, 14, 3, kGold);
      c.Disc(18, 24, 4, kGold);
      break;
    case kGourd:
      c.Disc(18, 24, 10, Rgb{206, 140, 52});
      c.Disc(18, 11, 6, Rgb{206, 140, 52});
      c.Fill(10, 17, 16, 2, Rgb{150, 30, 30});
      c.Fill(17, 2, 3, 4, Rgb{70, 130, 50});
      c.Disc(14, 21, 2, Rgb{250, 200, 120});
      break;
    case kManual:
      c.Fill(7, 4, 22, 28, Rgb{40, 70, 150});
      c.Fill(7, 4, 3, 28, Rgb{24, 40, 96});
      for (const int y : {8, 15, 22, 28}) c.Fill(7, y, 3, 1, kPaper);
      c.Fill(18, 7, 7, 18, kPaper);
      for (const int y : {10, 14, 18, 22}) c.Fill(20, y, 3, 1, kInk);
      break;
    default:
      break;
  }
  return c;
}

// The icons of the item archives are 16-bit pictures without the byte count that the interface
// archive's entries carry after width and height.
std::string PlainIconEntry(const Canvas& icon) {
  std::string entry = icon.PictureEntry();
  entry.erase(8, 4);
  return entry;
}

TOwnEventValues::Reel Prize(uint16_t item, uint8_t count) {
  return {1, item, count};
}

// The 22 prizes of the board (50/112).
std::vector<TOwnEventValues::Reel> SlotBoard() {
  return {Prize(kGoldIngot, 1), Prize(kSilver, 5),    Prize(kPearl, 1),   Prize(kRuby, 1),
          Prize(kJade, 1),      Prize(kPouch, 1),     Prize(kGourd, 3),   Prize(kManual, 1),
          Prize(kSilver, 10),   Prize(kRuby, 2),      Prize(kJade, 2),    Prize(kPouch, 2),
          Prize(kGourd, 5),     Prize(kGoldIngot, 2), Prize(kSilver, 20), Prize(kRuby, 3),
          Prize(kJade, 3),      Prize(kPouch, 3),     Prize(kGourd, 10),  Prize(kManual, 2),
          Prize(kSilver, 1),    Prize(kGourd, 1)};
}

// The prizes the server names for the first spin (0x31 0x80) and for the one more (0x31 0x81).
TOwnEventValues::Reel FirstSpinPrize() {
  return Prize(kRuby, 2);
}

TOwnEventValues::Reel SecondSpinPrize() {
  return Prize(kGourd, 5);
}

std::string SlotResultLine(const TOwnEventValues::Reel& prize) {
  return "50 " + ToHex(SlotBoardBody(113, {prize}));
}

}  // namespace

std::vector<MrgFixtureEntry> DemoSlotPictures() {
  return {{"trbox03", SlotFrame()},
          {"trbox04", SlotStartButton()},
          {"trbox05", SlotLight()},
          {"trbox06", SlotTakeButton(false)},
          {"trbox07", SlotTakeButton(true)}};
}

void WriteDemoSlot(const ScratchDir& resources) {
  std::vector<ItemDefinition> items;
  std::vector<MrgFixtureEntry> icons;
  for (const SlotPrizeItem& prize : kSlotPrizeItems) {
    ItemDefinition item = MakeItemDefinition(prize.id, Utf8ToGb(prize.name));
    item.PictureNumber = prize.id;
    item.Description.assign(Utf8ToGb(prize.description));
    items.push_back(item);
    icons.push_back({Format("bm%05u", unsigned{prize.id}), PlainIconEntry(PrizeIcon(prize.id))});
  }
  resources.Write("dat/item4.dat", resources.Read("dat/item4.dat") + ScrambledItemRecords(items));
  resources.Write("pic/add.mrg", MakeMrgArchive(std::move(icons)));
}

std::string DemoSlotText(uint32_t openAfterMs, int rounds) {
  std::string text = "reply 31 80 : " + SlotResultLine(FirstSpinPrize()) + "\n";
  text += "reply 31 81 : " + SlotResultLine(SecondSpinPrize()) + "\n";
  const std::string open = "send 50 " + ToHex(SlotBoardBody(112, SlotBoard())) + "\n";
  if (openAfterMs != 0) text += "wait " + std::to_string(openAfterMs) + "\n";
  text += open;
  for (int round = 0; round < rounds; ++round) text += "await 31 82\nwait 3000\n" + open;
  return text;
}
