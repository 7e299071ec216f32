// The fixed data of the organisation headquarters: catalogues, kind tables, limits, fixed pieces,
// passages, entrance cells, altar labels, damaged pictures and wall joining.
#include "features/housing/headquarters_tables.h"

#include <algorithm>

#include "battle/zone_rules.h"
#include "common/errors.h"
#include "features/housing/hq_catalogues.h"

// Turns kinds, maps, piece states and effect counters into the numbers the headquarters scene
// walks and draws by, through plain lookups in constant tables. A kind leads to its item, height
// and class, and the class to its layer. A situation leads to a floor index, which with the own
// map picks the fixed pieces, while the map number alone picks walk rectangles. For drawing, item
// and state go through HqUprightPicture into HqDamagedPicture, and the effect counters choose
// strips. The passage and entrance lists are built once and kept; HqGuardians is the one mutable
// table, and no function below touches it.
std::array<THqGuardian, kHqGuardians> HqGuardians{};

namespace {

// --- kind tables: runs of kinds (first, last, value)
struct HqKindRun {
  int16_t First, Last;
  int32_t Value;
};

// The runs do not overlap, so a kind has at most one value. Kinds in the gaps, such as 9..11 or
// 105..154, have no item and read as 0.
constexpr HqKindRun kHqItemRuns[] = {
    {1, 1, 45001},     {2, 2, 45002},     {3, 3, 45004},     {4, 5, 45005},     {6, 8, 45012},
    {12, 12, 45006},   {13, 13, 45007},   {14, 25, 45008},   {26, 28, 45009},   {29, 30, 45005},
    {31, 32, 45006},   {33, 34, 45003},   {35, 35, 45004},   {36, 37, 45015},   {38, 39, 45012},
    {40, 41, 45016},   {42, 43, 45010},   {44, 45, 45011},   {46, 49, 45005},   {50, 58, 45012},
    {59, 62, 45013},   {63, 64, 45014},   {65, 65, 45015},   {66, 66, 45016},   {67, 67, 45015},
    {68, 71, 45016},   {72, 72, 45017},   {73, 74, 45018},   {75, 76, 45019},   {77, 78, 45020},
    {79, 79, 46001},   {80, 80, 45017},   {85, 85, 46002},   {87, 87, 46003},   {91, 91, 45012},
    {92, 92, 45015},   {93, 93, 44003},   {94, 94, 44004},   {95, 95, 44005},   {96, 96, 44006},
    {97, 97, 44007},   {98, 98, 45028},   {99, 99, 45029},   {100, 100, 45025}, {101, 101, 45026},
    {102, 102, 45027}, {103, 103, 45023}, {104, 104, 45024}, {155, 155, 45028}, {156, 156, 45029},
    {160, 160, 41391}, {161, 161, 41392}, {162, 162, 41393},
};

// Not in kind order (94 follows 162), so this table must be scanned from end to end; a binary
// search would miss entries.
constexpr HqKindRun kHqHeightRuns[] = {
    {1, 2, 6},    {12, 12, 9},   {13, 13, 12}, {36, 37, 5}, {42, 43, 5},
    {75, 76, 11}, {77, 78, 15},  {79, 86, 1},  {93, 93, 7}, {95, 95, 7},
    {97, 97, 7},  {161, 162, 7}, {94, 94, 8},  {96, 96, 8}, {160, 160, 8},
};

// Scans linearly and answers the first run holding the kind, both ends included. Kind 5 in the
// item runs falls in {4, 5} and gives 45005; kind 10 passes CheckRange but is in no run and gives
// 0.
int32_t HqKindRunValue(std::span<const HqKindRun> runs, int32_t kind) {
  CheckRange(kind, 1, 162);
  for (const HqKindRun& run : runs)
    if (kind >= run.First && kind <= run.Last) return run.Value;
  return 0;
}

// --- per-kind limits
const THqKindLimit kHqKindLimits[] = {
    {1, {1, 0}, 50, "石柱"},       {77, {77, 0}, 50, "石门"},     {78, {78, 0}, 50, "石门"},
    {100, {100, 0}, 30, "箭塔"},   {101, {101, 0}, 20, "火箭塔"}, {102, {102, 0}, 20, "冰箭塔"},
    {103, {103, 0}, 15, "毒气柱"}, {104, {104, 0}, 15, "喷火柱"}, {99, {99, 156}, 80, "木柱"},
    {98, {98, 155}, 50, "石墙"},
};

// --- walk areas
void HqRun(std::vector<THqCellRect>& out, int32_t a, int32_t b, int32_t j) {
  // A run is a rectangle one row high: i goes from a to b, both included, and j is stored as both
  // first and last row. Runs always open cells; blocking needs HqRect.
  out.push_back({static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(j),
                 static_cast<int16_t>(j), false});
}
// Argument order is both i bounds, then both j bounds, inclusive. Swapping the middle two would
// still compile, as they are all int32_t.
void HqRect(std::vector<THqCellRect>& out, int32_t i0, int32_t i1, int32_t j0, int32_t j1, bool blocked) {
  out.push_back({static_cast<int16_t>(i0), static_cast<int16_t>(i1), static_cast<int16_t>(j0),
                 static_cast<int16_t>(j1), blocked});
}
// The widening runs a..(top + k) at (j0 + k), the full row at 106 and the narrowing runs
// a..(165 - k) at (107 + k) that every fixed-layout map shares.
void HqDiamondRuns(std::vector<THqCellRect>& out, int32_t a, int32_t top, int32_t j0, int32_t widening,
                   int32_t narrowing) {
  // Callers pick the numbers so that top + widening is 166 and j0 + widening is 105, which makes
  // the last widening row meet the full row at 106. For 9606, 148 + 18 = 166 and 87 + 18 = 105.
  // Changing one argument alone leaves a gap or a jump in the edge.
  for (int32_t k = 0; k <= widening; ++k) HqRun(out, a, top + k, j0 + k);
  HqRun(out, a, 166, 106);
  // Row 107 ends at 165 and each later row one cell earlier. With narrowing 11 the last row is
  // 118, ending at 154, and map 9606 continues by hand at row 119 with 153.
  for (int32_t k = 0; k <= narrowing; ++k) HqRun(out, a, 165 - k, 107 + k);
}

// Open runs come first and blocked rectangles last, because the blocked ones lie inside the open
// ones. Applied in list order, they cut holes; placed earlier, they would be opened again. A map
// outside the listed ones gives an empty list.
std::vector<THqCellRect> HqBuildPassages(int32_t map) {
  std::vector<THqCellRect> out;
  switch (map) {
    case 9606:
      HqDiamondRuns(out, 74, 148, 87, 18, 11);
      HqRun(out, 105, 153, 119);
      HqRun(out, 107, 152, 120);
      HqRun(out, 109, 151, 121);
      HqRun(out, 110, 150, 122);
      // Cuts a hole out of the rows above: row 100 was opened as 74..161 (148 + 13), and after
      // this 74..80 and 89..161 remain.
      HqRect(out, 81, 88, 100, 106, true);
      HqRect(out, 77, 78, 98, 99, true);
      HqRect(out, 77, 78, 106, 107, true);
      HqRect(out, 92, 92, 92, 92, true);
      HqRect(out, 94, 94, 92, 92, true);
      HqRect(out, 96, 96, 92, 92, true);
      break;
    case 9607:
      HqRun(out, 75, 85, 89);
      HqRun(out, 75, 112, 90);
      HqRun(out, 75, 124, 91);
      HqRun(out, 75, 124, 92);
      HqRun(out, 75, 140, 93);
      HqRun(out, 75, 141, 94);
      HqRun(out, 75, 142, 95);
      HqDiamondRuns(out, 75, 157, 96, 9, 13);
      // Rows 119 and 120 were opened by the narrowing runs as 75..153 and 75..152. These two
      // blocks shorten them from the low side, leaving 109..153 and 133..152.
      HqRect(out, 75, 108, 119, 119, true);
      HqRect(out, 75, 132, 120, 120, true);
      HqRect(out, 82, 88, 99, 107, true);
      break;
    case 9608:
    case 9612:
      // Covers rows 92..122. The runs that follow add rows 88..91 before it and 123..125 after it
      // without overlapping, so their order among the open runs does not matter.
      HqDiamondRuns(out, 77, 153, 92, 13, 15);
      HqRun(out, 86, 94, 88);
      HqRun(out, 85, 95, 89);
      HqRun(out, 85, 96, 90);
      HqRun(out, 85, 97, 91);
      HqRun(out, 89, 111, 123);
      HqRun(out, 91, 110, 124);
      HqRun(out, 96, 109, 125);
      HqRect(out, 86, 94, 104, 113, true);
      HqRect(out, 88, 88, 93, 93, true);
      HqRect(out, 119, 119, 93, 93, true);
      break;
    case 9609:
    case 9613:
      HqRun(out, 77, 84, 89);
      HqRun(out, 77, 94, 90);
      HqRun(out, 77, 98, 91);
      HqRun(out, 77, 100, 92);
      HqRun(out, 77, 151, 93);
      HqRun(out, 77, 153, 94);
      HqDiamondRuns(out, 77, 156, 95, 10, 9);
      HqRect(out, 81, 88, 99, 106, true);
      HqRect(out, 85, 88, 97, 98, true);
      HqRect(out, 86, 88, 107, 109, true);
      HqRect(out, 86, 87, 110, 111, true);
      HqRect(out, 105, 109, 115, 115, true);
      HqRect(out, 105, 110, 116, 116, true);
      break;
    case 9610:
    case 9611:
      HqRun(out, 74, 83, 89);
      HqRun(out, 74, 86, 90);
      HqRun(out, 74, 95, 91);
      HqRun(out, 74, 128, 92);
      HqRun(out, 74, 129, 93);
      HqRun(out, 74, 133, 94);
      HqRun(out, 74, 141, 95);
      HqRun(out, 74, 157, 96);
      HqRun(out, 74, 158, 97);
      HqRun(out, 74, 158, 98);
      HqDiamondRuns(out, 74, 160, 99, 6, 9);
      HqRect(out, 82, 88, 100, 108, true);
      break;
    default:
      break;
  }
  return out;
}

// Each entrance ends one cell short of the low i edge of the same map's passages: 73 against 74
// for 9606, 76 against 77 for 9608. Moving either edge alone would part the two areas or make them
// overlap.
std::vector<THqCellRect> HqBuildEntrance(int32_t map) {
  std::vector<THqCellRect> out;
  switch (map) {
    case 9606:
      HqRect(out, 68, 73, 99, 101, false);
      HqRect(out, 71, 73, 102, 102, false);
      // Must follow the open rectangle that covers row 101. Together with the next entry it takes
      // cells 68 and 69 back, so that row keeps 70..73 while rows 99 and 100 keep 68..73.
      HqRect(out, 68, 68, 101, 101, true);
      HqRect(out, 69, 69, 101, 101, true);
      break;
    case 9607:
      HqRect(out, 68, 74, 100, 103, false);
      HqRect(out, 71, 74, 104, 104, false);
      HqRect(out, 68, 70, 103, 103, true);
      break;
    case 9608:
    case 9612: {
      // Each entry is i, first j, last j. The strip is slanted: it starts at column 76 on rows
      // 99..102 and drifts to rows 94..96 by column 64, so one rectangle could not describe it.
      constexpr int16_t kColumns[][3] = {{76, 99, 102}, {75, 99, 102}, {74, 99, 101}, {73, 99, 101},
                                         {72, 98, 100}, {71, 98, 100}, {70, 97, 99},  {69, 97, 99},
                                         {68, 97, 98},  {67, 96, 97},  {66, 96, 97},  {65, 95, 97},
                                         {64, 94, 96}};
      for (const auto& c : kColumns) HqRect(out, c[0], c[0], c[1], c[2], false);
      break;
    }
    case 9609:
    case 9613:
      HqRect(out, 67, 76, 101, 106, false);
      break;
    case 9610:
    case 9611:
      HqRect(out, 70, 73, 101, 104, false);
      HqRect(out, 69, 69, 100, 103, false);
      break;
    default:
      break;
  }
  return out;
}

// --- altar labels: the offsets of the base (state 0) and of levels 1..5; other levels use the base.
struct HqLabelRow {
  int32_t Kinds[2];
  int32_t Offsets[6][2];
};
// Two kinds share a row where their labels stand alike, as 95 and 161 do. Rows for 93 and 94
// repeat the kind to fill the pair, because a 0 there would be compared as a kind.
constexpr HqLabelRow kHqLabelRows[] = {
    {{93, 93}, {{-47, -121}, {-60, -160}, {-47, -180}, {-47, -200}, {-47, -220}, {-47, -360}}},
    {{94, 94}, {{-48, -241}, {-47, -286}, {-47, -341}, {-70, -331}, {-47, -331}, {-47, -331}}},
    {{95, 161}, {{-9, -177}, {-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}}},
    {{96, 160}, {{-42, -244}, {-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}}},
    {{97, 162}, {{-37, -192}, {-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}}},
};

// Null marks a kind without a label, and HqAltarLabel relies on that to turn other kinds away. A
// new altar kind needs a name here as well as a row in kHqLabelRows.
const char* HqAltarName(int32_t kind) {
  switch (kind) {
    case 93:
      return "玄武";
    case 94:
      return "朱雀";
    case 95:
      return "白虎";
    case 96:
      return "青龙";
    case 97:
      return "麒麟";
    case 160:
      return "圣鼎";
    case 161:
      return "战狼";
    case 162:
      return "灵蛇";
    default:
      return nullptr;
  }
}

// --- damaged pictures: a picture range of a material item in a state and the step added
struct HqDamageRow {
  uint16_t Item;
  uint8_t State;
  int16_t First, Last;
  int16_t Step;
};
// State 4 has rows for both the undamaged pictures and those of state 3, with steps that meet. For
// item 45025, 305 + 14 and 312 + 7 both give 319. Item 45029 has rows for state 3 alone, so in
// state 4 it finds no picture.
constexpr HqDamageRow kHqDamageRows[] = {
    {45023, 3, 356, 358, 3}, {45023, 4, 356, 358, 6},  {45023, 4, 359, 361, 3},  {45024, 3, 365, 367, 3},
    {45024, 4, 365, 367, 6}, {45024, 4, 368, 370, 3},  {45025, 3, 305, 311, 7},  {45025, 4, 305, 311, 14},
    {45025, 4, 312, 318, 7}, {45026, 3, 326, 330, 5},  {45026, 4, 326, 330, 10}, {45026, 4, 331, 335, 5},
    {45027, 3, 341, 345, 5}, {45027, 4, 341, 345, 10}, {45027, 4, 346, 350, 5},  {45028, 3, 18, 20, 3},
    {45028, 3, 33, 35, 3},   {45028, 4, 18, 20, 6},    {45028, 4, 33, 35, 6},    {45028, 4, 21, 23, 3},
    {45028, 4, 36, 38, 3},   {45029, 3, 27, 29, 3},    {45029, 3, 42, 44, 3},
};

}  // namespace

