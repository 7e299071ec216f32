// Server battle messages that mark cells and move fighters: cell marks (210), the moves of a person
// (211) and of a non-player fighter (212), the formation state of persons of the own side (226) and
// the placement of any fighter on a cell (227).
#pragma once

#include <cstdint>

class TQM_Fight;
class BattleBody;
struct Human;

void CellMarks(TQM_Fight& fight, const BattleBody& body);
void MovePerson(TQM_Fight& fight, const BattleBody& body);
void MoveNpc(TQM_Fight& fight, const BattleBody& body);
void FormationState(TQM_Fight& fight, const BattleBody& body);
void MoveFighter(TQM_Fight& fight, const BattleBody& body);

// The walk of 211 and 212 started for any fighter towards (row, column): the move costs spread from its
// cell, its weight taken off there, the gauge emptied for a real move, the path planned, the fighter
// turned and sent walking. The caller puts the weight on the new cell.
void StartWalkTo(TQM_Fight& fight, Human& fighter, int32_t camp, int32_t slot, uint8_t footprint, uint8_t row,
                 uint8_t column);
