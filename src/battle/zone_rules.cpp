// Safe zones and the map's cell rules: the safe and buffer rows of the siege battles with the notices
// of moves and area attacks into them, and the fixed cell sets of particular maps (cells barred to
// NPCs or to the own fighter, teleport cells and escape cells).
#include <initializer_list>
#include <span>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/zone_rules.h"
#include "common/format.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

// A block of cells: rows y0..y1, columns x0..x1.
struct CellBlock {
  // Both ends of each range count, so a single cell is written with equal ends: {88, 88, 93, 93}
  // is row 88, column 93. Rows come before columns here and in every call.
  uint8_t y0, y1, x0, x1;
  bool Holds(int32_t y, int32_t x) const { return Within(y, y0, y1) && Within(x, x0, x1); }
};
// The cells of one battle (its battle number, or the own scene number in war kind 19).
struct CellSet {
  // Tables are matched on this key by equality, so the numbers need be neither sorted nor
  // contiguous.
  int32_t key;
  // An initializer_list does not own its elements. It works here because the tables are
  // namespace-scope arrays, whose lists live as long as they do; a CellSet filled inside a
  // function and kept longer would point at dead blocks.
  std::initializer_list<CellBlock> blocks;
};

// Blocks may overlap and stand in any order, since the first hit ends the scan; an empty list
// holds no cell.
bool InBlocks(std::initializer_list<CellBlock> blocks, int32_t y, int32_t x) {
  for (const CellBlock& b : blocks)
    if (b.Holds(y, x)) return true;
  return false;
}

// The first set with the key decides alone, and a second set with the same key would never be
// read. All blocks of one battle therefore belong in one entry. A key without a set gives false.
bool InCellSets(std::span<const CellSet> sets, int32_t key, int32_t y, int32_t x) {
  for (const CellSet& set : sets)
    if (set.key == key) return InBlocks(set.blocks, y, x);
  return false;
}

// With the margin of two rows the buffer of these battles begins at row 88.
constexpr int32_t kCommonSafeRow = 90;
// Callers must compare with this value before testing y, because every row from 0 up is >= -1 and
// would count as inside a zone.
constexpr int32_t kNoZoneRow = -1;

// The first row of the safe zone of this battle (buffer false) or of its buffer zone (buffer true);
// kNoZoneRow when the battle has none.
int32_t ZoneStartRow(uint8_t warKind, int32_t battleId, bool buffer) {
  // Subtracting moves the start towards lower rows: battle 9608 in the headquarters war has safe
  // rows from 151 and buffer rows from 149.
  const int32_t margin = buffer ? 2 : 0;
  // The siege maps are tested before the common rule, so on 9606..9613 any war kind but the
  // headquarters one has no zone at all, even a kind that the next test accepts.
  if (Within(battleId, 9606, 9613))
    return warKind == kWarKindHeadquarters ? SiegeMapSafeRow(battleId) - margin : kNoZoneRow;
  // The headquarters kind reaches this point only with a battle number outside 9606..9613 and then
  // uses the common row.
  if (warKind == kWarKindHeadquarters || warKind == kWarKindNpcTournament ||
      warKind == kWarKindRoleCampaign || warKind == kWarKindSiegeEngine)
    return kCommonSafeRow - margin;
  return kNoZoneRow;
}

