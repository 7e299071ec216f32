// The fixed data of the organisation headquarters (its catalogues are hq_catalogues.h): the siege and
// floor-index rules, the kind tables (material item, visual height, class, scene layer), the per-kind
// placement limits and map limits, the fixed pieces, the passages and entrance cells of the fixed-layout
// maps, the guardian altars' labels, the damaged pictures, the joining of wall pictures and the guardian
// data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// --- the situation the rules depend on: the own person's map and the running battle
struct THqSituation {
  int32_t OwnMap = 0;
  bool InBattle = false;
  int32_t BattleKind = 0;
  int32_t BattleMap = 0;
};

constexpr int32_t kHqFloors = 28;

// A siege battle is running (IsHqSiegeBattle).
bool IsHqSiege(const THqSituation& s);
// The floor index: the battle map's mod 100 x 2 in a siege; own map mod 100 x 2 on 96xx, x 2 + 1 on
// 97xx, 0 on any other map. A headquarters map beyond xx13 gives an index above 27: -1 (no floor).
int32_t HqFloorIndex(const THqSituation& s);
// The fixed-layout maps 9606..9613.
inline bool IsHqFixedLayoutMap(int32_t map) {
  return map >= 9606 && map <= 9613;
}

// --- kind tables (kinds 1..162; ERangeError outside)
uint16_t HqItemOfKind(int32_t kind);
int32_t HqHeightOfKind(int32_t kind);
// The definition's class replaced by kind (98..104 and 109..159 class 1, 105..108 class 7).
int32_t HqClassOfKind(int32_t kind, int32_t fileClass);
// The scene layer of a class: 0..3 upright 1, 4..5 top 2, other flat 0.
uint8_t HqLayerOfClass(int32_t pieceClass);
// The altars whose recorded footprint is fixed: 93, 95, 97, 161, 162 take 3 (i) x 2 (j), 96 and 160
// take 2 x 2; false for other kinds.
bool HqFixedAltarExtents(int32_t kind, int32_t& extentI, int32_t& extentJ);
// Module kinds of altars (93..97, 160..162), and those the remove and move tools leave out.
bool IsHqAltarKind(int32_t kind);
bool IsHqToolSkippedKind(int32_t kind);
// The guardian's figure picture of kinds 160..162 (1006..1008; 0 otherwise).
int32_t HqFigurePictureOfKind(int32_t kind);
// The paths that add a piece's pictures; the figure cell of kinds 160..162 differs between them.
enum class THqPicturePath { Place, PutSelected, AddCells, PutWorking };
// The cell of the figure picture of a kind 160..162 piece whose far corner is (i, j).
void HqFigureCell(THqPicturePath path, int32_t kind, int32_t i, int32_t j, int32_t& figureI,
                  int32_t& figureJ);

// --- placement limits
// The per-kind limit of the working table: the kinds counted together, the limit and the name posted.
struct THqKindLimit {
  int32_t Kind = 0;
  int32_t Counted[2] = {0, 0};
  int32_t Limit = 0;
  const char* Name = "";
};
// The limit of a kind being placed; null for kinds without one.
const THqKindLimit* HqKindLimitOf(int32_t kind);
// The i limit of a fixed-layout map: pieces whose far corner reaches it are refused and the grid overlay
// marks the free cells from it on (0: no limit).
int32_t HqMapILimit(int32_t map);

// --- walk areas of the fixed-layout maps
// A rectangle of cells (bounds inclusive) cleared or blocked in the walk bitmap.
struct THqCellRect {
  int16_t I0, I1, J0, J1;
  bool Blocked;
};
// The fixed passages of a map (runs cleared, then the listed blocks set); empty for other maps.
const std::vector<THqCellRect>& HqPassagesOf(int32_t map);
// The entrance cells of a map (play rule outside battles).
const std::vector<THqCellRect>& HqEntranceOf(int32_t map);

