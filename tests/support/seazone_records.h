// The sea headquarters zone's facility record (9 bytes: kind, x (2), y (2), durability (4)) and the
// facility list of message 194/1 (a 2-byte count, then the records).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TFacilityFields {
  uint8_t kind = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  int32_t durability = 0;
};

std::string FacilityRecord(const TFacilityFields& facility);
// The count of the facilities given, then their records.
std::string FacilityList(const std::vector<TFacilityFields>& facilities);
