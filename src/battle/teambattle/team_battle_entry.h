// The local start of a team battle: the 24-byte battle-start body of battle kind 19 built here and handed
// to the battle-start handler as if the server had sent message 209.
#pragma once

#include <cstdint>
#include <string>

// The battle numbers the team battle messages start: 1,700,100 for mode 1 of the start and for map 17001,
// 1,700,200 and 1,700,300 for maps 17002 and 17003; otherwise the map number × 100.
inline constexpr uint32_t kFirstTeamBattleNumber = 1700100;

std::string TeamBattleStartBody(uint32_t battleNumber);
void InjectTeamBattleStart(uint32_t battleNumber);