// Blocks are split to leave gaps: on 9606 the cells of rows 82 and 83, columns 101 and 102, stay
// open inside the barred area. Maps 9608 and 9612, 9609 and 9613, 9610 and 9611 hold equal lists,
// so a change meant for both maps of a pair must be made twice.
const CellSet kBaseNoGoCells[] = {
    {9606, {{81, 81, 100, 106}, {82, 83, 100, 100}, {82, 83, 103, 106}, {84, 88, 100, 106}}},
    {9607, {{82, 83, 99, 99}, {82, 83, 102, 107}, {84, 88, 99, 107}}},
    {9608,
     {{86, 86, 104, 113},
      {87, 87, 104, 104},
      {87, 87, 107, 113},
      {88, 88, 93, 93},
      {88, 88, 104, 104},
      {88, 88, 107, 113},
      {89, 94, 104, 113},
      {119, 119, 93, 93}}},
    {9609, {{81, 81, 99, 106}, {82, 83, 99, 99}, {82, 83, 102, 106}, {84, 88, 99, 106}}},
    {9610, {{82, 83, 102, 108}, {84, 88, 100, 108}}},
    {9611, {{82, 83, 102, 108}, {84, 88, 100, 108}}},
    {9612,
     {{86, 86, 104, 113},
      {87, 87, 104, 104},
      {87, 87, 107, 113},
      {88, 88, 93, 93},
      {88, 88, 104, 104},
      {88, 88, 107, 113},
      {89, 94, 104, 113},
      {119, 119, 93, 93}}},
    {9613, {{81, 81, 99, 106}, {82, 83, 99, 99}, {82, 83, 102, 106}, {84, 88, 99, 106}}},
};
// Mostly scattered single cells, each a block with equal ends. The exemption of one NPC on 480200
// is not part of the table; IsNpcNoGoCell applies it.
const CellSet kNoGoCellsA[] = {
    {430200, {{23, 23, 32, 32}, {24, 24, 26, 26}, {24, 24, 36, 36}, {25, 25, 30, 30}, {26, 26, 30, 30},
              {26, 26, 34, 34}, {27, 27, 27, 27}, {29, 29, 30, 30}, {29, 29, 38, 38}, {30, 30, 27, 27},
              {30, 30, 29, 29}, {31, 31, 24, 24}, {31, 31, 39, 39}, {31, 31, 43, 43}, {33, 33, 30, 30},
              {34, 34, 26, 26}, {34, 34, 42, 42}, {35, 35, 26, 26}, {35, 35, 29, 29}, {35, 35, 34, 34},
              {36, 36, 38, 38}, {37, 37, 30, 30}, {38, 38, 30, 30}, {38, 38, 37, 37}, {39, 39, 35, 35},
              {40, 40, 32, 32}, {42, 42, 36, 36}}},
    {460000, {{9, 9, 18, 18},   {11, 11, 17, 17}, {12, 12, 17, 17}, {12, 12, 19, 19}, {13, 13, 18, 18},
              {13, 13, 20, 20}, {15, 15, 16, 17}, {15, 15, 20, 20}, {16, 16, 21, 21}, {17, 17, 24, 24},
              {18, 18, 17, 18}, {18, 18, 21, 21}, {18, 18, 24, 24}, {19, 19, 24, 24}, {20, 20, 18, 18},
              {20, 20, 23, 23}, {21, 21, 17, 17}, {22, 22, 20, 20}, {22, 22, 24, 24}, {23, 23, 17, 17},
              {23, 23, 23, 23}, {24, 24, 22, 22}}},
    {480200, {{45, 45, 60, 60}, {47, 47, 58, 58}, {48, 48, 59, 59}, {49, 49, 57, 57}, {50, 50, 49, 49},
              {50, 50, 52, 52}, {50, 50, 56, 56}, {51, 51, 53, 53}, {51, 51, 60, 60}, {52, 52, 56, 56},
              {52, 52, 58, 58}, {53, 53, 53, 53}, {54, 54, 52, 52}, {54, 54, 60, 61}, {56, 56, 58, 59},
              {57, 57, 51, 51}, {57, 57, 53, 53}, {58, 58, 56, 57}, {59, 59, 50, 50}, {59, 59, 55, 55},
              {60, 60, 53, 53}}},
};
// Battles 645500 and 645600 carry the same cells in two separate entries, because a set has just
// one key.
const CellSet kNoGoCellsB[] = {
    {645500,
     {{22, 22, 29, 29},
      {23, 24, 25, 25},
      {25, 25, 22, 22},
      {25, 25, 24, 24},
      {25, 25, 26, 26},
      {25, 25, 29, 30},
      {26, 26, 21, 21},
      {26, 26, 27, 28},
      {37, 37, 23, 23}}},
    {645600,
     {{22, 22, 29, 29},
      {23, 24, 25, 25},
      {25, 25, 22, 22},
      {25, 25, 24, 24},
      {25, 25, 26, 26},
      {25, 25, 29, 30},
      {26, 26, 21, 21},
      {26, 26, 27, 28},
      {37, 37, 23, 23}}},
    {819100,
     {{12, 12, 14, 14},
      {12, 12, 16, 17},
      {13, 13, 15, 15},
      {14, 15, 17, 17},
      {16, 16, 16, 16},
      {17, 17, 17, 17},
      {18, 18, 16, 16},
      {19, 19, 13, 17}}},
};
// Slanted edges are built from one block per row: on 1733600 the barred span grows from columns
// 38..69 in row 20 to 36..71 in row 22.
const CellSet kNoGoCellsC[] = {
    {1733400, {{79, 80, 36, 87}, {81, 81, 36, 86}}},
    {1733600, {{20, 20, 38, 69}, {21, 21, 37, 70}, {22, 22, 36, 71}}},
};
// Diagonal lines need one block per cell. On 1711800 the cells (38, 27) to (41, 30) are four
// blocks; one block over the same rows and columns would take in 16 cells.
const CellSet kTeleportCells[] = {
    {1710900, {{28, 28, 25, 28}, {39, 40, 44, 45}}},
    {1711000, {{10, 11, 24, 25}, {47, 48, 34, 35}}},
    {1711100, {{81, 81, 57, 60}}},
    {1711200, {{24, 24, 23, 26}, {42, 43, 27, 28}}},
    {1711300, {{39, 40, 24, 25}, {63, 63, 47, 50}}},
    {1711400, {{40, 41, 55, 56}}},
    {1711500, {{18, 18, 22, 25}, {59, 60, 52, 53}}},
    {1711600, {{34, 34, 45, 47}, {35, 35, 45, 45}, {72, 73, 57, 58}}},
    {1711700, {{59, 59, 46, 49}}},
    {1711800,
     {{14, 15, 23, 24},
      {34, 35, 43, 44},
      {38, 38, 27, 27},
      {39, 39, 28, 28},
      {40, 40, 29, 29},
      {41, 41, 30, 30}}},
    {1711900,
     {{10, 11, 19, 20},
      {22, 22, 34, 34},
      {23, 23, 35, 35},
      {24, 24, 36, 36},
      {25, 25, 37, 37},
      {29, 29, 19, 19},
      {30, 30, 19, 20},
      {31, 31, 20, 20}}},
    {1712000,
     {{27, 27, 39, 39},
      {28, 28, 40, 40},
      {29, 29, 41, 41},
      {30, 30, 42, 42},
      {31, 31, 24, 24},
      {32, 32, 25, 25},
      {33, 33, 26, 26},
      {34, 34, 27, 27}}},
    {1712100, {{17, 17, 22, 25}, {45, 46, 35, 36}}},
    {1712200,
     {{16, 16, 26, 26},
      {17, 17, 26, 27},
      {18, 18, 27, 27},
      {28, 28, 39, 39},
      {29, 29, 40, 40},
      {30, 30, 21, 22},
      {30, 30, 41, 41},
      {31, 31, 21, 22},
      {31, 31, 42, 42}}},
    {1712300,
     {{15, 16, 23, 24},
      {30, 30, 41, 41},
      {31, 31, 42, 42},
      {32, 32, 43, 43},
      {33, 33, 44, 44},
      {42, 42, 31, 31},
      {43, 43, 32, 32},
      {44, 44, 33, 33},
      {45, 45, 34, 34}}},
    {1712400,
     {{30, 31, 21, 22},
      {33, 36, 43, 43},
      {43, 43, 32, 32},
      {44, 44, 33, 33},
      {45, 45, 34, 34},
      {46, 46, 35, 35}}},
    {1712500,
     {{15, 15, 16, 19},
      {29, 29, 40, 40},
      {30, 30, 41, 41},
      {31, 31, 42, 42},
      {32, 32, 43, 43},
      {44, 45, 33, 34}}},
    {1712600,
     {{18, 18, 30, 30},
      {19, 19, 31, 31},
      {20, 20, 32, 32},
      {21, 21, 33, 33},
      {35, 35, 25, 25},
      {36, 36, 26, 26},
      {37, 37, 27, 27},
      {38, 38, 28, 28}}},
    {1712700,
     {{21, 22, 14, 15},
      {30, 30, 41, 41},
      {31, 31, 42, 42},
      {32, 32, 43, 43},
      {33, 33, 44, 44},
      {43, 43, 32, 32},
      {44, 44, 33, 33},
      {45, 45, 34, 34},
      {46, 46, 35, 35}}},
};
// These battles also have sets in kTeleportCells, but no cell is in both tables, so a cell there
// is either an escape cell or a teleport cell.
const CellSet kEscapeCells[] = {
    {1711100, {{50, 50, 38, 41}, {51, 51, 69, 72}}},
    {1711400, {{30, 30, 36, 39}, {44, 47, 33, 33}}},
    {1711700, {{38, 38, 32, 35}, {38, 38, 59, 62}}},
};
const CellSet kTeleportCellsKind25[] = {
    {1733700, {{21, 28, 17, 17}, {58, 58, 47, 52}}},   {1733800, {{21, 21, 31, 37}, {52, 53, 38, 41}}},
    {1734200, {{23, 24, 38, 42}, {103, 103, 68, 72}}}, {1734300, {{35, 36, 42, 44}, {59, 60, 43, 46}}},
    {1734400, {{28, 29, 30, 33}, {56, 57, 38, 42}}},   {1734500, {{39, 40, 42, 44}, {73, 77, 91, 92}}},
    {1734600, {{42, 42, 51, 59}, {77, 77, 58, 64}}},   {1735700, {{39, 39, 42, 46}, {89, 90, 56, 59}}},
    {1735800, {{12, 12, 17, 22}, {23, 23, 14, 17}}},   {1736100, {{45, 45, 44, 52}, {105, 105, 63, 71}}},
    {1736200, {{45, 48, 55, 56}, {57, 58, 44, 48}}},   {1736300, {{37, 40, 31, 32}, {41, 51, 53, 53}}},
};
// The keys are scene numbers, not battle numbers, so this table must be searched with the own
// scene; a battle number would be looked up in the wrong number range.
const CellSet kTeleportCellsKind19[] = {
    {17128, {{60, 67, 19, 19}, {72, 75, 98, 98}}},
    {17129, {{15, 15, 16, 20}, {16, 18, 16, 16}, {39, 43, 28, 28}, {46, 50, 95, 95}}},
    {17164, {{20, 21, 29, 31}, {37, 39, 43, 43}}},
    {17165,
     {{21, 21, 33, 33},
      {22, 22, 34, 34},
      {23, 23, 35, 35},
      {24, 24, 36, 36},
      {25, 25, 37, 37},
      {26, 26, 38, 38},
      {35, 37, 46, 47},
      {45, 45, 34, 37},
      {46, 46, 35, 36}}},
    {17166,
     {{18, 18, 30, 30},
      {19, 19, 31, 31},
      {20, 20, 32, 32},
      {21, 21, 33, 33},
      {22, 22, 34, 34},
      {23, 23, 35, 35},
      {24, 24, 36, 36},
      {34, 34, 24, 24},
      {35, 35, 25, 25},
      {36, 36, 26, 26},
      {37, 37, 27, 27},
      {38, 38, 28, 28},
      {40, 40, 42, 42},
      {41, 41, 41, 41},
      {42, 42, 40, 40},
      {43, 43, 39, 39}}},
    {17167, {{29, 29, 22, 22}, {30, 31, 21, 22}, {40, 44, 38, 38}}},
    {17168,
     {{10, 11, 19, 21},
      {19, 20, 12, 13},
      {21, 21, 12, 13},
      {21, 21, 33, 33},
      {22, 22, 34, 34},
      {23, 23, 35, 35},
      {24, 24, 36, 36},
      {25, 25, 37, 37},
      {28, 28, 18, 18},
      {29, 29, 18, 19},
      {30, 30, 19, 20},
      {31, 31, 20, 20}}},
    {17169,
     {{15, 15, 16, 20},
      {16, 18, 16, 16},
      {28, 28, 39, 39},
      {29, 29, 40, 40},
      {30, 30, 41, 41},
      {31, 31, 42, 42},
      {32, 32, 43, 43},
      {33, 33, 44, 44},
      {34, 34, 45, 45}}},
    {17170,
     {{18, 18, 29, 29},
      {19, 19, 30, 30},
      {20, 20, 31, 31},
      {21, 21, 14, 15},
      {21, 21, 32, 32},
      {22, 22, 14, 15},
      {22, 22, 33, 33},
      {23, 23, 14, 15},
      {33, 37, 42, 43}}},
    {17171,
     {{30, 31, 21, 22},
      {30, 31, 41, 41},
      {32, 32, 21, 22},
      {32, 32, 41, 42},
      {33, 33, 42, 43},
      {34, 36, 43, 43},
      {43, 43, 32, 32},
      {44, 44, 33, 33},
      {45, 45, 34, 34},
      {46, 46, 35, 35},
      {47, 47, 36, 36}}},
    {17172, {{15, 16, 23, 25}, {42, 42, 31, 32}, {43, 43, 32, 33}, {44, 44, 33, 34}, {45, 45, 34, 35}}},
};

