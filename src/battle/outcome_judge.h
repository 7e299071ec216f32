// The outcome judge: turns the standing fighters, the scene's battle rules, the timers and a few special
// events into ResultCode, and reports a result that has stood long enough with client code 229 or 230.
#pragma once

#include <cstdint>

class TQM_Fight;

// The outcome judge drops the result it holds for the other side of a side that gains a fighter.
void DropResultOfOtherSide(TQM_Fight& fight, uint8_t side);

// The judge of the battle's outcome (reports 229 and 230), and whether this battle has goal cells.
void JudgeOutcome(TQM_Fight& fight);
bool HasGoalCellRule(const TQM_Fight& fight);

// The own fighter is the only camp-one member of its side group.
bool FightsAlone(const TQM_Fight& fight);
