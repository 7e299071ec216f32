// The records of the two guardian gods as the server sends them (169/186 carries two of them): kind 1..6 (0
// no god, 249..254 an unusable record), level, the six effect values, experience and piety (out of 100), free
// points to place, flower offerings made, the end of its boarding (a date-time value, not zero while the god
// is boarded out) and the possession value (not zero while the god's power is on a person).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct GuardianGodRecord {
  uint8_t kind;
  uint8_t level;
  std::array<uint8_t, 6> effects;
  uint8_t experience;
  uint8_t piety;
  uint8_t freePoints;
  uint8_t flowers;
  double boardingEnd;
  int32_t possession;
};
#pragma pack(pop)
static_assert(sizeof(GuardianGodRecord) == 24);
static_assert(offsetof(GuardianGodRecord, boardingEnd) == 12 &&
              offsetof(GuardianGodRecord, possession) == 20);

// Records 1 and 2 as last received (index 0 = record 1); the own role's OfferingSlot names the current
// god (1 or 2, any other value none).
extern std::array<GuardianGodRecord, 2> GuardianGodRecords;
// Keeps the records and fills what the lists read of them: the item pick lists' guardian table (kind,
// level, piety) and the own role's god slots (kind, boarding time) and flower counts.
void StoreGuardianGodRecords(const std::array<GuardianGodRecord, 2>& records);
// The current god's record; null when OfferingSlot is not 1 or 2 or the record is unusable (249..254).
const GuardianGodRecord* CurrentGuardianGod();
