/*
 * Writes the sight marks and the alert state kept in the fight. A cell's SeenBy holds one team at
 * a time, so a later reveal overwrites an earlier team's mark.
 */
#include "battle/battle_watch.h"

#include <algorithm>

#include "battle/fight_state.h"

void RevealAround(TQM_Fight& fight, int32_t column, int32_t row, uint8_t team, int32_t radius) {
  const int32_t reach = fight.WarKind == 19 ? std::clamp(radius, 0, kGridLimit) : kDefaultSightRadius;
  // Clipping keeps CellAt on the grid: row 5 with reach 13 starts at row 0, not -8.
  const int32_t top = std::max(row - reach, 0), bottom = std::min(row + reach, kGridLimit);
  const int32_t left = std::max(column - reach, 0), right = std::min(column + reach, kGridLimit);
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x)
      if (GridDistance(y, x, row, column) <= reach) fight.CellAt(y, x).SeenBy = team;
}

void ClearSeenMarks(TQM_Fight& fight) {
  for (int32_t y = 0; y <= kGridLimit; ++y)
    for (int32_t x = 0; x <= kGridLimit; ++x) fight.CellAt(y, x).SeenBy = 0;
}

void NoteEnemyArrival(TQM_Fight& fight, uint8_t team) {
  // An alert armed for the arriving team itself stays armed, though its clock still restarts.
  if (fight.AlertArmed != 0 && fight.AlertTeam != team) fight.AlertArmed = 0;
  fight.AlertTimer->Restart();
}

void DisarmAlert(TQM_Fight& fight) {
  fight.AlertArmed = 0;
  fight.AlertTimer->Restart();
}
