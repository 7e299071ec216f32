// The demo's battle: the arena scene, its ground, the scripted battle's files and the scenario.
#include "support/demo_battle.h"

#include <cstdlib>
#include <vector>

#include "battle/battle_fields.h"
#include "battle/combatant.h"
#include "support/battle_file_writer.h"
#include "support/battle_message_builder.h"
#include "support/block_canvas.h"
#include "support/byte_builder.h"
#include "support/demo_world.h"
#include "support/hex_bytes.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/scene_map_writer.h"
#include "support/test_dirs.h"

namespace {

std::string SendLine(int type, const std::string& body) {
  return "send " + std::to_string(type) + " " + ToHex(body) + "\n";
}

// A standing reply: every client message beginning with `trigger` is answered with this message.
std::string ReplyLine(const std::string& trigger, int type, const std::string& body) {
  return "reply " + ToHex(trigger) + " : " + std::to_string(type) + " " + ToHex(body) + "\n";
}

// The masks of the hit lists in the demo battle: the client makes them from the own person's id and
// the battle's mask value, its battle number (the scripted battle's, from the start's group) times 31
// plus the start's cursor value (0 here).
BattleWireMasks DemoBattleMasks(const LoginScenarioValues& values) {
  return DeriveBattleWireMasks(values.loginId, static_cast<uint32_t>(kDemoBattleNumber) * 31u);
}

// A fighter id masked for the hit lists, as its four bytes.
std::string MaskedId(int32_t id, const BattleWireMasks& masks) {
  return Le32(static_cast<uint32_t>(MaskBattleId(id, masks)));
}

// The arena scene: 1200 x 900 pixels of 20-pixel cells, the battle's view in its middle.
constexpr int32_t kArenaWidth = 1200;
constexpr int32_t kArenaHeight = 900;
constexpr int32_t kArenaCentreX = kDemoBattleLeft + 400;
constexpr int32_t kArenaCentreY = kDemoBattleTop + 300;
// The zone's cells: 22 x 22; the own fighter's cell is the one start cell of side 1, Lotus's the one of
// side 2 (either way round, as the zone is copied transposed), so that each stands where the layout puts it.
constexpr int32_t kZoneSide = 22;
// The byte of the battle's rules (its limit records) that has the outcome judge count the standing sides.
constexpr size_t kDemoCountSidesRule = 26;

bool StartCellOf(int32_t a, int32_t b, DemoFighterCell cell) {
  return (a == cell.row && b == cell.column) || (b == cell.row && a == cell.column);
}

// The paved diamond's reach (half its height; half its width is twice that), the red band round it and
// the sand up to the grass, in the diamond's measure |dx| / 2 + |dy|.
constexpr int32_t kPavingReach = 190;
constexpr int32_t kBandReach = 204;
constexpr int32_t kSandReach = 330;
// The flagstones: diamonds of 96 x 48 pixels between joints 4 pixels wide.
constexpr int32_t kStoneStep = 96;
constexpr int32_t kJointWidth = 4;

std::string ArenaGroundJpeg() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kArenaWidth) * kArenaHeight * 3);
  for (int32_t y = 0; y < kArenaHeight; ++y) {
    for (int32_t x = 0; x < kArenaWidth; ++x) {
      const DemoArenaColour c = DemoArenaGroundAt(x, y);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kArenaWidth + static_cast<size_t>(x)) * 3];
      p[0] = static_cast<uint8_t>(c.r);
      p[1] = static_cast<uint8_t>(c.g);
      p[2] = static_cast<uint8_t>(c.b);
    }
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(pixels, kArenaWidth, kArenaHeight, 3, 90);
  return std::string(jpeg.begin(), jpeg.end());
}

