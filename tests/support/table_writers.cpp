// Fixture writers for the start-up data tables.
#include "support/table_writers.h"

#include <cstring>

// Fills single table records for tests, which TableFileBytes then copies raw behind a count.
// Fields without a parameter stay zero.
EffectTableRecord MakeEffectRecord(int32_t id, const std::string& params1, const std::string& params2,
                                   const std::string& params3, const std::string& params4) {
  EffectTableRecord r;
  // Clearing comes first, as it would wipe the texts; it also zeroes any padding, which would
  // otherwise reach the file as stray bytes.
  std::memset(&r, 0, sizeof r);
  r.id = id;
  r.parameterText1.assign(params1);
  r.parameterText2.assign(params2);
  r.parameterText3.assign(params3);
  r.parameterText4.assign(params4);
  return r;
}

DayLoginRecord MakeDayLoginRecord(int32_t day, uint16_t item1, uint16_t count1) {
  DayLoginRecord r{};
  r.day = day;
  r.itemId1 = item1;
  r.count1 = count1;
  return r;
}

MoveMapRecord MakeMoveMapRecord(bool heading, const std::string& name, int32_t p1, int32_t p2, int32_t p3) {
  MoveMapRecord r;
  std::memset(&r, 0, sizeof r);
  r.heading = heading ? 1 : 0;
  r.name.assign(name);
  r.parameter1 = p1;
  r.parameter2 = p2;
  r.parameter3 = p3;
  return r;
}
