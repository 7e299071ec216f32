// Server battle messages that mark cells and move fighters: cell marks (210), the moves of a person
// (211) and of a non-player fighter (212), the formation state of persons of the own side (226) and
// the placement of any fighter on a cell (227).
#pragma once

class TQM_Fight;
class BattleBody;

void CellMarks(TQM_Fight& fight, const BattleBody& body);
void MovePerson(TQM_Fight& fight, const BattleBody& body);
void MoveNpc(TQM_Fight& fight, const BattleBody& body);
void FormationState(TQM_Fight& fight, const BattleBody& body);
void MoveFighter(TQM_Fight& fight, const BattleBody& body);
