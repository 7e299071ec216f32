// Attack ranges and areas: where a fighter's action may be aimed and which cells it strikes, by
// action kind and attack pattern; the range display that marks the own fighter's move, leap, aim,
// strike and formation cells; and the count of the own side's array cells.
#pragma once

#include <cstdint>

class TQM_Fight;

// The range display: marks the cells of a mode for a combatant (mode 0 follows the pointer).
void ShowRange(TQM_Fight& fight, int32_t mode, int32_t combatant);

// Where an action may be aimed and which cells it strikes, for a camp-1 (camp 1) or camp-2 (camp 2
// or 4) record; the range and area values of its action kind.
bool CanAim(const TQM_Fight& fight, int32_t targetY, int32_t targetX, int32_t originY, int32_t originX,
            int32_t kind, int32_t camp, int32_t index);
bool InArea(const TQM_Fight& fight, int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY,
            int32_t aimX, int32_t kind, int32_t camp, int32_t index);
int32_t RangeOf(const TQM_Fight& fight, int32_t camp, int32_t kind, int32_t index);
int32_t AreaOf(const TQM_Fight& fight, int32_t camp, int32_t kind, int32_t index);
bool OnDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX);
bool OnAntiDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX);
bool OnRay(int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY, int32_t aimX);

// The per-cell marks of the range display.
void MarkMoveCell(TQM_Fight& fight, int32_t y, int32_t x);
void MarkLeapCell(TQM_Fight& fight, int32_t y, int32_t x);
void MarkAimCell(TQM_Fight& fight, int32_t y, int32_t x);
void MarkAreaCell(TQM_Fight& fight, int32_t y, int32_t x);
void MarkFormationCell(TQM_Fight& fight, int32_t y, int32_t x, int32_t combatant);

// Sets FormationShort when the own side's array cells are fewer than its array needs.
void CheckFormationCells(TQM_Fight& fight);