std::string ArenaSceneBytes() {
  SceneMapFixture map;
  map.groundName = kDemoBattleScene;
  map.mapWidth = kArenaWidth;
  map.mapHeight = kArenaHeight;
  map.rows = static_cast<uint16_t>(kArenaHeight / 20);
  map.columns = static_cast<uint16_t>(kArenaWidth / 20);
  // The overlay layer: the trees over the top corners, drawn over the battle.
  for (const auto& [x, y] : kDemoArenaTrees)
    map.layers[2].push_back(SceneMapElementFixture{.pictureName = "DemoTree",
                                                   .frameWidth = 64,
                                                   .frameHeight = 112,
                                                   .x = static_cast<uint16_t>(x),
                                                   .y = static_cast<uint16_t>(y)});
  SceneMapZoneFixture zone{.firstX = kDemoBattleLeft,
                           .firstY = kDemoBattleTop,
                           .secondX = kDemoBattleLeft + 700,
                           .secondY = kDemoBattleTop + 500,
                           .side = kZoneSide};
  for (int32_t a = 0; a < kZoneSide; ++a) {
    for (int32_t b = 0; b < kZoneSide; ++b) {
      const uint8_t side = StartCellOf(a, b, kDemoOwnCell) ? 1 : StartCellOf(a, b, kDemoLotusCell) ? 2 : 0;
      zone.cells.insert(zone.cells.end(), {1, side, 0, 0});
    }
  }
  map.zones = {SceneMapZoneFixture{.side = 2}, zone};
  return map.Bytes();
}

// The scripted battle's placements: the guard and the smith on side 2 (8-byte records: row, column, NPC
// number, side, three spare bytes).
std::string DemoPlacements() {
  std::string rol;
  for (const auto& [cell, npc] :
       {std::pair{kDemoGuardCell, kDemoGuardNpc}, {kDemoSmithCell, kDemoSmithNpc}}) {
    rol += static_cast<char>(cell.row);
    rol += static_cast<char>(cell.column);
    rol += static_cast<char>(npc & 0xFF);
    rol += static_cast<char>(npc >> 8);
    rol += '\x02';
    rol += std::string(3, '\0');
  }
  return rol;
}

// The button file: 35 records of x and y; commands 1 to 14 in the bar's row, the others unplaced.
std::string DemoButtonFile() {
  std::vector<ButtonFixtureRecord> records(35);
  for (int32_t command = 1; command <= kDemoBarButtons; ++command)
    records[static_cast<size_t>(command)] = {kDemoBarLeft + kDemoBarStep * (command - 1), kDemoBarTop};
  return MakeButtonFile(records);
}

// The word on each button of "Table2" (commands 1 to 14; the dodging and automatic ones are not offered).
constexpr const char* kButtonWords[kDemoBarButtons] = {"MOVE", "HIT",  "ART",  "DART", "POIS", "HEAL", "DEF",
                                                       "",     "REST", "FLEE", "",     "ITEM", "KUNG", "SYS"};

// The cell marks of "Chip2": diamonds of 96 x 32 pixels in the sheet's columns of 96 (the cells in reach
// of the prepared command in pale yellow, the cell aimed at in red, the pointer's cell in white), and
// the life and inner-force bars over the fighters at (799, 11) and (799, 15).
constexpr int32_t kChipMarkWidth = 96;
constexpr int32_t kChipReachColumn = 4, kChipPointerColumn = 5, kChipAimColumn = 7;
constexpr int32_t kChipBarLeft = 799, kChipBarLength = 60;

void DiamondOutline(Canvas& sheet, int32_t column, Rgb colour) {
  const int32_t left = column * kChipMarkWidth;
  for (int32_t row = 0; row < 32; ++row) {
    const int32_t half = 48 * (16 - std::abs(2 * row - 31) / 2) / 16;
    sheet.Fill(left + 48 - half, row, 3, 1, colour);
    sheet.Fill(left + 48 + half - 3, row, 3, 1, colour);
  }
}

// The move cells' mark ("Chip2g", 96 x 33): the cells a move may go to, in green.
std::string DemoMovePathSheet() {
  Canvas sheet(kChipMarkWidth, 33, Rgb{0, 0, 0});
  DiamondOutline(sheet, 0, Rgb{90, 210, 110});
  return sheet.Paletted8Entry();
}

