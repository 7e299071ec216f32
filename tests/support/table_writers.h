// Fixture writers for the start-up data tables: a signed 32-bit count followed by the records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/day_login_table.h"
#include "common/effect_table.h"
#include "common/move_map_table.h"

// The bytes of a table file: `count` (the records' number unless given) followed by the records.
template <typename Record>
std::string TableFileBytes(const std::vector<Record>& records, int32_t count = -1) {
  if (count == -1) count = static_cast<int32_t>(records.size());
  std::string bytes(reinterpret_cast<const char*>(&count), 4);
  bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
  return bytes;
}

// An effect record with the given id and parameter texts; every other byte is zero.
EffectTableRecord MakeEffectRecord(int32_t id, const std::string& params1 = "",
                                   const std::string& params2 = "", const std::string& params3 = "",
                                   const std::string& params4 = "");
DayLoginRecord MakeDayLoginRecord(int32_t day, uint16_t item1, uint16_t count1);
MoveMapRecord MakeMoveMapRecord(bool heading, const std::string& name, int32_t p1, int32_t p2, int32_t p3);