// The gate keepers of the hero-battle scenes 17002 and 17003: the director's special slot that names
// each and its NPC number.
struct GateKeeper {
  // KeeperStands uses the two together: the entry finds the camp-2 slot, and the number confirms
  // that the record in it is this keeper.
  int32_t entry, number;
};
// In the player's rule the west keeper closes columns 56..58 of the gate row and the east keeper
// columns 70..72.
constexpr GateKeeper kKeeperWest17002{85, 60329}, kKeeperEast17002{86, 60330};
constexpr GateKeeper kKeeperWest17003{87, 60331}, kKeeperEast17003{88, 60332};

// The row of the gate between the halves of scenes 17002 and 17003.
constexpr int32_t kGateRow = 71;

}  // namespace

// The first safe row of the siege maps 9606..9613 (their piece limit in the headquarters editor too).
int32_t SiegeMapSafeRow(int32_t map) {
  // A number that is no siege map also gets 147 instead of a "none" value, which is why
  // ZoneStartRow checks the range 9606..9613 before calling.
  switch (map) {
    case 9606:
      return 149;
    case 9607:
      return 153;
    case 9608:
    case 9612:
      return 151;
    case 9609:
    case 9613:
      return 152;
    default:
      return 147;  // 9610, 9611
  }
}

// -- zone rows