std::string DemoChipSheet() {
  Canvas sheet(kChipBarLeft + kChipBarLength + 1, 100, Rgb{0, 0, 0});
  DiamondOutline(sheet, kChipReachColumn, Rgb{240, 220, 120});
  DiamondOutline(sheet, kChipPointerColumn, Rgb{250, 250, 250});
  DiamondOutline(sheet, kChipAimColumn, Rgb{220, 40, 30});
  sheet.Fill(kChipBarLeft, 11, kChipBarLength, 3, Rgb{210, 30, 30});
  sheet.Fill(kChipBarLeft, 15, kChipBarLength, 3, Rgb{40, 90, 220});
  return sheet.Paletted8Entry();
}

}  // namespace

std::string DemoCommandButtonSheet() {
  constexpr int32_t kCell = 48;
  Canvas sheet(800, 3 * kCell, Rgb{0, 0, 0});
  const Rgb face{static_cast<uint8_t>(kDemoButtonFace.r), static_cast<uint8_t>(kDemoButtonFace.g),
                 static_cast<uint8_t>(kDemoButtonFace.b)};
  const Rgb looks[3] = {{110, 60, 25}, face, {190, 130, 60}};
  for (int32_t command = 1; command <= kDemoBarButtons; ++command) {
    // The healing and dodging buttons take their faces from further right.
    const int32_t x = command == 6 ? 720 : command == 8 ? 672 : kCell * (command - 1);
    for (int32_t row = 0; row < 3; ++row) {
      const int32_t y = row * kCell;
      sheet.Fill(x + 1, y + 1, kCell - 2, kCell - 2, looks[row]);
      sheet.Frame(x + 1, y + 1, kCell - 2, kCell - 2, 2, kGold);
      const std::string_view word = kButtonWords[command - 1];
      sheet.Text(x + (kCell - sheet.TextWidth(word, 1)) / 2, y + 20, word, 1, kInk);
    }
  }
  return sheet.PictureEntry();
}

DemoArenaColour DemoArenaGroundAt(int32_t x, int32_t y) {
  const int32_t dx = x - kArenaCentreX, dy = y - kArenaCentreY;
  const int32_t reach = std::abs(dx) / 2 + std::abs(dy);
  const int32_t grain = (x * 7 + y * 13) % 11;
  if (reach < kPavingReach) {
    // The joints run along the diamond's edges (offset so that both measures stay positive).
    const int32_t u = dx + 2 * dy + 10 * kStoneStep, v = dx - 2 * dy + 10 * kStoneStep;
    if (u % kStoneStep < kJointWidth || v % kStoneStep < kJointWidth) return {95, 95, 100};
    return {160 + grain, 160 + grain, 168 + grain};
  }
  if (reach < kBandReach) return {170, 40, 30};
  if (reach < kSandReach) return {200 + grain, 170 + grain, 115};
  return {70 + grain, 135 + grain, 55};
}

void WriteDemoBattle(const ScratchDir& resources) {
  resources.Write("dat/WSG8.dat", MakeMrgArchive({{kDemoBattleScene, ArenaSceneBytes()}}));
  resources.Write("pic/SceneBG2.mrg", MakeMrgArchive({{kDemoBattleScene, ArenaGroundJpeg()}}));
  ScriptedBattleFixture battle = MakeScriptedBattle(kDemoBattleNumber, kDemoBattleScene, kDemoBattleZone);
  battle.rol = DemoPlacements();
  // The battle's rules: it is won once the other side has no fighter standing (the outcome judge counts
  // the standing sides).
  battle.lim[kDemoCountSidesRule] = 1;
  // No talk: the fighters stand ready at once.
  battle.tlk = std::string(8, '\0');
  WriteScriptedBattleArchives(resources.Path(), {battle});
  resources.Write("FightDat/BtDefine.dat", DemoButtonFile());
  // The battle's sheets: the cell marks, which show where the prepared command reaches, and the mark of
  // the cells a move may go to.
  resources.Write("FightPic/FightPic.mrg",
                  MakeMrgArchive({{"Chip2", DemoChipSheet()}, {"Chip2g", DemoMovePathSheet()}}));
}