// The kind and map of the battle count only while InBattle is set, so values left from an earlier
// battle do not make a siege.
bool IsHqSiege(const THqSituation& s) {
  return s.InBattle && IsHqSiegeBattle(s.BattleKind, static_cast<uint32_t>(s.BattleMap));
}

// Maps 96xx take the even indices and 97xx the odd ones: 9606 gives 12 and 9706 gives 13. A siege
// goes by the battle map, whatever the own map is, and lands on an even index. A map of neither
// group gives 0, while an index beyond kHqFloors gives -1, which callers must test before
// indexing.
int32_t HqFloorIndex(const THqSituation& s) {
  int32_t index = 0;
  if (IsHqSiege(s)) {
    index = (s.BattleMap % 100) * 2;
  } else if (s.OwnMap / 100 == 96) {
    index = (s.OwnMap % 100) * 2;
  } else if (s.OwnMap / 100 == 97) {
    index = (s.OwnMap % 100) * 2 + 1;
  }
  return index >= 0 && index < kHqFloors ? index : -1;
}

uint16_t HqItemOfKind(int32_t kind) {
  // The cast loses nothing, as the largest item in the runs is 46003 and fits 16 bits.
  return static_cast<uint16_t>(HqKindRunValue(kHqItemRuns, kind));
}
int32_t HqHeightOfKind(int32_t kind) {
  return HqKindRunValue(kHqHeightRuns, kind);
}

