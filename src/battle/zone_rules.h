// Safe zones and the map's cell rules: the safe and buffer rows of the siege battles with the notices
// of moves and area attacks into them, and the fixed cell sets of particular maps (cells barred to
// NPCs or to the own fighter, teleport cells and escape cells).
#pragma once

#include <cstdint>

class TQM_Fight;

// The first safe row of a siege map 9606..9613 in war kind 5 (147 for 9610, 9611 and any other); the
// buffer begins two rows earlier.
int32_t SiegeMapSafeRow(int32_t map);

// The safe rows of the zone battles, and the move marks a safe row clears.
bool IsSafeRow(const TQM_Fight& fight, int32_t y);
void ClearZoneMoveMarks(TQM_Fight& fight, int32_t y, int32_t x);

// The zone notices and the map cell rules the commands consult.
void ZoneAttackNotice(TQM_Fight& fight, int32_t y);
void ZoneMoveNotice(TQM_Fight& fight, int32_t y, int32_t x);
bool IsBaseNoGoCell(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsNoGoCellC(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsPlayerNoGoCellKind19(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsEscapeCell(const TQM_Fight& fight, int32_t y, int32_t x);

// The buffer rows: two rows more than the safe rows, kept from side 1 and tally holders.
bool IsBufferRow(const TQM_Fight& fight, int32_t y);

// Cells barred to the NPCs of particular maps (A and B of war kind 14; kind 19 by the own scene), the
// teleport cells of war kinds 23, 24 and 31, of kind 25 and of kind 19 (by the own scene). Each is
// false outside its battle.
bool IsNoGoCellA(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsNoGoCellB(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsNpcNoGoCellKind19(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsTeleportCell(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsTeleportCellKind25(const TQM_Fight& fight, int32_t y, int32_t x);
bool IsTeleportCellKind19(const TQM_Fight& fight, int32_t y, int32_t x);

// The no-go rule of this battle for an NPC's next cell (the rule chosen by war kind and battle number;
// NPC number 58120 walks freely on battle 480200).
bool IsNpcNoGoCell(const TQM_Fight& fight, int32_t y, int32_t x, int32_t npcNumber);

// The gate keeper that the director's special slot `entry` names stands: a camp-2 record with that
// NPC number and some life left.
bool KeeperStands(const TQM_Fight& fight, int32_t entry, int32_t number);
