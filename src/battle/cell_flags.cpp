// The cell flags of the fighters (on the cursor cell, inside the strike area, a target under the attack
// marks), the strike-area test of a large fighter's rectangle, and the ground object under a cell.
#include <algorithm>

#include "battle/battle_grid.h"
#include "battle/boss_parts.h"
#include "battle/cell_flags.h"
#include "battle/fight_state.h"
#include "battle/siege_objects.h"
#include "common/ranges.h"

namespace {

// Turns the marks already painted on the grid cells into flags on each standing fighter.
// RefreshCellFlags takes camp-1 fighters by their single cell, while camp-2 fighters go through
// their rectangle, FootprintInZone and the boss hit tests. The marks and the cursor cell must
// therefore be up to date before it runs. Ground objects come in twice: as a seat that can put its
// fighter in the zone, and as a target that PickGroundObjectAt writes into the own fighter's
// record.
bool IsGuardianSeatKind(int32_t kind) {
  return (kind >= 44003 && kind <= 44999 && kind != 44008) || (kind >= 41391 && kind <= 41399);
}

}  // namespace

const GroundObject* OwnedGroundObject(const TQM_Fight& fight, int32_t ownerSlot) {
  const int32_t count = std::clamp(fight.GroundObjectCount, 0, kGroundObjectSlots);
  if (ownerSlot < 0 || ownerSlot >= count) return nullptr;
  return &fight.GroundObjects[static_cast<size_t>(ownerSlot)];
}

void RefreshCellFlags(TQM_Fight& fight) {
  // Kept because the flag is rebuilt from 0; the end of the method compares the two to see whether
  // it changed.
  const uint8_t before = fight.TargetInRange;
  fight.TargetInRange = 0;
  const bool zone = IsZoneBattle(fight);

  const int32_t ones = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < ones; ++i) {
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    // A skipped record keeps its earlier flags. The grid test has to precede the cell lookup, and
    // only record 0 must also be placed.
    if (!h.InUse || h.Down || (i == 0 && !h.Placed) || !TQM_Fight::InGrid(h.CellY, h.CellX)) continue;
    const BattleCell& cell = fight.CellAt(h.CellY, h.CellX);
    const bool valid = IsValidTarget(fight, h.Side);
    if (zone && i != 0 && cell.AttackMark && valid) fight.TargetInRange = 1;
    h.OnCursorCell = h.CellY == fight.CursorCellY && h.CellX == fight.CursorCellX;
    h.InZone = cell.ZoneMark && valid;
  }

  const int32_t twos = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t slot = 0; slot < twos; ++slot) {
    Human& h = fight.CampTwo[static_cast<size_t>(slot)];
    if (!h.InUse || h.Down || !TQM_Fight::InGrid(h.CellY, h.CellX)) continue;
    const bool valid = IsValidTarget(fight, h.Side);
    if (zone && fight.CellAt(h.CellY, h.CellX).AttackMark && valid) fight.TargetInRange = 1;
    // The rectangle runs up and left from the fighter's cell: row 20 with SpanY 2 covers rows 18
    // to 20. Boss core cells run down and right instead, hence the second test when the cursor is
    // outside.
    const bool cursorInRect = Within(fight.CursorCellY, h.CellY - h.SpanY, h.CellY) &&
                              Within(fight.CursorCellX, h.CellX - h.SpanX, h.CellX);
    h.OnCursorCell = cursorInRect ? IsBossHitCell(fight, slot, fight.CursorCellY, fight.CursorCellX)
                                  : IsBossCoreCell(fight, slot, fight.CursorCellY, fight.CursorCellX) &&
                                        IsBossHitCell(fight, slot, fight.CursorCellY, fight.CursorCellX);
    const GroundObject* seat = zone ? OwnedGroundObject(fight, h.OwnerSlot) : nullptr;
    // A seat inside the marked area puts its fighter in the zone whatever its side; the
    // valid-target test applies only in the other branch.
    if (seat != nullptr && IsGuardianSeatKind(seat->Kind) && seat->InArea) {
      h.InZone = 1;
    } else {
      h.InZone = FootprintInZone(fight, slot) && valid;
    }
  }

  const uint8_t command = fight.CurrentCommand();
  if (zone && fight.TargetInRange != before && ((command >= 2 && command <= 6) || command == 27))
    MarkShadowedObjects(fight);
}

bool FootprintInZone(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return false;
  const Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  // Walks from the fighter's cell both up-left and down-right, because the open boss cells lie on
  // either side: the head's are above it, those of the limb in slot 0 are 8 rows below. A span of
  // 0 tests just the one cell.
  for (int32_t i = 0; i <= h.SpanY; ++i) {
    for (int32_t j = 0; j <= h.SpanX; ++j) {
      const int32_t y = h.CellY - i, x = h.CellX - j;
      if (TQM_Fight::InGrid(y, x) && fight.CellAt(y, x).ZoneMark && IsBossHitCell(fight, slot, y, x))
        return true;
      const int32_t below = h.CellY + i, right = h.CellX + j;
      if (below < 256 && right < 256 && CanHitBossAt(fight, slot, below, right)) return true;
    }
  }
  return false;
}

bool PickGroundObjectAt(TQM_Fight& fight, int32_t y, int32_t x) {
  const int32_t count = std::clamp(fight.GroundObjectCount, 0, kGroundObjectSlots);
  // The first match in list order wins where objects overlap, and without a match the target cell
  // stays as it was.
  for (int32_t k = 0; k < count; ++k) {
    const GroundObject& piece = fight.GroundObjects[static_cast<size_t>(k)];
    if (piece.Serial == 0) continue;
    // The target cell is kept in bytes: a piece anchored off the grid cannot be aimed at.
    if (!TQM_Fight::InGrid(piece.AnchorRow, piece.AnchorColumn)) continue;
    // The anchor is the largest row covered: anchor 30 with 3 rows covers 28 to 30. The 64-bit
    // subtraction cannot overflow on extreme sizes.
    if (!Within(y, int64_t{piece.AnchorRow} - piece.Rows + 1, piece.AnchorRow)) continue;
    if (!Within(x, int64_t{piece.AnchorColumn} - piece.Columns + 1, piece.AnchorColumn)) continue;
    fight.CampOne[0].ActionDetail[0] = static_cast<uint8_t>(piece.AnchorColumn);
    fight.CampOne[0].ActionDetail[1] = static_cast<uint8_t>(piece.AnchorRow);
    return true;
  }
  return false;
}