// For these kinds the class read from the piece file is overruled; other kinds keep it. The result
// feeds HqLayerOfClass, so 98..104 end up in layer 1 and 105..108, with class 7, in layer 0.
int32_t HqClassOfKind(int32_t kind, int32_t fileClass) {
  if ((kind >= 98 && kind <= 104) || (kind >= 109 && kind <= 159)) return 1;
  if (kind >= 105 && kind <= 108) return 7;
  return fileClass;
}

// The layer also decides walking, since the scene blocks the footprints of layer 1. Classes
// outside 0..5, negative ones included, fall to layer 0.
uint8_t HqLayerOfClass(int32_t pieceClass) {
  if (pieceClass >= 0 && pieceClass <= 3) return 1;
  if (pieceClass == 4 || pieceClass == 5) return 2;
  return 0;
}

// On false the two extents are left untouched, so the caller must have set its own before. Kind 94
// gets false although IsHqAltarKind accepts it.
bool HqFixedAltarExtents(int32_t kind, int32_t& extentI, int32_t& extentJ) {
  if (kind == 93 || kind == 95 || kind == 97 || kind == 161 || kind == 162) {
    extentI = 3;
    extentJ = 2;
    return true;
  }
  if (kind == 96 || kind == 160) {
    extentI = 2;
    extentJ = 2;
    return true;
  }
  return false;
}

