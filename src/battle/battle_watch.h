// What the teams have seen of the grid and the alert on an enemy's arrival: the cells a fighter's sight
// reaches are marked with its team, the own fighter's jump to a new cell forgets them, and a unit of
// another team coming in disarms the alert pending for a team and restarts the alert clock.
#pragma once

#include <cstdint>

class TQM_Fight;

// The fighting teams' reach of sight: 13 cells, or the fighter's own sight in battle kind 19.
inline constexpr int32_t kDefaultSightRadius = 13;

// Marks every grid cell within `radius` steps (the grid distance) of (column, row) as seen by `team`;
// outside battle kind 19 the radius is kDefaultSightRadius. Cells off the grid are left out.
void RevealAround(TQM_Fight& fight, int32_t column, int32_t row, uint8_t team, int32_t radius);
// Every cell of the grid unseen again.
void ClearSeenMarks(TQM_Fight& fight);

// A fighter of `team` arrived: an alert armed for another team is disarmed; the alert clock restarts.
void NoteEnemyArrival(TQM_Fight& fight, uint8_t team);
// The alert disarmed whatever team it was armed for, and its clock restarted.
void DisarmAlert(TQM_Fight& fight);
