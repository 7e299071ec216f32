// Client battle messages that move fighters and start attacks: the own move (211), a steered camp-2
// fighter's move (212) and the attacks of both (215), with the ready-built messages that stand in for
// them in battle kinds 15 and 19 (209/7, 209/9, 209/10 and 155/38).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TQM_Fight;

// Payload builders of the client battle codes (the cases of BuildBattlePayload); nothing when the
// code sends nothing in the present state. Moves and attacks:
std::optional<std::string> OwnMoveReport(TQM_Fight& fight, int32_t row, int32_t column);  // 211
std::optional<std::string> NpcMoveReport(TQM_Fight& fight, int32_t slot);                 // 212
std::optional<std::string> OwnAttackReport(TQM_Fight& fight);                             // 215, variant 0
std::optional<std::string> NpcAttackReport(TQM_Fight& fight, int32_t slot);               // 215, variant 1