bool IsHqAltarKind(int32_t kind) {
  return (kind >= 93 && kind <= 97) || (kind >= 160 && kind <= 162);
}
bool IsHqToolSkippedKind(int32_t kind) {
  return (kind >= 72 && kind <= 74) || kind == 80 || IsHqAltarKind(kind);
}
// 160..162 give 1006..1008. The 0 for other kinds means no figure and must not be drawn as a
// picture.
int32_t HqFigurePictureOfKind(int32_t kind) {
  return kind >= 160 && kind <= 162 ? kind + 846 : 0;
}

void HqFigureCell(THqPicturePath path, int32_t kind, int32_t i, int32_t j, int32_t& figureI,
                  int32_t& figureJ) {
  // Offsets (di, dj) of kinds 160, 161, 162 per path.
  static constexpr int32_t kOffsets[4][3][2] = {
      {{0, 1}, {0, 1}, {0, 1}},  // Place
      {{0, 1}, {1, 1}, {1, 2}},  // PutSelected
      {{0, 1}, {0, 1}, {0, 2}},  // AddCells
      {{0, 1}, {0, 1}, {0, 0}},  // PutWorking
  };
  // Other kinds borrow the row of 160 and get (i, j + 1) on each path. For 162 placed at (83,
  // 101), PutSelected gives (84, 103), AddCells (83, 103) and PutWorking (83, 101).
  const size_t k = kind >= 160 && kind <= 162 ? static_cast<size_t>(kind - 160) : 0;
  figureI = i + kOffsets[static_cast<size_t>(path)][k][0];
  figureJ = j + kOffsets[static_cast<size_t>(path)][k][1];
}