bool IsSafeRow(const TQM_Fight& fight, int32_t y) {
  // The zone has no last row: every row from the first one on is safe, and y is not checked
  // against the grid.
  const int32_t first = ZoneStartRow(fight.WarKind, fight.BattleId, false);
  return first != kNoZoneRow && y >= first;
}

// Safe rows are buffer rows too. On 9606 the buffer test holds from row 147 and the safe test from
// 149, so the strip between them needs both tests, as in ZoneMoveNotice.
bool IsBufferRow(const TQM_Fight& fight, int32_t y) {
  const int32_t first = ZoneStartRow(fight.WarKind, fight.BattleId, true);
  return first != kNoZoneRow && y >= first;
}

// -- notices and move marks

void ZoneMoveNotice(TQM_Fight& fight, int32_t y, int32_t x) {
  if (fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindSiegeEngine) return;
  // The own fighter is the first record of camp one, which must exist before the zone functions
  // are called.
  const Human& own = fight.CampOne[0];
  const int32_t command = fight.CurrentCommand();
  // The own row is still the one before the move, so this has to run before CellY takes the new
  // row; afterwards both rows would be equal and the notice would never appear. The grid test
  // comes first because CellAt is then read with y and x. No armed flag limits this notice.
  if ((command == 1 || command == 18) && TQM_Fight::InGrid(y, x) && fight.CellAt(y, x).MoveMark &&
      IsSafeRow(fight, own.CellY) && !IsSafeRow(fight, y))
    PostTicker(GB("你已离开安全区域,将不再受到保护"));
  // This branch covers those whom the buffer already stops. On 9606 a tally holder not of side 1
  // is told about the tally at rows 147 and 148, and about the safe zone from row 149; side 1 gets
  // the safe zone text in both.
  if (fight.WarKind == kWarKindHeadquarters && (own.Side == 1 || own.HoldsTally) && IsBufferRow(fight, y) &&
      command == 1 && fight.ZoneNoticeArmed) {
    // Disarming here gives one notice per arming. It also keeps the next test from posting a
    // second one, since a tally holder not of side 1 aiming at a safe row meets both conditions.
    fight.ZoneNoticeArmed = 0;
    // A tally holder of the attackers stopped in the buffer itself is told why.
    if (own.Side != 1 && own.HoldsTally && !IsSafeRow(fight, y))
      PostTicker(GB("持有虎符者无法进入缓冲区域"));
    else
      PostTicker(GB("无法进入安全区域"));
  }
  if (own.Side != 1 && IsSafeRow(fight, y) && command == 1 && fight.ZoneNoticeArmed) {
    fight.ZoneNoticeArmed = 0;
    PostTicker(GB("无法进入安全区域"));
  }
}

