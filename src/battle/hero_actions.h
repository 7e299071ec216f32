// Hero-battle actions, the roster message and turn operations: the target checks and minimap reports of
// battle kind 19, the roster of the non-player fighters (client code 218), the turn of a struck fighter
// towards its attacker, and the end of a continuous action.
#pragma once

#include <cstdint>
#include <string>

class TQM_Fight;

// Hero-battle actions, the roster message and turn operations.
bool Kind19TargetAllowed(TQM_Fight& fight, int32_t y, int32_t x);
void ReportKind19Action(TQM_Fight& fight, int32_t mx, int32_t my);
void BuildRosterDigest(TQM_Fight& fight, uint8_t type, int32_t modulus);
void TurnTowardsAttacker(TQM_Fight& fight, int32_t camp, int32_t code, int32_t slot,
                         const std::string& message);
void CancelContinuousAction(TQM_Fight& fight);
