// TLir_Effect: one effect of a map event as the scene controller queues it, with its battle sub-record
// (TLir_War). The event archives give them their fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A battle setting or option, by tag.
struct WarOptionEntry {
  uint8_t Tag = 0;
  int16_t Value16 = 0;
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int32_t Value3 = 0;
};

// An opponent of a scripted battle: its number, its name (at most 20 characters) and three bytes.
struct WarEnemyEntry {
  int16_t Number = 0;
  std::string Name;
  uint8_t Bytes[3] = {0, 0, 0};
};

class TLir_War {
 public:
  uint8_t Flag = 0;
  int32_t BattleId = 0;
  uint8_t BattleParam = 0;
  uint8_t UseBattleValue = 0;
  std::vector<WarOptionEntry> Settings;
  std::vector<WarOptionEntry> Options;
  int32_t BattleValue = 0;
  std::vector<WarEnemyEntry> Enemies;
  int32_t WinEventNo = -1;
  int32_t LoseEventNo = -1;
};

class TLir_Effect {
 public:
  int32_t Kind = 0;
  TLir_War War;
};
