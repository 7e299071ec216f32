// The roster messages of the battle: fighters join with their cells (220), fighters of one side join
// without cells (221), a fighter leaves (230; the own fighter may stay as a watcher).
#pragma once

class BattleBody;
class TQM_Fight;

// Each raises on a failure, which ends the message.
void AddFighters(TQM_Fight& fight, const BattleBody& body);
void AddFightersOfSide(TQM_Fight& fight, const BattleBody& body);
void RemoveFighter(TQM_Fight& fight, const BattleBody& body);