// Looks at the main kind alone: 155 and 156 stand in the pairs of 98 and 99 but give null
// themselves. The pointer leads into the constant table, so it stays valid and must not be freed.
const THqKindLimit* HqKindLimitOf(int32_t kind) {
  for (const THqKindLimit& limit : kHqKindLimits)
    if (limit.Kind == kind) return &limit;
  return nullptr;
}

// 0 means the map has no limit, so callers must not compare cells against it.
int32_t HqMapILimit(int32_t map) {
  return map >= 9606 && map <= 9613 ? SiegeMapSafeRow(map) : 0;
}

const std::vector<THqCellRect>& HqPassagesOf(int32_t map) {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // held. C++ guarantees that such a static is initialised once even when threads meet here.
  static const std::array<std::vector<THqCellRect>, 8> kPassages = [] {
    std::array<std::vector<THqCellRect>, 8> all;
    for (int32_t m = 0; m < 8; ++m) all[static_cast<size_t>(m)] = HqBuildPassages(9606 + m);
    return all;
  }();
  static const std::vector<THqCellRect> kNone;
  // The array has eight entries, so the subtraction stays in range only as long as
  // IsHqFixedLayoutMap accepts nothing outside 9606..9613.
  return IsHqFixedLayoutMap(map) ? kPassages[static_cast<size_t>(map - 9606)] : kNone;
}

const std::vector<THqCellRect>& HqEntranceOf(int32_t map) {
  static const std::array<std::vector<THqCellRect>, 8> kEntrances = [] {
    std::array<std::vector<THqCellRect>, 8> all;
    for (int32_t m = 0; m < 8; ++m) all[static_cast<size_t>(m)] = HqBuildEntrance(9606 + m);
    return all;
  }();
  static const std::vector<THqCellRect> kNone;
  // Same index rule as in HqPassagesOf; other maps get the shared empty list, so the caller can
  // loop without a test.
  return IsHqFixedLayoutMap(map) ? kEntrances[static_cast<size_t>(map - 9606)] : kNone;
}

