// Hero-battle actions, the roster message and turn operations. Until they are written no kind-19
// target is allowed, nothing is reported or sent and nothing turns.
#include "battle/fight_state.h"

bool TQM_Fight::Kind19TargetAllowed(int32_t /*y*/, int32_t /*x*/) { return false; }
void TQM_Fight::ReportKind19Action(int32_t /*mx*/, int32_t /*my*/) {}
void TQM_Fight::BuildRosterDigest(uint8_t /*type*/, int32_t /*modulus*/) {}
void TQM_Fight::TurnTowardsAttacker(int32_t /*camp*/, int32_t /*code*/, int32_t /*slot*/,
                                    const std::string& /*message*/) {}
void TQM_Fight::CancelContinuousAction() {}
