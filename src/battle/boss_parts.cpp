// The boss parts of war kind 8: camp-2 records of NPCs 50001..50005 that make up one boss body. Each
// part stands on a fixed cell, can be hit only on the cells its phase leaves open, and aims along its
// own row.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "battle/battle_numbers.h"
#include "battle/boss_parts.h"
#include "battle/fight_state.h"
#include "common/ranges.h"

namespace {

constexpr int32_t kHead = 50001;
constexpr int32_t kLimb = 50002;
constexpr int32_t kTail = 50003;
constexpr int32_t kSeaBattle = 990200;
constexpr int32_t kShipBattle = 990300;

// Cells dy0..dy1 x dx0..dx1 relative to the part's own cell.
struct HitBand {
  int8_t dy0, dy1, dx0, dx1;
};

// The open cells of one part in some slots and phases. slotMask: bit s for slot s, 0 for every slot.
struct HitRule {
  int32_t number;
  uint16_t slotMask;
  uint8_t phaseLo, phaseHi;
  std::array<HitBand, 5> bands;
  uint8_t bandCount;
};

constexpr uint16_t Slots(std::initializer_list<int> slots) {
  uint16_t mask = 0;
  for (int s : slots) mask = static_cast<uint16_t>(mask | (1u << s));
  return mask;
}

constexpr uint16_t kAnySlot = 0;
constexpr uint8_t kLastPhase = 255;
constexpr uint16_t kLowerLimbs = Slots({2, 4, 6, 7});
constexpr uint16_t kUpperLimbs = Slots({3, 5, 8});

// Phases without a rule leave no cell open.
// clang-format off
const HitRule kHitRules[] = {
    {kHead, kAnySlot, 2, 2, {{{-21, -21, -12, -10}, {-20, -19, -12, -8}, {-18, -17, -12, -7}, {-16, -14, -11, -8}}}, 4},
    {kHead, kAnySlot, 3, 3, {{{-20, -19, -11, -8}, {-18, -16, -11, -6}, {-15, -14, -11, -8}, {-15, -14, -6, -5}}}, 4},
    {kHead, kAnySlot, 4, 4, {{{-20, -14, -11, -8}}}, 1},
    {kTail, kAnySlot, 0, 1, {{{-18, -18, -13, -12}, {-18, -18, -7, -5}, {-17, -14, -15, -12}, {-17, -14, -7, -5}}}, 4},
    {kTail, kAnySlot, 2, 2, {{{-17, -14, -15, -12}}}, 1},
    {kTail, kAnySlot, 7, kLastPhase, {{{-17, -14, -15, -12}}}, 1},
    {kTail, kAnySlot, 3, 3,
     {{{-17, -17, -15, -10}, {-16, -16, -15, -9}, {-15, -15, -15, -12}, {-15, -15, -10, -9}, {-14, -14, -15, -12}}}, 5},
    {kTail, kAnySlot, 4, 6, {{{-17, -17, -15, -12}, {-16, -14, -15, -12}, {-16, -14, -6, -3}}}, 3},
    {kLimb, Slots({0}), 0, kLastPhase, {{{8, 8, 5, 9}}}, 1},
    {kLimb, Slots({1}), 2, kLastPhase, {{{-14, -14, -12, -10}}}, 1},
    {kLimb, kLowerLimbs, 0, 0, {{{-17, -17, -15, -13}, {-16, -16, -15, -12}, {-15, -15, -15, -11}, {-14, -14, -14, -10}}}, 4},
    {kLimb, kLowerLimbs, 3, 3, {{{-17, -17, -12, -9}, {-16, -15, -12, -7}, {-14, -14, -12, -9}}}, 3},
    {kLimb, kUpperLimbs, 3, kLastPhase, {{{8, 8, 2, 3}, {9, 9, 3, 4}, {10, 10, 3, 5}, {11, 11, 4, 5}, {12, 13, 5, 6}}}, 5},
};
// clang-format on

bool RuleFits(const HitRule& rule, int32_t number, int32_t slot, uint8_t phase) {
  if (rule.number != number || phase < rule.phaseLo || phase > rule.phaseHi) return false;
  return rule.slotMask == kAnySlot || (slot < 16 && (rule.slotMask >> slot & 1u) != 0);
}

bool InBand(const HitBand& band, int32_t dy, int32_t dx) {
  return Within(dy, band.dy0, band.dy1) && Within(dx, band.dx0, band.dx1);
}

// Column and row a part takes in a boss battle; nothing for the parts placed elsewhere.
struct FixedCell {
  int32_t Row, Column;
};
std::optional<FixedCell> BossCellOf(int32_t battleId, int32_t number, int32_t slot) {
  const bool sea = battleId == kSeaBattle;
  if (number == kHead || number == kTail) {
    if (sea) return FixedCell{68, slot + 49};
    if (slot < 206) return FixedCell{53, slot + 50};
    return std::nullopt;
  }
  if (number != kLimb) return std::nullopt;
  switch (slot) {
    case 0:
      return sea ? FixedCell{35, 37} : FixedCell{27, 34};
    case 1:
      return sea ? FixedCell{68, 52} : FixedCell{53, 48};
    case 3:
    case 5:
    case 8:
      return sea ? FixedCell{35, slot + 40} : FixedCell{27, slot + 34};
    case 2:
    case 4:
    case 6:
    case 7:
      return sea ? FixedCell{68, slot + 49} : FixedCell{53, slot + 46};
    default:
      return std::nullopt;
  }
}

}  // namespace