std::string DemoBattleScenarioText(const LoginScenarioValues& values, int32_t walks, int32_t drawnMs) {
  const auto send = SendLine;
  std::string text = DemoWorldScenarioText(values, walks);
  text +=
      "# A battle starts: a scripted battle (kind 3) whose opponent group names the arena's battle.\n" +
      send(209, BattleStartBody({.number = 1300, .battleId = 60001, .kind = 3, .group = kDemoBattleNumber}));
  text += "# The client hosts the non-player fighters.\n" + send(235, std::string(1, '\x01'));
  const int32_t own = static_cast<int32_t>(values.loginId);
  text += "# The first layout: the own fighter on side 1, Lotus of the demo world on side 2.\n" +
          send(220, BattleRosterBody({{.id = own,
                                       .side = 1,
                                       .row = kDemoOwnCell.row,
                                       .column = kDemoOwnCell.column,
                                       .life = 500,
                                       .maxLifeMark = 1,
                                       .maxLife = 500},
                                      {.id = kDemoLotusId,
                                       .side = 2,
                                       .row = kDemoLotusCell.row,
                                       .column = kDemoLotusCell.column,
                                       .life = 240,
                                       .maxLifeMark = 1,
                                       .maxLife = 400}},
                                     kBattleRosterWide));
  text += "# The fighters' pace.\n" +
          send(213, BattlePaceBody({{.id = own, .gaugeInterval = 20, .moveRange = 4}}));
  text += "# The client asks for the battle's opening data; its ground is drawn.\nawait-type 219\n";
  text += "# The own fighter's turn: the command bar opens.\nwait 300\n" + send(223, std::string(1, '\0')) +
          send(198, "");
  text += "wait " + std::to_string(drawnMs) + "\n";
  return text;
}

int32_t DemoGuardFighterId() {
  return NpcFighterId(0, kDemoGuardNpc);
}

int32_t DemoSmithFighterId() {
  return NpcFighterId(1, kDemoSmithNpc);
}

std::string DemoOwnHitListHead(const LoginScenarioValues& values, int32_t target) {
  const BattleWireMasks masks = DemoBattleMasks(values);
  return std::string(1, '\xD8') + MaskedId(static_cast<int32_t>(values.loginId), masks) +
         static_cast<char>(MaskBattleCount(1, masks)) + MaskedId(target, masks);
}

std::string DemoBattlePlayText(const LoginScenarioValues& values, int32_t walks) {
  const int32_t own = static_cast<int32_t>(values.loginId);
  const BattleWireMasks masks = DemoBattleMasks(values);
  const std::string ownHitList = std::string(1, '\xD8') + MaskedId(own, masks);
  // A fighter shows the life it lost only while it stands: a blow leaves its opponent 1, and the beaten
  // side falls together after the third blow.
  const int32_t opponents[] = {DemoGuardFighterId(), DemoSmithFighterId(), kDemoLotusId};
  std::string text = "# A blow that reaches an opponent leaves it 1 of its life.\n";
  std::vector<BattleLifeRecord> fallen;
  for (const int32_t target : opponents) {
    text += ReplyLine(DemoOwnHitListHead(values, target), 216, BattleLifeBody({{.id = target, .life = 1}}));
    fallen.push_back({.id = target, .life = 0});
  }
  // The own fighter's turn comes again after each of its blows (whomever it reached) and moves.
  const std::string ready(1, '\0');
  text += "# The next turn after each blow and each move of the own fighter.\n";
  for (const std::string& trigger : {ownHitList, std::string(1, '\xD3')})
    text += ReplyLine(trigger, 223, ready) + ReplyLine(trigger, 198, "");
  for (int32_t blow = 1; blow <= kDemoBlows; ++blow) text += "await-type 216\n";
  text += "# The beaten opponents fall.\nwait 1500\n" + SendLine(216, BattleLifeBody(fallen));
  text += "# The other side has fallen: the client reports the result.\nawait-type 230\nwait 1500\n";
  text += "# The own fighter leaves the battle and arrives in the demo world again.\n" +
          SendLine(230, BattleRemoveBody(own, false)) + DemoWorldScenarioText(values, walks);
  return text;
}
