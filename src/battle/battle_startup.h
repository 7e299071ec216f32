// The start of a battle: the own fighter from the own character, the non-player fighters from the
// start cells and the NPC list, the screen points of the cells, the placement of every fighter on a
// start cell facing the other side, the fixed cells of the zone battles, the standing count by side
// and the role tables of war kinds 11 and 13.
#pragma once

#include <cstdint>

class TQM_Fight;

// The start of a battle (own fighter, NPCs, placement, counts), run once after the scene fields are
// set.
void StartUp(TQM_Fight& fight);

// Start-up: the own fighter, the NPCs, the cell points and the placement of every fighter on a
// start cell facing the other side.
void SetupOwnFighter(TQM_Fight& fight);
void SetupNpcs(TQM_Fight& fight);
void ComputeCellPoints(TQM_Fight& fight);
void PlaceFighters(TQM_Fight& fight);
void PlaceOwnSideAtFixedCells(TQM_Fight& fight, int32_t x2, int32_t y2, int32_t x1, int32_t y1);

// Standing fighters by side: sides 1 and 2, the own team and the other teams above 2.
// `everyWarKind`: also in the war kinds whose fighters the battle itself leaves uncounted (5, 7, 11, 13,
// 15), as the outcome judge counts them.
void CountStandingBySide(const TQM_Fight& fight, int32_t& sideOne, int32_t& sideTwo, int32_t& ownTeam,
                         int32_t& otherTeams, bool everyWarKind = false);