// --- fixed pieces
struct THqFixedPiece {
  int32_t Kind, I, J;
};
// The fixed pieces of the floor: the banners (outside a siege on an even floor index) and the pieces
// of the own map (also in a siege), in the order they are put.
std::vector<THqFixedPiece> HqFixedPieces(const THqSituation& s, int32_t floorIndex);

// --- guardian altars: labels and the guardian data of the stage controller
// The eight guardians in the stage controller's order: 玄武, 朱雀, 白虎, 麒麟, 青龙, 圣鼎, 战狼, 灵蛇.
struct THqGuardian {
  uint8_t State = 0;
  uint8_t Level = 0;
  int32_t Appearance = 0;
};
constexpr int32_t kHqGuardians = 8;
// Filled by the server's guardian messages; read by the figures and labels. The stage controller keeps
// no guardian data of its own yet: this array stands in for it.
extern std::array<THqGuardian, kHqGuardians> HqGuardians;
// The guardian index (0..7) of an altar kind, -1 for other kinds.
int32_t HqGuardianOfKind(int32_t kind);

// The label of an altar in its guardian's state and level: its name (UTF-8), large glyphs, colour and
// offset from the label anchor; nothing for other kinds and states above 3.
struct THqLabel {
  const char* Name;
  bool Large;
  uint16_t Colour;
  int32_t Dx, Dy;
};
std::optional<THqLabel> HqAltarLabel(int32_t kind, uint8_t state, uint8_t level);

// --- pictures of standing pieces by their state
// A picture to draw instead of an entry's picture, shifted in pixels.
struct THqPicture {
  int32_t Picture;
  int32_t Dx = 0, Dy = 0;
};
// The damaged picture of a piece's material item and entry picture in state 3 or 4; nothing otherwise.
std::optional<THqPicture> HqDamagedPicture(uint16_t item, int32_t picture, uint8_t state);
// What an upright entry shows in its piece's state: the entry itself in state 0, picture 916 in states 1
// and 2, outside a siege the damaged picture in states 3 and 4; nothing otherwise.
std::optional<THqPicture> HqUprightPicture(bool siege, uint8_t state, uint16_t item, int32_t picture);

// --- wall joining: the pictures drawn for a wall picture by what its neighbours hold: stone at (i + 1, j)
// and (i, j + 1); wood at (i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1). Dy -160: drawn 160 pixels
// higher. Pictures other than walls are drawn unchanged.
std::vector<THqPicture> HqJoinWall(int32_t picture, bool stoneRight, bool stoneDown, bool woodLeft,
                                   bool woodRight, bool woodUp, bool woodDown);
inline bool IsHqStonePicture(int32_t p) {
  return p >= 1 && p <= 3;
}
inline bool IsHqWoodPicture(int32_t p) {
  return p >= 4 && p <= 6;
}

// --- the battle effect: frame strips of the Tenth overlay pictures ("7" .. "39") pasted around some
// pictures of the poison and fire columns during a battle of kind 5
// Its three frame counters: one runs 0..16, two 0..53; each steps once more than 80 ms have passed.
constexpr int32_t kHqEffectCounters = 3;
constexpr int32_t kHqEffectStepMs = 80;
int32_t HqEffectCounterPeriod(int32_t counter);  // 17, 54, 54
// One strip: frame `Frame` (frame n lies at x FrameLeft + n x Width of the overlay picture, rows from
// 0) pasted with its top-left corner at (Dx, Dy) from the piece picture's point.
struct THqEffectStrip {
  int32_t Overlay;  // 7..39
  int32_t Width, Height, FrameLeft;
  int32_t Frame;
  int32_t Dx, Dy;
};
// The strips of a piece picture in its state with the counters' values; none for other pictures.
std::vector<THqEffectStrip> HqEffectStrips(int32_t picture, uint8_t state,
                                           const std::array<int32_t, kHqEffectCounters>& counters);
