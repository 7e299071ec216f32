// Bodies of the game master's server messages (without the type byte), zero where not given: the lock
// list (156), the dice family's lock list (154/4), the battle counts (140/5) and a player record (172/1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GmLockRecord {
  int32_t playerId = 0;
  uint8_t reason = 0;
  uint16_t minutes = 0;
};

// 156: 7-byte records of player id, reason code and minutes.
std::string GmLockListBody(const std::vector<GmLockRecord>& records);
// 154/4: the reasons behind their length bytes, then 9-byte records (two unused bytes each).
std::string GmDiceLockListBody(const std::vector<std::string>& reasons,
                               const std::vector<GmLockRecord>& records);
// 140/5: records of battle count (16-bit) and value byte.
std::string GmBattleCountsBody(const std::vector<std::pair<uint16_t, uint8_t>>& records);
// 172/1: the sub-code and a 5678-byte player record with its id and name.
std::string GmPlayerRecordBody(int32_t playerId, const std::string& name);