// Banners depend on the floor index and stay away in a siege. The altar and the other map pieces
// follow OwnMap alone and are listed in a siege too, so both arguments should describe the same
// floor.
std::vector<THqFixedPiece> HqFixedPieces(const THqSituation& s, int32_t floorIndex) {
  std::vector<THqFixedPiece> out;
  // Banners (kind 42) along one column of the floor.
  if (!IsHqSiege(s) && floorIndex >= 0 && floorIndex % 2 == 0) {
    int32_t i = 0, first = 0, count = 0;
    if (floorIndex <= 11) {
      i = 90, first = 45, count = 8;
    } else {
      // Reverses HqFloorIndex: 12 / 2 + 9600 is 9606. A map without a case leaves count at 0, and
      // the loop below adds nothing.
      switch (floorIndex / 2 + 9600) {
        case 9606:
          i = 148, first = 87, count = 8;
          break;
        case 9607:
          i = 152, first = 96, count = 5;
          break;
        case 9608:
        case 9612:
          i = 150, first = 92, count = 7;
          break;
        case 9609:
        case 9613:
          i = 151, first = 93, count = 5;
          break;
        case 9610:
        case 9611:
          i = 146, first = 96, count = 5;
          break;
        default:
          break;
      }
    }
    // Banners stand five cells apart along j. For 9606, eight of them run from j 87 to 122, all at
    // i 148.
    for (int32_t n = 0; n < count; ++n) out.push_back({42, i, first + 5 * n});
  }
  switch (s.OwnMap) {
    case 9601:
      out.push_back({93, 32, 64});
      break;
    case 9602:
      out.push_back({94, 32, 64});
      break;
    case 9603:
      out.push_back({95, 32, 64});
      break;
    case 9604:
      out.push_back({97, 32, 64});
      break;
    case 9605:
      out.push_back({96, 32, 64});
      break;
    case 9606:
      out.insert(
          out.end(),
          {{126, 81, 100}, {93, 83, 102}, {122, 110, 123}, {123, 89, 120}, {124, 78, 106}, {125, 77, 98}});
      break;
    case 9607:
      out.insert(out.end(), {{127, 82, 101},
                             {153, 83, 104},
                             {94, 83, 101},
                             {128, 146, 121},
                             {129, 128, 122},
                             {130, 107, 121},
                             {131, 86, 121}});
      break;
    case 9608:
    case 9612:
      // Maps 9608 and 9612 share the whole layout and differ in the altar kind alone, so a change
      // here moves pieces on both. The pairs 9609 with 9613 and 9610 with 9611 work the same way.
      out.insert(out.end(), {{s.OwnMap == 9608 ? 95 : 161, 88, 106},
                             {133, 117, 125},
                             {134, 104, 128},
                             {135, 95, 128},
                             {136, 84, 123}});
      break;
    case 9609:
    case 9613:
      out.insert(out.end(), {{s.OwnMap == 9609 ? 97 : 162, 83, 101},
                             {137, 143, 118},
                             {138, 130, 117},
                             {139, 111, 117},
                             {140, 92, 117},
                             {141, 86, 107},
                             {142, 86, 97}});
      break;
    case 9610:
    case 9611:
      out.insert(out.end(), {{s.OwnMap == 9610 ? 96 : 160, 83, 101},
                             {144, 150, 118},
                             {145, 140, 118},
                             {147, 129, 117},
                             {148, 99, 118},
                             {149, 92, 117},
                             {150, 76, 118},
                             {151, 88, 100},
                             {152, 114, 119},
                             {154, 84, 108}});
      break;
    default:
      break;
  }
  return out;
}

// Follows the order of maps rather than kinds, which is why 97 comes before 96: the altar that
// HqFixedPieces puts on 9606 + n has index n, so 9609 holds 97 with index 3. Kinds without a
// guardian give -1.
int32_t HqGuardianOfKind(int32_t kind) {
  switch (kind) {
    case 93:
      return 0;
    case 94:
      return 1;
    case 95:
      return 2;
    case 97:
      return 3;
    case 96:
      return 4;
    case 160:
      return 5;
    case 161:
      return 6;
    case 162:
      return 7;
    default:
      return -1;
  }
}