// Handles one cell per call and takes back a move mark that already exists, so it must follow the
// marking of that cell; a mark set later would stand.
void ClearZoneMoveMarks(TQM_Fight& fight, int32_t y, int32_t x) {
  if (fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindNpcTournament &&
      fight.WarKind != kWarKindRoleCampaign)
    return;
  if (!TQM_Fight::InGrid(y, x)) return;
  const Human& own = fight.CampOne[0];
  // Side 1 and tally holders stay out of the buffer rows, every other side out of the safe rows;
  // a fighter already inside moves freely.
  const bool keptOut =
      ((own.Side == 1 || own.HoldsTally) && !IsBufferRow(fight, own.CellY) && IsBufferRow(fight, y)) ||
      (own.Side != 1 && !IsSafeRow(fight, own.CellY) && IsSafeRow(fight, y));
  // Example on 9609, safe from 152 and buffer from 150: side 1 at row 149 loses row 150, while
  // another side without a tally loses only 152 and up. Once in the buffer, side 1 may go on into
  // the safe rows, but another side outside the safe rows is still kept from them.
  if (!keptOut) return;
  fight.CellAt(y, x).MoveMark = 0;
  // ZoneMoveNotice reads and clears this flag; without it the refused move would bring no "cannot
  // enter" notice.
  fight.ZoneNoticeArmed = 1;
}

