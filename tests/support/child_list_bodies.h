// Body writers of the server's choice lists of the child and ship messages: 191/63 (the pregnancy dates),
// 191/64 (the guardian choice) and 186/107 (a ship offered for sale, shown as list 181/107). Each gives
// the payload after the sub-code; the *Message forms put the sub-code in front, as the server sends them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Two date-times (days since 1899-12-30): the start of the pregnancy and the expected birth.
std::string PregnancyDatesPayload(double start, double birth);
std::string PregnancyDatesMessage(double start, double birth);
std::string GuardianChoiceMessage();

struct ShipEquipmentFixture {
  uint8_t kind = 0;
  uint8_t durability = 0;
};
// The ship kind, the name's length byte (the name's own length when negative), the name, then 3 bytes per
// equipment record (a spare byte, the kind, the durability).
std::string ShipOfferPayload(uint8_t kind, const std::string& name,
                             const std::vector<ShipEquipmentFixture>& equipment, int32_t nameLength = -1);
std::string ShipOfferMessage(uint8_t kind, const std::string& name,
                             const std::vector<ShipEquipmentFixture>& equipment);