std::optional<THqLabel> HqAltarLabel(int32_t kind, uint8_t state, uint8_t level) {
  const char* name = HqAltarName(kind);
  // The state check must come before kColours is read, as that table has just four entries.
  if (name == nullptr || state > 3) return std::nullopt;
  for (const HqLabelRow& row : kHqLabelRows) {
    if (row.Kinds[0] != kind && row.Kinds[1] != kind) continue;
    // The level counts only when the state is not 0. Kind 161 at level 3 gets (-60, -260) in state
    // 2, but the base offset (-9, -177) in state 0.
    const size_t at = state == 0 || level < 1 || level > 5 ? 0 : level;
    static constexpr uint16_t kColours[] = {0xFFE0, 0xF800, 0xFFFF, 0x001F};
    return THqLabel{name, state != 0, kColours[state], row.Offsets[at][0], row.Offsets[at][1]};
  }
  return std::nullopt;
}

// Answers the first row that fits item, state and picture, with the step added. Nothing is
// returned when no row fits, which callers must tell apart from an unshifted picture.
std::optional<THqPicture> HqDamagedPicture(uint16_t item, int32_t picture, uint8_t state) {
  for (const HqDamageRow& row : kHqDamageRows) {
    if (row.Item != item || row.State != state || picture < row.First || picture > row.Last) continue;
    const int32_t drawn = picture + row.Step;
    // Some of the arrow tower's broken pictures stand 48 pixels further right: those of the entries
    // 309 (state 4 also 16 lower) and 316, and of 310 in state 4.
    if (item == 45025 && (picture == 309 || picture == 316 || (state == 4 && picture == 310)))
      return THqPicture{drawn, 48, state == 4 && picture == 309 ? 16 : 0};
    return THqPicture{drawn, 0, 0};
  }
  return std::nullopt;
}

// The order of tests matters: states 0 to 2 are answered before the siege is looked at, so it
// suppresses only the damaged pictures. No value means there is nothing to draw, either for a
// siege or for an item without a fitting damage row.
std::optional<THqPicture> HqUprightPicture(bool siege, uint8_t state, uint16_t item, int32_t picture) {
  if (state == 0) return THqPicture{picture, 0, 0};
  if (state == 1 || state == 2) return THqPicture{916, 0, 0};
  if (siege) return std::nullopt;
  return HqDamagedPicture(item, picture, state);
}

// Stone looks only at its right and down neighbours, wood at all four sides. The result can hold
// two pictures for one cell, so callers must draw the whole list.
std::vector<THqPicture> HqJoinWall(int32_t picture, bool stoneRight, bool stoneDown, bool woodLeft,
                                   bool woodRight, bool woodUp, bool woodDown) {
  if (IsHqStonePicture(picture)) {
    if (!stoneRight && !stoneDown) return {{7, 0, 0}};
    if (stoneRight && stoneDown) return {{picture + 7, 0, -160}};
    // With one neighbour the wall needs a lower picture plus the top raised by 160. Down alone
    // uses picture + 3 as the lower part, right alone the picture itself.
    return {{stoneDown ? picture + 3 : picture, 0, 0}, {picture + 7, 0, -160}};
  }
  if (IsHqWoodPicture(picture)) {
    // A straight piece needs both neighbours on one axis and none on the other. One neighbour, a
    // corner, a crossing or no neighbour at all draws picture 17.
    const bool alongI = woodLeft && woodRight, noneI = !woodLeft && !woodRight;
    const bool alongJ = woodUp && woodDown, noneJ = !woodUp && !woodDown;
    if (alongI && noneJ) return {{picture + 7, 0, 0}};
    if (alongJ && noneI) return {{picture + 10, 0, 0}};
    return {{17, 0, 0}};
  }
  return {{picture, 0, 0}};
}

// --- the battle effect

int32_t HqEffectCounterPeriod(int32_t counter) {
  return counter == 0 ? 17 : 54;
}