// Only informs the player: neither the attack nor any cell is changed here.
void ZoneAttackNotice(TQM_Fight& fight, int32_t y) {
  // The same four war kinds for which ZoneStartRow can return a row.
  if (fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindNpcTournament &&
      fight.WarKind != kWarKindRoleCampaign && fight.WarKind != kWarKindSiegeEngine)
    return;
  const int32_t command = fight.CurrentCommand();
  // The row tested is the target's, not the own fighter's. The flag is only cleared here, so
  // repeated calls post once until it is armed again.
  if (IsSafeRow(fight, y) && (Within(command, 2, 6) || command == 27) && fight.AreaNoticeArmed) {
    fight.AreaNoticeArmed = 0;
    PostTicker(GB("安全区域范围攻击无效"));
  }
}

// -- map cell sets

bool IsBaseNoGoCell(const TQM_Fight& fight, int32_t y, int32_t x) {
  // Goes by battle number alone; the war kind is checked by IsNpcNoGoCell, and a direct caller has
  // to check it itself. The same holds for the other lookups by battle number below.
  return InCellSets(kBaseNoGoCells, fight.BattleId, y, x);
}

bool IsNoGoCellA(const TQM_Fight& fight, int32_t y, int32_t x) {
  // True for the listed cells of 480200 whatever NPC is moving, because the NPC number is not
  // known here.
  return InCellSets(kNoGoCellsA, fight.BattleId, y, x);
}

