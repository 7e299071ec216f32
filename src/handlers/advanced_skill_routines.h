// The routines of message 189 for the advanced life skills: prospecting, work areas, skill progress,
// restoring, repairing between two players and the gold stove; each reads the body after the sub-code
// (family189.cpp holds their rows). The quiz question's heading and reward figure of 189/66 too.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/body_reader.h"
#include "handlers/handler_context.h"

void HandleProspectResult(TBodyReader& reader);         // 1
void HandleWorkAreaGrant(TBodyReader& reader);          // 3
void HandleRadarState(TBodyReader& reader);             // 5
void HandleAdvancedWorkResult(TBodyReader& reader);     // 6
void HandleAdvancedSkillProgress(TBodyReader& reader);  // 8
void HandleWorkAreaWorkers(TBodyReader& reader);        // 9
void HandleRestoreResult(TBodyReader& reader);          // 10
void HandleRepairRequest(TBodyReader& reader);          // 11
void HandleRepairItemPlaced(TBodyReader& reader);       // 12
void HandleRepairNeedAdded(TBodyReader& reader);        // 13
void HandleRepairNeedRemoved(TBodyReader& reader);      // 14
void HandleRepairGivenChanged(TBodyReader& reader);     // 15
void HandleRepairFee(TBodyReader& reader);              // 16
void HandleRepairAnswer(TBodyReader& reader);           // 17
void HandleWorkReward(TBodyReader& reader);             // 19
void HandleStoveSettings(TBodyReader& reader);          // 34
void HandleStoveStart(TBodyReader& reader);             // 35
void HandleStoveResult(TBodyReader& reader);            // 36

// The gold stove's least money for the next round with a hired servant of level 1..4 at stove kind 1 or
// 2; 0 (no limit) outside the table.
int32_t StoveServantMoneyLimit(uint8_t servantLevel, uint8_t stoveKind);