namespace {

// One side of an effect: the overlay picture, its frame size and the first frame's x.
struct HqEffectSide {
  int32_t Overlay, Width, Height, FrameLeft;
};

// The effects of the poison column's pictures 356 (the 0..16 counter) and 357, 360, 363 (the first
// 0..53 counter): four strips down each side, overlay pictures 39 / 36 and 38 / 37.
struct HqColumnEffect {
  HqEffectSide Left, Right;
  int32_t Counter;
  std::array<std::array<int32_t, 2>, 4> LeftAt, RightAt;
};
constexpr HqColumnEffect kHqGasEffect{{39, 192, 130, 7},
                                      {36, 192, 130, 7},
                                      0,
                                      {{{-116, 6}, {-118, 66}, {-122, 132}, {-127, 201}}},
                                      {{{116, 6}, {118, 66}, {122, 132}, {127, 201}}}};
// From (x - 201, y + 101) down to (x - 212, y + 295) and from (x + 71, y + 96) down to (x + 82, y + 291)
// in four even steps.
constexpr HqColumnEffect kHqCloudEffect{{38, 231, 143, 0},
                                        {37, 231, 143, 0},
                                        1,
                                        {{{-201, 101}, {-205, 166}, {-208, 230}, {-212, 295}}},
                                        {{{71, 96}, {75, 161}, {78, 226}, {82, 291}}}};

// The fire column's pictures 365 and 366, 369, 372 (the second 0..53 counter): one pair of strips whose
// overlay pictures change with the counter's range 0..13, 14..33, 34..53.
struct HqFireEffect {
  std::array<HqEffectSide, 3> Left, Right;
  std::array<int32_t, 2> LeftAt, RightAt;
};
// The left side names overlay 30 for two ranges. As the frame restarts with each range, that
// picture plays frames 0..13 and then starts over with 0..19.
constexpr HqFireEffect kHqFlameEffect{{{{30, 147, 92, 0}, {30, 147, 92, 0}, {32, 147, 92, 0}}},
                                      {{{33, 147, 92, 0}, {34, 147, 92, 0}, {35, 147, 92, 0}}},
                                      {-120, 20},
                                      {60, 20}};
constexpr HqFireEffect kHqBlazeEffect{{{{24, 185, 151, 0}, {25, 185, 151, 0}, {26, 185, 151, 0}}},
                                      {{{27, 185, 143, 0}, {28, 185, 143, 0}, {29, 185, 143, 0}}},
                                      {-160, 30},
                                      {70, 30}};

THqEffectStrip HqStripOf(const HqEffectSide& side, int32_t frame, const std::array<int32_t, 2>& at) {
  return {side.Overlay, side.Width, side.Height, side.FrameLeft, frame, at[0], at[1]};
}

}  // namespace

// Pictures without an effect give an empty list. Positions are offsets from the piece picture, and
// frames are passed on without a check against the overlay's width.
std::vector<THqEffectStrip> HqEffectStrips(int32_t picture, uint8_t state,
                                           const std::array<int32_t, kHqEffectCounters>& counters) {
  std::vector<THqEffectStrip> strips;
  // 360 and 363 are what the damage rows make of 357 in states 3 and 4, so they share its effect.
  // 356 is matched by its undamaged number alone, with the state handled below.
  if (picture == 356 || picture == 357 || picture == 360 || picture == 363) {
    const HqColumnEffect& e = picture == 356 ? kHqGasEffect : kHqCloudEffect;
    const int32_t frame = counters[static_cast<size_t>(e.Counter)];
    // A badly damaged gas column keeps only its lowest pair.
    const size_t first = picture == 356 && state > 3 ? 3 : 0;
    for (size_t k = first; k < e.LeftAt.size(); ++k) {
      strips.push_back(HqStripOf(e.Left, frame, e.LeftAt[k]));
      strips.push_back(HqStripOf(e.Right, frame, e.RightAt[k]));
    }
  } else if (picture == 365 || picture == 366 || picture == 369 || picture == 372) {
    const HqFireEffect& e = picture == 365 ? kHqFlameEffect : kHqBlazeEffect;
    const int32_t counter = counters[2];
    const size_t range = counter <= 13 ? 0 : counter <= 33 ? 1 : 2;
    static constexpr std::array<int32_t, 3> kRangeStart = {0, 14, 34};
    // Each range begins again at frame 0: counter 20 lies in the second range and gives frame 6.
    // The starts must match the limits 13 and 33 above, or a frame would turn negative or skip.
    const int32_t frame = counter - kRangeStart[range];
    strips.push_back(HqStripOf(e.Left[range], frame, e.LeftAt));
    strips.push_back(HqStripOf(e.Right[range], frame, e.RightAt));
  }
  return strips;
}