bool IsNoGoCellB(const TQM_Fight& fight, int32_t y, int32_t x) {
  return InCellSets(kNoGoCellsB, fight.BattleId, y, x);
}

bool IsNoGoCellC(const TQM_Fight& fight, int32_t y, int32_t x) {
  return InCellSets(kNoGoCellsC, fight.BattleId, y, x);
}

bool IsTeleportCell(const TQM_Fight& fight, int32_t y, int32_t x) {
  // On 1711600 the cell (34, 46) is a teleport cell, but (35, 46) is not, as row 35 has only
  // column 45.
  return InCellSets(kTeleportCells, fight.BattleId, y, x);
}

bool IsEscapeCell(const TQM_Fight& fight, int32_t y, int32_t x) {
  return InCellSets(kEscapeCells, fight.BattleId, y, x);
}

bool IsTeleportCellKind25(const TQM_Fight& fight, int32_t y, int32_t x) {
  return InCellSets(kTeleportCellsKind25, fight.BattleId, y, x);
}

bool IsTeleportCellKind19(const TQM_Fight& /*fight*/, int32_t y, int32_t x) {
  // The fight is not consulted; the parameter keeps the signature equal to that of the other cell
  // tests.
  return InCellSets(kTeleportCellsKind19, BattleSurroundings().SceneNumber(), y, x);
}

// -- the hero-battle scenes: cells barred while gate keepers stand

bool KeeperStands(const TQM_Fight& fight, int32_t entry, int32_t number) {
  // The slot is asked for on every call, so the answer follows the director's current entry and
  // nothing has to be refreshed when a keeper falls.
  const int32_t slot = BattleSurroundings().DirectorSpecialSlot(entry);
  // Rejects a negative or too large slot before it is used as an index. The size is made signed
  // before 1 is taken off, so an empty camp gives the range 0..-1, which holds nothing, instead of
  // wrapping round.
  if (!Within(slot, 0, static_cast<int32_t>(fight.CampTwo.size()) - 1)) return false;
  const Human& keeper = fight.CampTwo[static_cast<size_t>(slot)];
  // The number is compared as well, since the slot may hold another record than the expected
  // keeper.
  return keeper.Number == number && keeper.Life >= 1;
}

bool IsNpcNoGoCellKind19(const TQM_Fight& fight, int32_t y, int32_t x) {
  // The grid test matters most for scene 17339, whose rule has no last row: without it any row
  // beyond the grid would count as barred.
  if (!TQM_Fight::InGrid(y, x)) return false;
  // Called behind && below, so a keeper is looked up only in its own scene and only when the fixed
  // cells did not already answer.
  const auto stands = [&fight](const GateKeeper& k) { return KeeperStands(fight, k.entry, k.number); };
  switch (BattleSurroundings().SceneNumber()) {
    case 17001:
      return InBlocks({{19, 19, 43, 69}, {73, 74, 43, 45}, {87, 87, 51, 58}}, y, x);
    case 17002:
      // The first block is barred at all times. Each standing keeper adds two blocks of six cells,
      // one on either side of the gate row, and its twelve cells open as soon as its life is below
      // 1.
      return InBlocks({{16, 16, 47, 66}, {96, 96, 75, 82}}, y, x) ||
             (stands(kKeeperWest17002) && InBlocks({{59, 60, 47, 49}, {78, 79, 45, 47}}, y, x)) ||
             (stands(kKeeperEast17002) && InBlocks({{59, 60, 80, 82}, {78, 79, 82, 84}}, y, x));
    case 17003:
      return InBlocks({{101, 101, 68, 75}}, y, x) ||
             (stands(kKeeperWest17003) && InBlocks({{59, 60, 47, 49}, {78, 79, 47, 49}}, y, x)) ||
             (stands(kKeeperEast17003) && InBlocks({{59, 60, 76, 78}, {78, 79, 77, 79}}, y, x));
    case 17128:
      // IsPlayerNoGoCellKind19 passes scenes 17128 and 17129 on to this function, so a change to
      // their blocks binds the own fighter too.
      return InBlocks({{27, 27, 59, 63}, {28, 36, 76, 77}, {37, 41, 49, 50}, {37, 41, 76, 77}}, y, x);
    case 17129:
      return InBlocks({{70, 74, 51, 51}, {70, 74, 73, 73}, {75, 75, 73, 73}, {88, 88, 54, 58}}, y, x);
    case 17339:
      return y >= 98;
    default:
      return false;
  }
}