bool IsBossHitCell(TQM_Fight& fight, int32_t slot, int32_t y, int32_t x) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return false;
  const Human& part = fight.CampTwo[static_cast<size_t>(slot)];
  if (part.Number != kHead && part.Number != kLimb && part.Number != kTail) return true;
  const int32_t dy = y - part.CellY, dx = x - part.CellX;
  for (const HitRule& rule : kHitRules) {
    if (!RuleFits(rule, part.Number, slot, part.BossPhase)) continue;
    for (size_t b = 0; b < rule.bandCount; ++b)
      if (InBand(rule.bands[b], dy, dx)) return true;
  }
  return false;
}

bool IsBossCoreCell(TQM_Fight& fight, int32_t slot, int32_t y, int32_t x) {
  if (slot != 0 && slot != 3) return false;
  const Human& part = fight.CampTwo[static_cast<size_t>(slot)];
  return part.Number == kLimb && Within(y, part.CellY, part.CellY + part.SpanY) &&
         Within(x, part.CellX, part.CellX + part.SpanX);
}

bool CanHitBossAt(TQM_Fight& fight, int32_t slot, int32_t y, int32_t x) {
  if (y > fight.GridSize || x > fight.GridSize || !TQM_Fight::InGrid(y, x) || !fight.CellAt(y, x).ZoneMark)
    return false;
  return IsBossHitCell(fight, slot, y, x);
}

void PlaceBossParts(TQM_Fight& fight, int32_t slot) {
  if ((fight.BattleId != kSeaBattle && fight.BattleId != kShipBattle) || slot < 0 ||
      slot >= TQM_Fight::kCampSize)
    return;
  Human& part = fight.CampTwo[static_cast<size_t>(slot)];
  const std::optional<FixedCell> cell = BossCellOf(fight.BattleId, part.Number, slot);
  if (!cell) return;
  // The columns counted from high slots run past the grid: such a part stands on its last column.
  part.CellY = static_cast<uint8_t>(std::min(cell->Row, kGridLimit));
  part.CellX = static_cast<uint8_t>(std::min(cell->Column, kGridLimit));
}

void BossAimCell(const TQM_Fight& fight, int32_t slot, int32_t& y, int32_t& x) {
  if (fight.WarKind != kWarKindBattlefieldObjects || slot < 0 || slot >= TQM_Fight::kCampSize) return;
  const Human& part = fight.CampTwo[static_cast<size_t>(slot)];
  if (part.Number != kHead && part.Number != kLimb && part.Number != kTail) return;
  y = part.CellY;
  if (part.TargetIndex == -1) return;
  // The target's column: a fighter's cell or an object's largest column.
  int32_t column = 0;
  const bool fighter = part.TargetKind == 1 || part.TargetKind == 2;
  if (fighter && Within(part.TargetIndex, 0, TQM_Fight::kFighterSize - 1)) {
    column = fight.Fighters[static_cast<size_t>(part.TargetIndex)].CellX;
  } else if (part.TargetKind == 4 && Within(part.TargetIndex, 0, kBattlefieldObjectSlots - 1)) {
    column = fight.BattlefieldObjects[static_cast<size_t>(part.TargetIndex)].AnchorColumn;
  } else {
    return;
  }
  if (part.Number == kHead) {
    x = column + 8;
  } else if (part.Number == kTail) {
    x = column + 3;
  } else if (part.CellY >= 38) {
    x = column + 8;
  } else if (part.CellY <= 36 && column > 7) {
    // The upper limbs aim eight columns short of a fighter, eight past an object.
    x = fighter ? column - 8 : column + 8;
  }
}
