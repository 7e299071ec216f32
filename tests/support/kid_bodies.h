// Body writers of the child messages (191) of the child directory, the own child's items and its work:
// each gives the bytes after the sub-code with zero defaults; the *Message forms put the sub-code in
// front, as the server sends them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A 35-byte travel record of a child walking a route.
struct KidTravelFixture {
  int32_t id = 0;
  uint8_t model = 0;
  uint8_t sex = 0;
  uint16_t look1 = 0;
  uint16_t look2 = 0;
  uint16_t look3 = 0;
  std::string name;  // at most 16 bytes are written
  uint8_t state = 0;
  uint16_t routeCode = 0;
  uint8_t secondsWalked = 0;
  uint16_t figureId = 0;
};
std::string KidTravelRecord(const KidTravelFixture& kid);
// 191/101: the 2-byte count, then the records.
std::string KidTravelMessage(const std::vector<KidTravelFixture>& kids);

// An item entry of the item messages: item, second value, grade.
struct KidItemFixture {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};
// 191/69 (put into the child) and 191/70 (taken out): 5-byte entries.
std::string KidItemsMessage(uint8_t subCode, const std::vector<KidItemFixture>& items);
// 191/71 (equip) and 191/72 (unequip): child id, item, second value, grade, slot.
std::string KidEquipmentMessage(uint8_t subCode, int32_t childId, const KidItemFixture& item, uint8_t slot);
// 191/76: child id and its new state; 191/77 and 191/79: the child id.
std::string KidStateMessage(int32_t childId, uint8_t state);
std::string KidIdMessage(uint8_t subCode, int32_t childId);
// 191/83: child id and the route code.
std::string KidRouteMessage(int32_t childId, uint16_t routeCode);