// Unlike the NPC rule, this one depends on where the own fighter stands, so the same cell can be
// barred from one half and open from the other.
bool IsPlayerNoGoCellKind19(const TQM_Fight& fight, int32_t y, int32_t x) {
  if (!TQM_Fight::InGrid(y, x)) return false;
  const int32_t scene = BattleSurroundings().SceneNumber();
  if (scene == 17002 || scene == 17003) {
    const GateKeeper& west = scene == 17002 ? kKeeperWest17002 : kKeeperWest17003;
    const GateKeeper& east = scene == 17002 ? kKeeperEast17002 : kKeeperEast17003;
    // A miss must not return false yet, because the east keeper may still bar the cell.
    if (KeeperStands(fight, west.entry, west.number) && y == kGateRow && Within(x, 56, 58)) return true;
    // With the east keeper gone nothing else is barred, so only the west gate cells can stay
    // closed.
    if (!KeeperStands(fight, east.entry, east.number)) return false;
    if (y == kGateRow && Within(x, 70, 72)) return true;
    // While the east keeper stands the far half beyond the gate row stays closed.
    const int32_t ownRow = fight.CampOne[0].CellY;
    // Both comparisons are strict, so the gate row belongs to neither half. With the own fighter
    // at row 65 the cell (75, 60) is barred; from row 71 itself it is open.
    const bool farSide = (ownRow < kGateRow && y > kGateRow) || (ownRow > kGateRow && y < kGateRow);
    // Only columns 57..77 of the far half are closed; cells outside them remain open even while
    // the east keeper stands.
    return farSide && Within(x, 57, 77);
  }
  // Of the three blocks barred to NPCs in this scene only the one in row 87 binds the own fighter.
  if (scene == 17001) return y == 87 && Within(x, 51, 58);
  if (scene == 17128 || scene == 17129) return IsNpcNoGoCellKind19(fight, y, x);
  return false;
}

// -- the NPC move step's rule

bool IsNpcNoGoCell(const TQM_Fight& fight, int32_t y, int32_t x, int32_t npcNumber) {
  switch (fight.WarKind) {
    case kWarKindHeadquarters:
      return Within(fight.BattleId, 9606, 9613) && IsBaseNoGoCell(fight, y, x);
    case 14:
      // NPC 58120 on 480200 fails this test, then the next one too, as that battle has no B set,
      // and so ends at false: no cell of the battle is barred to it.
      if (fight.BattleId == 430200 || fight.BattleId == 460000 ||
          (fight.BattleId == 480200 && npcNumber != 58120))
        return IsNoGoCellA(fight, y, x);
      if (fight.BattleId == 645500 || fight.BattleId == 645600 || fight.BattleId == 819100)
        return IsNoGoCellB(fight, y, x);
      return false;
    case kWarKindHeroBattle:
      // This kind is decided by the own scene number, and the battle number plays no part.
      return IsNpcNoGoCellKind19(fight, y, x);
    case 26:
      return IsNoGoCellC(fight, y, x);
    default:
      // A war kind without a rule here bars no cell.
      return false;
  }
}
